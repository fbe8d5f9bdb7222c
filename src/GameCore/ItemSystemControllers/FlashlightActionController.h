/*
 * Offers the light switch as an action on the held item. SetTarget supplies the item, CanApply
 * asks whether its kind can light, and Apply and Exit change the state that IsActive reports.
 */
#pragma once
// Switches the lights of the held item on and off; off whenever it leaves the hand.
#include <memory>
#include <vector>

#include "GameCore/Item/ItemConfig.h"
#include "GameCore/ItemSystemControllers/IActionController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Light;
}
namespace GameCore::Item {
class ItemConfig;
class ItemTag;
}  // namespace GameCore::Item

namespace GameCore::ItemSystemControllers {

class FlashlightActionController : public Engine::Behaviour, public IActionController {
public:
    InteractiveObject::ActionIconType IconType() const override { return _iconType; }
    void SetTarget(const std::shared_ptr<Item::Item>& item) override;
    // False while no item is set; the checks run left to right, so a null row is not read.
    bool CanApply() const override { return _item && _itemConfig && _itemConfig->ItemAbilities().CanLighting(); }
    void Apply() override;
    void Exit() override;

    // Reports the switch, so it can be true for an item that has no lights.
    bool IsActive() const { return _isActive; }

    void Fields(Engine::FieldVisitor& f) override;

    InteractiveObject::ActionIconType _iconType = InteractiveObject::ActionIconType::Lighter;

private:
    void SetLights(bool on);

    std::shared_ptr<Item::Item> _item;
    // Not owned: it points at the row returned by the configuration collection, which must outlive
    // its use here.
    const Item::ItemConfig* _itemConfig = nullptr;
    Engine::Ref<Item::ItemTag> _itemTag;
    std::vector<Engine::Ref<Engine::Light>> _lights;
    bool _isActive = false;
};

}  // namespace GameCore::ItemSystemControllers
