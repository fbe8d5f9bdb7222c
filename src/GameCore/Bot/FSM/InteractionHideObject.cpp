/*
 * Runs one timed search of a hiding place: Enter starts Search on the bot and Exit stops it by its
 * handle. Search turns to the place and opens it, then PlayerHiddenIn decides between a switch to
 * Killing and closing the place for a switch to Patrol. After each wait it tests the liveness
 * token and, as long as it still needs the place, the place too, since either can vanish between
 * frames.
 */
#include "GameCore/Bot/FSM/InteractionHideObject.h"

#include <string>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/FSM/Killing.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "GameCore/HideAndSeek/PlayerHiddenMark.h"
#include "GameCore/VirtualCamera/VirtualCameraCollection.h"

namespace FMS {

bool InteractionHideObject::PlayerHiddenIn(Character::Bot* bot, GameCore::HideObject* place) {
    auto* player = bot ? bot->Player() : nullptr;
    auto* mark = player ? player->GetComponent<GameCore::PlayerHiddenMark>() : nullptr;
    return place && mark && mark->hideObject.get() == place;
}

namespace {
// A place gone during the search leaves nothing to search.
void Abandon(Character::Bot* bot) { bot->ChangeState(std::make_shared<Patrol>(), false); }
}  // namespace

void InteractionHideObject::Enter(Character::Bot* bot) { routine = bot->StartRoutine(Search(alive_, bot, hideObject)); }

void InteractionHideObject::Exit(Character::Bot* bot) {
    if (routine) bot->StopRoutine(routine);
    routine = {};
}

// Static, with its inputs passed in: after a wait the state may already be destroyed, so no member
// may be read. The weak token expires with the state.
Engine::Routine InteractionHideObject::Search(std::weak_ptr<int> self, Character::Bot* bot, GameCore::HideObject* raw) {
    Engine::Ref<GameCore::HideObject> place(raw);
    if (!place) co_return Abandon(bot);
    bot->ResetPath();
    Engine::Vector3 dir = place->transform()->position() - bot->Position();
    dir.y = 0;
    if (dir.sqrMagnitude() > 1e-8f) bot->transform()->set_rotation(Engine::Quaternion::LookRotation(dir.normalized()));
    GameCore::InteractiveObject::InteractionAnimSettings settings = place->AnimStngs();
    auto* anim = bot->AnimController();
    if (anim && !settings.EnterAnimState.empty()) anim->SetTrigger(settings.EnterAnimState);
    co_await Engine::WaitForSeconds(settings.ActionDelay);
    if (self.expired()) co_return;
    if (!place) co_return Abandon(bot);

    place->Action(bot->gameObject());
    if (place->LookingOnBot && PlayerHiddenIn(bot, place.get())) {
        GameCore::VirtualCameraSettings look;
        look.LookAt.Reset(bot->transform());
        GameCore::VirtualCameraCollection::ActiveCamera(GameCore::VirtualCamType::LookAt, &look);
    }
    // Falls through at once if the named state is not playing when ActionDelay ends, or if there
    // is no name or animator.
    while (anim && !settings.EnterAnimState.empty() && anim->IsPlaying(settings.EnterAnimState)) {
        co_await Engine::WaitForNextFrame{};
        if (self.expired()) co_return;
        if (!place) co_return Abandon(bot);
    }

    // Asked again after the opening animation, because the player's mark may have changed since
    // the camera check.
    if (PlayerHiddenIn(bot, place.get())) {
        if (auto* mark = bot->Player()->GetComponent<GameCore::PlayerHiddenMark>()) mark->DestroyObject();
        bot->ChangeState(std::make_shared<Killing>(place.get()), false);
        co_return;
    }
    co_await Engine::WaitForSeconds(0.5f);
    if (self.expired()) co_return;
    if (!place) co_return Abandon(bot);
    place->PlayClose();
    if (anim && !settings.ExitAnimState.empty()) anim->SetTrigger(settings.ExitAnimState);
    co_await Engine::WaitForSeconds(settings.ActionDelay);
    if (self.expired()) co_return;
    if (!place) co_return Abandon(bot);
    while (anim && !settings.ExitAnimState.empty() && anim->IsPlaying(settings.ExitAnimState)) {
        co_await Engine::WaitForNextFrame{};
        if (self.expired()) co_return;
        if (!place) co_return Abandon(bot);
    }
    // The place is not used from here on, so only the token is tested. With an ActionDelay of 1 s
    // and no named animations, an empty place takes 1 + 0.5 + 1 + 1 = 3.5 s.
    co_await Engine::WaitForSeconds(1);
    if (self.expired()) co_return;
    bot->ChangeState(std::make_shared<Patrol>(), false);
}

}  // namespace FMS
