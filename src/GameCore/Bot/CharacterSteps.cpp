/*
 * Turns the class-wide OnBotFootStep event into a sound whose volume and reach depend on the
 * height between player and bot. The component listens only while enabled, and each step passes
 * the mute switch and the bot's IsFar flag before any sound settings are built.
 */
#include "GameCore/Bot/CharacterSteps.h"

#include <cmath>

#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Bot/Bot.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

ENGINE_REGISTER(CharacterSteps, "GameCore.CharacterSteps").Base("Engine.Behaviour");

void CharacterSteps::Fields(Engine::FieldVisitor& f) {
    f("stepsAudioTag", stepsAudioTag);
    f("audioSource", audioSource);
}

// The flag keeps one subscription per component, so a repeated enable cannot double each step's
// sound.
void CharacterSteps::OnEnable() {
    if (subscribed_) return;
    OnBotFootStep.Subscribe(Action<>(this, &CharacterSteps::PlayFootStep));
    subscribed_ = true;
}

void CharacterSteps::OnDisable() {
    if (!subscribed_) return;
    OnBotFootStep.UnSubscribe(Action<>(this, &CharacterSteps::PlayFootStep));
    subscribed_ = false;
}

void CharacterSteps::PlayFootStep() {
    if (!BotStepsSound) return;
    auto* bot = GetComponentInParent<Character::Bot>();
    if (bot && bot->IsFar) return;
    Amble::Player* player = bot ? bot->Player() : nullptr;
    float botY = bot ? bot->Position().y : transform()->position().y;
    // Without a player the floor counts as the same. With the player at height 3.0 and the bot at
    // 0.2 the gap is 2.8, so the step plays at volume 0.4 with a reach of 6; a gap of exactly 2
    // also counts as another floor.
    bool sameFloor = !player || std::fabs(player->transform()->position().y - botY) < kOtherFloorHeight;
    float volume = sameFloor ? 1.0f : kOtherFloorVolume;
    PlaySettings s(stepsAudioTag, SoundCategory::Bot);
    s.initiator.Reset(transform());
    s.DDDLevel = 1;
    s.intervalSame = kSameInterval;
    s.relVolume = volume;
    if (auto* source = audioSource.get()) {
        source->set_maxDistance(sameFloor ? kNearDistance : kFarDistance);
        AudioManager::Play(s, source);
    } else {
        AudioManager::Play(s);
    }
}

}  // namespace GameCore
