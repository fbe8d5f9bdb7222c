/*
 * Walks the bot to a target position fixed on entry and picks the next state from what happens on
 * the way. Execute tests in order of priority: a path still being computed, no path, the player
 * detected, then arrival. Exit clears the run flag that Enter may have set.
 */
#include "GameCore/Bot/FSM/CheckAttention.h"

#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/FSM/InteractionHideObject.h"
#include "GameCore/Bot/FSM/Observation.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/HideAndSeek/HideObject.h"

namespace FMS {

namespace {
// The hiding place a lure points at, or none.
GameCore::HideObject* AsHideObject(GameCore::InteractiveObject::IInteractiveObject* target) {
    // A null target casts to null, so a plain position takes the same route as an object that is
    // no hiding place.
    return dynamic_cast<GameCore::HideObject*>(target);
}
}  // namespace

void CheckAttention::Enter(Character::Bot* bot) {
    // Read once, so a target that moves later is not followed.
    position = attention.TargetPosition();
    if (!isWalk) bot->UpdateSpeed(bot->SpeedPursuitMove);
    if (auto* anim = bot->AnimController()) {
        anim->SetTrigger("Move");
        anim->SetBool("Run", GameCore::DifficultyController::CurrentType() != GameCore::DifficultyType::Easy);
    }
    bot->MoveToTarget(position);
}

void CheckAttention::Execute(Character::Bot* bot) {
    // Must come before the CanMove test: an agent whose path is still being computed may have none
    // yet, and the bot would give up for Observation too early.
    if (bot->Pending()) return;
    if (!bot->CanMove()) {
        bot->ChangeState(std::make_shared<Observation>(), false);
        return;
    }
    if (bot->PlayerAbsoluteDetected()) {
        bot->ChangeState(std::make_shared<Pursuit>(), false);
        return;
    }
    // Repeating the call each frame is cheap, as MoveToTarget ignores an unchanged target.
    bot->MoveToTarget(position);
    // With 0.3 metres left, an interactive target keeps the bot walking, while a plain one counts
    // as reached if DistanceToChangeTarget is larger than that.
    float arrival = attention.IsInteractive() ? kInteractiveArrival : bot->DistanceToChangeTarget;
    if (bot->RemainingDistance() >= arrival) return;
    if (auto* place = AsHideObject(attention.InteractiveTarget.get()))
        bot->ChangeState(std::make_shared<InteractionHideObject>(place), false);
    else
        bot->ChangeState(std::make_shared<Patrol>(), false);
}

void CheckAttention::Exit(Character::Bot* bot) {
    if (auto* anim = bot->AnimController()) anim->SetBool("Run", false);
}

}  // namespace FMS
