/*
 * Declares a behaviour that serves as a held-item action with a two-state switch behind it. The
 * public transforms and speed are authored; the private part holds the current destination, the
 * target item's model and row, and the flag that limits movement to one routine.
 */
#pragma once
// Reads the held item: brings its model up close to the eyes and back, and keeps the world
// unselectable while it is looked at.
#include <memory>

#include "GameCore/ItemSystemControllers/IActionController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace GameCore::Item {
class ItemConfig;
class ItemTag;
}  // namespace GameCore::Item
namespace GameCore::InteractiveObject {
class ActionCamera;
}

namespace GameCore::ItemSystemControllers {

class LookItemActionController : public Engine::Behaviour, public IActionController {
public:
    InteractiveObject::ActionIconType IconType() const override { return _iconType; }
    void SetTarget(const std::shared_ptr<Item::Item>& item) override;
    bool CanApply() const override;
    void Apply() override;
    void Exit() override;

    bool IsLook() const { return _isLook; }
    // Switches the state, destinations and ray distance without moving the anchor; the movement
    // starts in Apply. Setting the current value again does nothing.
    void set_IsLook(bool value);

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Transform> _currentItemTransform;
    Engine::Ref<Engine::Transform> _targetLookPos;
    Engine::Ref<Engine::Transform> _targetNonLookPos;
    float _speed = 3;
    InteractiveObject::ActionIconType _iconType = InteractiveObject::ActionIconType::LookHint;

private:
    Engine::Routine LookRoutine();

    bool _isLook = false;
    // Either _targetLookPos or _targetNonLookPos; empty until the state first changes.
    Engine::Ref<Engine::Transform> _currentTargetTransform;
    bool _isPlayAnim = false;
    Engine::RoutineHandle routine_;
    std::shared_ptr<Item::Item> _item;
    Engine::Ref<Item::ItemTag> _itemTag;
    // Not owned; null means no target, which makes CanApply false.
    const Item::ItemConfig* _itemConfig = nullptr;
    Engine::Ref<InteractiveObject::ActionCamera> _actionCamera;
    float _rayDistance = 0;
    Engine::Quaternion _targetItemRotation = Engine::Quaternion::identity;
    Engine::Vector3 _targetItemPosition = Engine::Vector3::zero;
};

}  // namespace GameCore::ItemSystemControllers
