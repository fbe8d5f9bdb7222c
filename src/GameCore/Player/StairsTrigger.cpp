/*
 * Keeps onTrigger in step with the player's motor entering and leaving, for
 * StairsController::PlayerCanLeave to read; colliders that belong to no motor leave the flag
 * unchanged.
 */
#include "GameCore/Player/StairsTrigger.h"

#include "GameCore/Player/StairsController.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(StairsTrigger, "GameCore.StairsTrigger").Base("Engine.Behaviour");

void StairsTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (StairsController::MotorOf(other)) onTrigger = true;
}

void StairsTrigger::OnTriggerExit(Engine::Collider* other) {
    if (StairsController::MotorOf(other)) onTrigger = false;
}

}  // namespace GameCore
