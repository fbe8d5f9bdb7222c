/*
 * Drives the chase through one shared value, guessPosition: Execute walks toward it, and refreshes
 * it from the player while he is detected or during the grace time after. Losing him leads to an
 * observation or a sneak, reaching him to a kill. Two event handlers, for freezing and for hiding,
 * can also change the state between steps, and live from Enter to Exit.
 */
#include "GameCore/Bot/FSM/Pursuit.h"

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/BotEyes.h"
#include "GameCore/Bot/BotHeadRotator.h"
#include "GameCore/Bot/FSM/CheckAttention.h"
#include "GameCore/Bot/FSM/Killing.h"
#include "GameCore/Bot/FSM/Observation.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Sneak.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "GameCore/Tools/Log.h"
#include "engine/core/Time.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<Pursuit>("FMS.Pursuit");

namespace {
// Without a player the bot's own position stands in, so the chase target is where the bot already
// is.
Engine::Vector3 PlayerPosition(Character::Bot* bot) {
    auto* p = bot->Player();
    return p ? p->transform()->position() : bot->Position();
}
}  // namespace

// The pointer shares ownership with alive_ but points at this state, so its lifetime follows
// alive_ and it never deletes the state. Subscribing and unsubscribing each build the action anew
// from the same parts.
GameCore::Action<bool> Pursuit::FreezeHandler() {
    return GameCore::Action<bool>(std::shared_ptr<Pursuit>(alive_, this), &Pursuit::OnFreeze);
}

GameCore::Action<GameCore::HideObject*, bool> Pursuit::HideHandler() {
    return GameCore::Action<GameCore::HideObject*, bool>(std::shared_ptr<Pursuit>(alive_, this), &Pursuit::OnHide);
}

void Pursuit::Enter(Character::Bot* b) {
    bot = b;
    if (auto* anim = bot->AnimController()) {
        anim->SetTrigger("Move");
        anim->SetBool("Run", GameCore::DifficultyController::CurrentType() != GameCore::DifficultyType::Easy);
    }
    bot->UpdateSpeed(bot->SpeedPursuitMove);
    guessPosition = PlayerPosition(bot);
    bot->MoveToTarget(guessPosition);
    // The flag keeps a second Enter without an Exit from subscribing the handlers twice.
    if (!subscribed_) {
        bot->OnFreezeEvent.Subscribe(FreezeHandler());
        GameCore::HideObject::OnHide.Subscribe(HideHandler());
        subscribed_ = true;
    }
}

void Pursuit::Execute(Character::Bot* b) {
    if (b->Pending()) return;
    // A bot that can't move but still detects the player goes on, so it can still reach the attack
    // check below.
    if (!b->CanMove() && !b->PlayerAbsoluteDetected()) {
        CheckVentilationWithNewState(std::make_shared<Observation>());
        return;
    }
    if (b->CantMoveToNextTarget()) {
        CheckVentilationWithNewState(std::make_shared<Sneak>());
        return;
    }
    // This uses the guess from the previous step; a guess refreshed below takes effect on the next
    // one.
    b->MoveToTarget(guessPosition);
    auto* head = b->headRotator();
    if (b->PlayerAbsoluteDetected()) {
        if (head) head->set_LookAt(true);
        // Every sighting restarts the grace time, so it counts from the last step in which the
        // player was detected.
        _timeWallHack = 0;
        guessPosition = PlayerPosition(b);
        auto* eyes = b->eyes();
        if (eyes && eyes->CanAttackPlayer()) b->ChangeState(std::make_shared<Killing>(), false);
        return;
    }
    if (head) head->set_LookAt(false);
    // With DistanceToChangeTarget at 0.5, near means closer than 1.5. During the grace time it
    // moves the guess on to the player; afterwards it ends the chase.
    bool near = Engine::Vector3::Distance(b->Position(), guessPosition) < 3 * b->DistanceToChangeTarget;
    if (_timeWallHack < b->TimeWallHack) {
        // The bot keeps tracking an unseen player for a while.
        if (near) guessPosition = PlayerPosition(b);
        _timeWallHack += Engine::Time::deltaTime();
        return;
    }
    if (near) CheckVentilationWithNewState(std::make_shared<Sneak>());
}

void Pursuit::Exit(Character::Bot* b) {
    if (subscribed_) {
        GameCore::HideObject::OnHide.UnSubscribe(HideHandler());
        b->OnFreezeEvent.UnSubscribe(FreezeHandler());
        subscribed_ = false;
    }
    if (auto* head = b->headRotator()) head->set_LookAt(false);
    if (auto* anim = b->AnimController()) anim->SetBool("Run", false);
}

// Only the end of a freeze matters: the chase isn't resumed, the bot looks around instead.
void Pursuit::OnFreeze(bool freeze) {
    if (freeze || !bot) return;
    CheckVentilationWithNewState(std::make_shared<Observation>());
}

// Hiding while PlayerBaseDetected holds sends the bot to check that very object. Otherwise the
// object's search point is announced as an attention event and this method leaves the state as it
// is; without a search point nothing is announced.
void Pursuit::OnHide(GameCore::HideObject* hideObject, bool) {
    if (!bot || !hideObject) return;
    GameCore::Log::Write("Игрок попытался спрятаться во время погони врага");
    if (bot->PlayerBaseDetected()) {
        GameCore::Log::Write("И спрятался прямо перед его глазами!");
        bot->ChangeState(std::make_shared<CheckAttention>(GameCore::Attention(hideObject), false), false);
        return;
    }
    if (Engine::Transform* search = hideObject->searchPoint.get())
        GameCore::GameEventManager::OnAttention.Invoke(GameCore::Attention(search->position()));
}

void Pursuit::CheckVentilationWithNewState(StatePtr nextState) {
    if (!bot) return;
    // In a duct the requested state is discarded, so every caller may end up in a patrol.
    if (bot->InVentilation()) nextState = std::make_shared<Patrol>();
    bot->ChangeState(std::move(nextState), false);
}

}  // namespace FMS
