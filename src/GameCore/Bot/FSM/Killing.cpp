/*
 * Plays the bot's attack on the player and ends the match as lost. Enter stores the bot and starts
 * Catch, which takes control away, opens the killing screen and camera, triggers the attack and
 * polls the animator until the fatal frame or a deadline. Either way it raises onFinishGame, then
 * leaves the reset of a hiding place to ResetPlaceLater. Exit stops Catch, and a catch stopped
 * during the polling reports nothing.
 */
#include "GameCore/Bot/FSM/Killing.h"

#include <string>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/BotHeadRotator.h"
#include "GameCore/Bot/BotSoundManager.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/Core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<Killing>("FMS.Killing");

namespace {
// The bot turns to the player, upright.
void FacePlayer(Character::Bot* bot) {
    auto* player = bot->Player();
    if (!player) return;
    Engine::Vector3 dir = player->transform()->position() - bot->Position();
    dir.y = 0;
    if (dir.sqrMagnitude() < 1e-8f) return;
    bot->transform()->set_rotation(Engine::Quaternion::LookRotation(dir.normalized()));
}

// 0 stands for no animator.
int CurrentStateHash(Character::BotAnimController* anim) {
    Engine::Animator* a = anim ? anim->Animator() : nullptr;
    return a ? a->GetCurrentAnimatorStateInfo(0).fullPathHash : 0;
}
}  // namespace

void Killing::Enter(Character::Bot* b) {
    if (auto* voice = b->SoundManager()) voice->DisableLastSound();
    // Must precede StartRoutine, as Catch gives up at once when the state has no bot.
    bot = b;
    routine = b->StartRoutine(Catch(Token(alive_), this));
}

void Killing::Exit(Character::Bot* b) {
    if (routine) b->StopRoutine(routine);
    routine = {};
}

// The state is read only before the first wait; later steps use locals and the token, which
// expires with the state.
Engine::Routine Killing::Catch(Token self, Killing* state) {
    if (self.expired() || !state->bot) co_return;
    Character::Bot* bot = state->bot;
    Engine::Ref<GameCore::HideObject> placeRef(state->hideObject);
    GameCore::HideObject* place = placeRef.get();
    bot->ResetPath();
    FacePlayer(bot);
    if (auto* adapters = GameCore::UI::Adapter::AdaptersConfig::Inst()) adapters->set_ControlEnabled(false);
    if (auto* head = bot->headRotator()) head->ResetRotator();
    GameCore::UI::UIManager::OpenScreen(GameCore::UI::ScreenStateEnum::InGameKilling);
    bot->SetActiveKillingCamera();
    auto* anim = bot->AnimController();
    // Read before the trigger, so that the polling can tell the attack from whatever was playing.
    int before = CurrentStateHash(anim);
    if (anim) anim->SetTrigger(place && !place->killingAnimState.empty() ? place->killingAnimState : "RandomAttack");

    // The attack's own length and a second once it plays; a fixed wait until then.
    float started = Engine::Time::time();
    float deadline = started + kFatalFrameFallback;
    bool attackSeen = false;
    while (!(anim && anim->IsPlaying(kFatalFrame))) {
        if (!attackSeen && anim && anim->Animator()) {
            auto info = anim->Animator()->GetCurrentAnimatorStateInfo(0);
            // The first new, non-empty state is taken for the attack and sets the deadline once.
            // Started at 10, the limit is 15; an attack of length 3 first seen at 10.2 moves it to
            // 14.2. Without an animator the 5 s limit stands.
            if (info.fullPathHash != before && !info.empty()) {
                attackSeen = true;
                deadline = Engine::Time::time() + info.length + 1;
            }
        }
        if (Engine::Time::time() >= deadline) {
            Engine::Debug::LogWarning("Killing: the attack did not reach \"" + std::string(kFatalFrame) +
                                      "\" in time; the catch goes on without it");
            break;
        }
        co_await Engine::WaitForNextFrame{};
        if (self.expired()) co_return;
    }
    GameCore::GameEventManager::onFinishGame.Invoke(false);
    // Run by the place itself: the match hides the bot within that second.
    if (auto* p = placeRef.get()) p->StartRoutine(ResetPlaceLater(placeRef));
}

// Hosted by the place and holding only a reference to it, so stopping Catch in Exit does not stop
// the reset.
Engine::Routine Killing::ResetPlaceLater(Engine::Ref<GameCore::HideObject> place) {
    co_await Engine::WaitForSeconds(1);
    if (auto* p = place.get()) p->ResetHideObject();
}

}  // namespace FMS
