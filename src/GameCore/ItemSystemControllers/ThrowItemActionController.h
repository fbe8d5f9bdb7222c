#pragma once
// Throws the held item: the hand anchor moves to the throw point, then the item leaves the
// inventory and flies forward and a little up; for a few seconds it can hit the bot and the
// player.
#include <memory>

#include "GameCore/ItemSystemControllers/IActionController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameCore::Item {
class ItemConfig;
class ItemTag;
}  // namespace GameCore::Item

namespace GameCore::ItemSystemControllers {

class ThrowItemActionController : public Engine::Behaviour, public IActionController {
public:
    InteractiveObject::ActionIconType IconType() const override { return _iconType; }
    // For none the previous item's row stays; Exit keeps item and row.
    void SetTarget(const std::shared_ptr<Item::Item>& item) override;
    bool CanApply() const override { return _itemConfig != nullptr; }
    void Apply() override;
    void Exit() override;

    bool IsPlayAnim() const { return _isPlayAnim; }

    void Fields(Engine::FieldVisitor& f) override;

    int _addThrowForce = 700;
    int _addDropForce = 10;
    float _distanceCheckCollision = 1;
    InteractiveObject::ActionIconType _iconType = InteractiveObject::ActionIconType::Handle;
    Engine::Ref<Engine::Transform> _currentItemTransform;
    Engine::Ref<Engine::Transform> _targetDropPos;
    Engine::Ref<Engine::Transform> _defaultPosition;
    float _speed = 3;

private:
    Engine::Routine ThrowRoutine();
    void Throw();

    bool _isPlayAnim = false;
    std::shared_ptr<Item::Item> _item;
    const Item::ItemConfig* _itemConfig = nullptr;
    Engine::Ref<Item::ItemTag> _itemTag;
};

}  // namespace GameCore::ItemSystemControllers
