/*
 * Declares the action that offers itself for items whose row marks them as a remote control,
 * caching the row, the world copy and its RemoteController between calls.
 */
#pragma once
// Presses the held remote control at the response areas the player stands in.
#include <memory>

#include "GameCore/Item/ItemConfig.h"
#include "GameCore/ItemSystemControllers/IActionController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::Item {
class ItemTag;
}

namespace GameCore::ItemSystemControllers {

class RemoteController;

class RemoteActionController : public Engine::Behaviour, public IActionController {
public:
    InteractiveObject::ActionIconType IconType() const override { return _iconType; }
    // For none only the item is forgotten.
    void SetTarget(const std::shared_ptr<Item::Item>& item) override;
    // Calling into the row inline is why ItemConfig.h is included in full rather than forward
    // declared.
    bool CanApply() const override { return _itemConfig && _itemConfig->ItemAbilities().IsRemoteController(); }
    void Apply() override;
    void Exit() override;

    void Fields(Engine::FieldVisitor& f) override { f("_iconType", _iconType); }

    InteractiveObject::ActionIconType _iconType = InteractiveObject::ActionIconType::ClickButtonRemoteController;

private:
    std::shared_ptr<Item::Item> _item;
    // Kept when the target is cleared, so CanApply goes on answering for the last item.
    const Item::ItemConfig* _itemConfig = nullptr;
    Engine::Ref<Item::ItemTag> _itemTag;
    Engine::Ref<RemoteController> _remoteController;
};

}  // namespace GameCore::ItemSystemControllers
