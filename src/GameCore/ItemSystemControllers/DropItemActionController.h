#pragma once
// Drops the held item: the hand anchor moves toward the drop point, then the item leaves the
// inventory and is pushed forward (softly when something stands right in front of the camera).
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

class DropItemActionController : public Engine::Behaviour, public IActionController {
public:
    InteractiveObject::ActionIconType IconType() const override { return _iconType; }
    // For none the previous item's row stays.
    void SetTarget(const std::shared_ptr<Item::Item>& item) override;
    bool CanApply() const override { return _itemConfig != nullptr; }
    void Apply() override;
    void Exit() override;

    bool IsPlayAnim() const { return _isPlayAnim; }

    void Fields(Engine::FieldVisitor& f) override;

    int _addThrowForce = 100;
    int _addDropForce = 10;
    float _distanceCheckCollision = 1;
    InteractiveObject::ActionIconType _iconType = InteractiveObject::ActionIconType::Handle;
    Engine::Ref<Engine::Transform> _currentItemTransform;
    Engine::Ref<Engine::Transform> _targetDropPos;
    Engine::Ref<Engine::Transform> _defaultPosition;
    float _speed = 3;

private:
    Engine::Routine DropRoutine();
    void Drop();

    bool _isPlayAnim = false;
    std::shared_ptr<Item::Item> _item;
    const Item::ItemConfig* _itemConfig = nullptr;
    Engine::Ref<Item::ItemTag> _itemTag;
};

}  // namespace GameCore::ItemSystemControllers
