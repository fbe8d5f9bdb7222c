/*
 * Holds the target handling and start guard that release actions share, while the derived
 * ReleaseRoutine does the movement and the release itself.
 */
#include "GameCore/ItemSystemControllers/ReleaseItemActionController.h"

#include "GameCore/ItemSystemControllers/ControllerHelpers.h"
#include "engine/core/EngineFields.h"

namespace GameCore::ItemSystemControllers {

void ReleaseItemActionController::Fields(Engine::FieldVisitor& f) {
    f("_addThrowForce", _addThrowForce);
    f("_addDropForce", _addDropForce);
    f("_distanceCheckCollision", _distanceCheckCollision);
    f("_iconType", _iconType);
    f("_currentItemTransform", _currentItemTransform);
    f("_targetDropPos", _targetDropPos);
    f("_defaultPosition", _defaultPosition);
    f("_speed", _speed);
}

void ReleaseItemActionController::SetTarget(const std::shared_ptr<Item::Item>& item) {
    _item = item;
    if (item) _itemConfig = &RowOf(*item);
}

void ReleaseItemActionController::Apply() {
    // CanApply stays true after a target is cleared, because the row is kept, so the item is
    // tested here. The derived routine must raise and lower _isPlayAnim, which makes presses
    // during the movement count for nothing.
    if (_isPlayAnim || !_item) return;
    StartRoutine(ReleaseRoutine());
}

void ReleaseItemActionController::ResetHand() {
    if (_currentItemTransform && _defaultPosition)
        _currentItemTransform->set_localPosition(_defaultPosition->localPosition());
}

}  // namespace GameCore::ItemSystemControllers
