/*
 * Runs the bot to a shared outside point and ends by the clock rather than by arrival, so it may
 * stand there until the time is up. Detecting the player cuts the run short with a pursuit. A
 * freeze suspends the step through the event handler subscribed in Enter and removed in Exit.
 */
#include "GameCore/Bot/FSM/RunAwayFromHouse.h"

#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "GameCore/Bot/SpawnPoint/BotSpawnPointsCollection.h"
#include "engine/core/Time.h"

namespace FMS {

GameCore::Action<bool> RunAwayFromHouse::FreezeHandler() {
    return GameCore::Action<bool>(std::shared_ptr<RunAwayFromHouse>(alive_, this), &RunAwayFromHouse::IgnoreFreeze);
}

void RunAwayFromHouse::Enter(Character::Bot* bot) {
    bot_ = bot;
    target = GameCore::BotSpawnPointsCollection::pointOutFromHouse;
    if (auto* anim = bot->AnimController()) {
        anim->SetTrigger("Move");
        anim->SetBool("Run", true);
    }
    bot->UpdateSpeed(bot->SpeedPursuitMove);
    // Without a point no path is set here, yet the timer still ends the state.
    if (target) bot->MoveToTarget(target->position());
    bot->OnFreezeEvent.Subscribe(FreezeHandler());
    _startTime = Engine::Time::time();
}

void RunAwayFromHouse::Execute(Character::Bot* bot) {
    // A freeze skips the time check but doesn't move the deadline: entered at 100 with _time 30, a
    // bot released at 140 patrols on its next step unless it detects the player.
    if (timeFreeze) return;
    if (bot->PlayerAbsoluteDetected()) {
        bot->ChangeState(std::make_shared<Pursuit>(), false);
        return;
    }
    // Once set, IsFar stays on for the rest of this state, even if the bot moves away from the
    // point; Exit clears it.
    if (target && Engine::Vector3::Distance(bot->Position(), target->position()) < kOutsideDistance) bot->IsFar = true;
    if (Engine::Time::time() > _startTime + _time) bot->ChangeState(std::make_shared<Patrol>(), false);
}

void RunAwayFromHouse::IgnoreFreeze(bool ignore) {
    timeFreeze = ignore;
    // The move order is given again on release, so the run goes on toward the same point.
    if (!ignore && bot_ && target) bot_->MoveToTarget(target->position());
}

void RunAwayFromHouse::Exit(Character::Bot* bot) {
    bot->IsFar = false;
    bot->OnFreezeEvent.UnSubscribe(FreezeHandler());
    if (auto* anim = bot->AnimController()) anim->SetBool("Run", false);
}

}  // namespace FMS
