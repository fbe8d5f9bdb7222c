/*
 * Sends the bot to a new target each time it can't go on to the current one, and switches to a
 * pursuit on sight of the player. Detection is tested first, so no new target is chosen in the
 * step that starts a chase.
 */
#include "GameCore/Bot/FSM/Patrol.h"

#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/FSM/Pursuit.h"

namespace FMS {

[[maybe_unused]] static const bool registered = RegisterState<Patrol>("FMS.Patrol");

void Patrol::Enter(Character::Bot* bot) {
    if (auto* anim = bot->AnimController()) anim->SetTrigger("Move");
    bot->UpdateSpeed(bot->SpeedPatrulMove);
    _isFirstTarget = true;
}

void Patrol::Execute(Character::Bot* bot) {
    if (bot->PlayerAbsoluteDetected()) {
        bot->ChangeState(std::make_shared<Pursuit>(), false);
        return;
    }
    // A path still running at entry (toward a lure) is finished first.
    if (bot->CantMoveToNextTarget()) {
        bool walking = bot->SetNewTarget();
        _isFirstTarget = false;
        // The trigger is set on a change alone, not on every step. With standing false, a failed
        // SetNewTarget makes standing true and plays Idle; further failures return here until a
        // target is found and Move plays.
        if (walking == !standing) return;
        standing = !walking;
        if (auto* anim = bot->AnimController()) anim->SetTrigger(standing ? "Idle" : "Move");
    }
}

}  // namespace FMS
