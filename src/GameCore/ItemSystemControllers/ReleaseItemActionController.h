#pragma once
// What dropping and throwing share: the hand anchor moving toward a release point before the held
// item leaves the inventory with a push, softer when something stands right in front.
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

class ReleaseItemActionController : public Engine::Behaviour, public IActionController {
public:
    InteractiveObject::ActionIconType IconType() const override { return _iconType; }
    // For none the previous item's row stays.
    void SetTarget(const std::shared_ptr<Item::Item>& item) override;
    bool CanApply() const override { return _itemConfig != nullptr; }
    void Apply() override;

    bool IsPlayAnim() const { return _isPlayAnim; }

    void Fields(Engine::FieldVisitor& f) override;

    int _addThrowForce;
    int _addDropForce = 10;
    float _distanceCheckCollision = 1;
    InteractiveObject::ActionIconType _iconType = InteractiveObject::ActionIconType::Handle;
    Engine::Ref<Engine::Transform> _currentItemTransform;
    Engine::Ref<Engine::Transform> _targetDropPos;
    Engine::Ref<Engine::Transform> _defaultPosition;
    float _speed = 3;

protected:
    explicit ReleaseItemActionController(int throwForce) : _addThrowForce(throwForce) {}
    virtual Engine::Routine ReleaseRoutine() = 0;
    void ResetHand();

    bool _isPlayAnim = false;
    std::shared_ptr<Item::Item> _item;
    const Item::ItemConfig* _itemConfig = nullptr;
};

}  // namespace GameCore::ItemSystemControllers
