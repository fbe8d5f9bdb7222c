/*
 * Connects the player's motor to this staircase while he is inside its volume. Entering turns
 * gravity off and sets the motor's Stair; staying decides whether he may climb, partly from the
 * flags of the two end triggers; leaving undoes it all. The movement itself happens in
 * PlayerMotor::FixedUpdate.
 */
#include "GameCore/Player/StairsController.h"

#include "GameCore/Player/PlayerMotor.h"
#include "GameCore/Player/StairsTrigger.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore {

ENGINE_REGISTER(StairsController, "GameCore.StairsController").Base("Engine.Behaviour");

void StairsController::Fields(Engine::FieldVisitor& f) {
    f("BottomTargetPos", BottomTargetPos);
    f("TopTargetPos", TopTargetPos);
}

// The attached body is tried first because the collider may sit on a different object from the
// motor; the collider's own object is the fallback.
PlayerMotor* StairsController::MotorOf(Engine::Collider* other) {
    if (!other) return nullptr;
    if (Engine::Rigidbody* body = other->attachedRigidbody())
        if (auto* m = body->GetComponent<PlayerMotor>()) return m;
    return other->GetComponent<PlayerMotor>();
}

bool StairsController::PlayerCanLeave() const {
    return (BottomTargetPos && BottomTargetPos->onTrigger) || (TopTargetPos && TopTargetPos->onTrigger);
}

void StairsController::OnTriggerEnter(Engine::Collider* other) {
    PlayerMotor* motor = MotorOf(other);
    if (!motor) return;
    playerMotor.Reset(motor);
    motor->ActiveGravity(false);
    motor->Stair.Reset(this);
}

void StairsController::OnTriggerStay(Engine::Collider* other) {
    PlayerMotor* motor = MotorOf(other);
    if (!motor || motor->isUsingStairs) return;
    // Below -0.75 means the player faces within about 41 degrees of the staircase's back
    // direction.
    motor->CanUseStairs = Engine::Vector3::Dot(transform()->forward(), motor->transform()->forward()) < -0.75f;
    // Once true this latches: later calls return early and CanUseStairs keeps its last value until
    // the player exits.
    motor->isUsingStairs = !PlayerCanLeave();
}

void StairsController::OnTriggerExit(Engine::Collider* other) {
    PlayerMotor* motor = MotorOf(other);
    if (!motor) return;
    motor->ActiveGravity(true);
    motor->Stair.Reset();
    // The next staircase starts afresh instead of climbing at once.
    motor->isUsingStairs = false;
    motor->CanUseStairs = false;
}

}  // namespace GameCore
