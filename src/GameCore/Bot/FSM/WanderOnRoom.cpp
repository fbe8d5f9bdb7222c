/*
 * Runs a few walks as routines on the bot, then hands over to a patrol. ApplyDecide counts the
 * walks and starts each one; a walk that ends calls it again. Execute only looks for the player
 * and stamps the frame, and the watchdog reads that stamp to tell whether the state still runs.
 * Both routines reach the state through a weak token, and Exit stops them.
 */
#include "GameCore/Bot/FSM/WanderOnRoom.h"

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"
#include "GameCore/Tools/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<WanderOnRoom>("FMS.WanderOnRoom");

float WanderOnRoom::RandomTimeObserver(float MaxValue) { return Engine::Random::Range(1.0f, MaxValue); }

void WanderOnRoom::Enter(Character::Bot* bot) {
    _bot = bot;
    // The integer range leaves out its upper end, so this gives 1 or 2.
    _maxIteration = static_cast<float>(Engine::Random::Range(1, 3));
    _currentIteration = 0;
    covered_ = false;
    // Stamped here so that the watchdog doesn't take the entry frame for a covered one before
    // Execute has run.
    lastTickFrame = Engine::Time::frameCount();
    ApplyDecide();
    watchdog = bot->StartRoutine(Watchdog(Token(alive_)));
}

void WanderOnRoom::ApplyDecide() {
    if (!_bot) return;
    // Compared before counting: with _maxIteration 2 the calls at 0 and 1 start walks, and the
    // call at 2 goes to the patrol.
    bool again = _maxIteration > _currentIteration;
    _currentIteration += 1;
    if (again) {
        StartWalk(false);
        return;
    }
    // The target is set before the change, so the patrol starts with a path to follow.
    _bot->SetNewTarget();
    _bot->ChangeState(std::make_shared<Patrol>(), false);
}

void WanderOnRoom::StartWalk(bool skipPause) {
    // One walk at a time: a running one is stopped before its handle is replaced, and the new id
    // marks which walk owns the handle.
    if (walking) _bot->StopRoutine(walking);
    walking = _bot->StartRoutine(Walk(Token(alive_), ++walkId_, skipPause));
}

void WanderOnRoom::Execute(Character::Bot* bot) {
    if (bot->PlayerAbsoluteDetected()) {
        bot->ChangeState(std::make_shared<Pursuit>(), false);
        return;
    }
    lastTickFrame = Engine::Time::frameCount();
}

void WanderOnRoom::Exit(Character::Bot* bot) {
    if (walking) bot->StopRoutine(walking);
    if (watchdog) bot->StopRoutine(watchdog);
    walking = {};
    watchdog = {};
}

Engine::Routine WanderOnRoom::Walk(Token self, int id, bool skipPause) {
    auto token = self.lock();
    if (!token || !(*token)->_bot) co_return;
    WanderOnRoom* s = *token;
    Character::Bot* bot = s->_bot;
    if (!skipPause) {
        if (auto* anim = bot->AnimController()) anim->SetTrigger("Idle");
        bot->ResetPath();
        float pause = Engine::Random::Range(1.0f, 2.0f);
        // The token must be released before each wait. Held across it, it would keep the shared
        // pointer alive after the state is gone, and the later lock would succeed on a dead state.
        token.reset();
        co_await Engine::WaitForSeconds(pause);
        token = self.lock();
        if (!token) co_return;
        s->targetPoint = Engine::Vector3(0, 0, 0);
    }
    // A zero vector means no point is chosen yet. A walk resumed without the pause finds its
    // earlier point here and keeps it.
    if (s->targetPoint.sqrMagnitude() < 9.9999994e-11f) {
        auto* points = Character::PointsContainer::Inst();
        auto* area = points ? points->GetNearestPatrulePoint(bot->Position(), true) : nullptr;
        // Without another area the bot wanders where it stands.
        s->targetPoint = area ? points->GetPointInArea(area, bot->Position()) : bot->Position();
    }
    bot->SetNewTarget(s->targetPoint);
    if (auto* anim = bot->AnimController()) anim->SetTrigger("Move");
    while (true) {
        token.reset();
        co_await Engine::WaitForNextFrame{};
        token = self.lock();
        if (!token) co_return;
        if (!bot->CantMoveToNextTarget()) continue;
        GameCore::Log::Write("Wander cant Move");
        // Only the walk that owns the handle clears it, so a newer walk's handle isn't lost.
        if (s->walkId_ == id) s->walking = {};  // this walk ends itself: not stopped by the decision
        s->ApplyDecide();
        co_return;
    }
}

Engine::Routine WanderOnRoom::Watchdog(Token self) {
    while (true) {
        // The end of the frame comes after the per-frame steps, so Execute has had its chance to
        // stamp this frame. If its last stamp is 200, the check at the end of frame 201 finds the
        // state covered.
        co_await Engine::WaitForEndOfFrame{};
        auto token = self.lock();
        if (!token || !(*token)->_bot) co_return;
        WanderOnRoom* s = *token;
        long long frame = Engine::Time::frameCount();
        if (s->lastTickFrame < frame) {
            // Covered by another state: the walk stops until this state runs again.
            if (s->walking) {
                s->_bot->StopRoutine(s->walking);
                s->walking = {};
                s->covered_ = true;
            }
        } else if (s->covered_) {
            s->covered_ = false;
            s->StartWalk(true);
        }
    }
}

}  // namespace FMS
