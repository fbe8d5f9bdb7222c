/*
 * Tests the straight-line distance, with the limit itself included, only after Expired has ruled
 * out missing transforms.
 */
#include "GameCore/CommonSystem/DistanceController.h"

namespace GameCore::CommonSystem {

bool DistanceController::CanApplyAction() {
    if (Expired()) return false;
    return Engine::Vector3::Distance(MovementObject->position(), TargetObject->position()) <= MinDistance;
}

}  // namespace GameCore::CommonSystem
