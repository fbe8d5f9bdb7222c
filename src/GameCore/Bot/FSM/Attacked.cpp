/*
 * Frees the player on entry and runs a timed routine that sends the bot back to Patrol. Execute
 * does nothing, so the routine alone ends the state from within; Exit stops it if something else
 * changes the state first. The alive_ token lets the routine notice that its state is gone.
 */
#include "GameCore/Bot/FSM/Attacked.h"

#include "Amble/FootstepController.h"
#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Buffs/BuffConfig_Weapon.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "GameCore/VirtualCamera/VirtualCameraCollection.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/Core/UIManager.h"
#include "engine/physics/CharacterController.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<Attacked>("FMS.Attacked");

// A missing reference, buff entry or tuning record falls back to the time of a default-built
// BuffConfig_Weapon, so the recoil has a length even without configuration.
float Attacked::RecoilTime() {
    auto* ref = GameCore::GameReference::Inst();
    const GameCore::BuffInfo* info =
        ref && ref->buffsConfig ? ref->buffsConfig->GetInfo(GameCore::BuffId::Weapon) : nullptr;
    auto* tuning = info ? dynamic_cast<GameCore::BuffConfig_Weapon*>(info->additionalConfig.get()) : nullptr;
    return tuning ? tuning->time : GameCore::BuffConfig_Weapon().time;
}

void Attacked::Enter(Character::Bot* bot) {
    _bot = bot;
    GameCore::VirtualCameraCollection::ActiveCamera(GameCore::VirtualCamType::None);
    // The place is set only when the player was pulled out of one; otherwise he stays where he is
    // and just the camera, controls and screen are reset.
    if (hideObject) {
        if (auto* player = bot->Player()) {
            if (Engine::Transform* start = hideObject->EnterState().StartAnimPoint.get())
                player->TeleportTo(start->position(), true);
            if (Engine::CharacterController* cc = player->Controller()) cc->set_enabled(true);
            // Pulled out of the place: he walks and is heard again.
            if (auto* steps = player->GetComponent<Amble::FootstepController>()) steps->SetPlayable(true);
            // Animation mode is left only if it is on, so the setter is not run needlessly.
            if (auto* anim = player->GetComponent<GameCore::PlayerAnimController>())
                if (anim->AnimationMode()) anim->set_AnimationMode(false);
        }
    }
    if (auto* adapters = GameCore::UI::Adapter::AdaptersConfig::Inst()) adapters->set_ControlEnabled(true);
    GameCore::UI::UIManager::OpenScreen(GameCore::UI::ScreenStateEnum::InGame);
    // The routine receives the token and the bot, not the state itself, so it has nothing of the
    // state's to read after the wait.
    routine = bot->StartRoutine(Recoil(alive_, bot, RecoilTime()));
}

void Attacked::Exit(Character::Bot* bot) {
    // A recoil outliving its state would later force a patrol over whatever runs then.
    if (routine) bot->StopRoutine(routine);
    routine = {};
}

Engine::Routine Attacked::Recoil(std::weak_ptr<int> self, Character::Bot* bot, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The token expires with the last owner of the state, and a recoil that wakes after that
    // leaves the bot's current state alone.
    if (self.expired()) co_return;
    bot->ChangeState(std::make_shared<Patrol>(), false);
}

}  // namespace FMS
