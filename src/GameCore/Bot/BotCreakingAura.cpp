/*
 * Turns the player's movement close behind the bot into chance-based creaks. Update passes a chain
 * of cheap checks before casting rays, gathers time in zoneTime, then rolls; delay holds back the
 * next roll. A creak goes out as a lure event and a sound.
 */
#include "GameCore/Bot/BotCreakingAura.h"

#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotEyes.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Tools/Dice.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

ENGINE_REGISTER(BotCreakingAura, "GameCore.BotCreakingAura").Base("Engine.Behaviour");

void BotCreakingAura::Fields(Engine::FieldVisitor& f) {
    f("distance", distance);
    f("timeToCreaking", timeToCreaking);
    f("creakingAngle", creakingAngle);
    f("creakChanceStand", creakChanceStand);
    f("creakChanceCrouch", creakChanceCrouch);
}

void BotCreakingAura::Start() {
    bot.Reset(BotStatus::Bot());
    player.Reset(bot ? bot->Player() : nullptr);
}

void BotCreakingAura::Update() {
    float dt = Engine::Time::deltaTime();
    if (delay > 0) {
        delay -= dt;
        if (delay > 0) return;
    }
    if (!bot || !player) return;
    // Standing still pauses the gathered time; only going out of range clears it.
    if (InputManager::MovementInput().magnitude() == 0) return;
    if (bot->PlayerDistance() > distance) {
        zoneTime = 0;
        return;
    }
    Engine::Vector3 toPlayer = (player->transform()->position() - bot->Position()).normalized();
    // Half the opening on each side: 120 allows up to 60 degrees off straight behind.
    if (Engine::Vector3::Angle(toPlayer, -bot->transform()->forward()) > creakingAngle / 2) return;
    zoneTime += dt;
    if (zoneTime < timeToCreaking) return;
    auto* eyes = bot->eyes();
    if (!eyes || eyes->MiddlePointsRaycast(BotEyes::ConeMask(), 1) < 1) return;
    // zoneTime is kept after a roll, so the next needs only this pause.
    delay = kRollPause;
    int chance = player->IsCrouching() ? creakChanceCrouch : creakChanceStand;
    if (!Dice::ThrowBool(chance, 100)) return;
    delay = kCreakPause;
    // The buff swallows lure and sound, but the long pause already stands.
    if (BuffsGameController::Contains(BuffId::Sneakers)) return;
    GameEventManager::OnAttention.Invoke(Attention(player->transform()->position()));
    PlaySettings sound("floorCrunchCrit", SoundCategory::Environment);
    sound.synchSame = true;
    AudioManager::Play(sound);
}

}  // namespace GameCore
