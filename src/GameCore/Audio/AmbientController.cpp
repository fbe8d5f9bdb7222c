/*
 * Plays ambient sounds by chance through AudioManager. Update counts _timer down and calls Roll
 * when it falls below zero; both add to the same timer, so the wins of one roll decide how long
 * the next one waits.
 */
#include "GameCore/Audio/AmbientController.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Tools/Dice.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(AmbientController, "GameCore.AmbientController").Base("Engine.Behaviour");

void AmbientController::Sound::Fields(Engine::FieldVisitor& f) {
    f("chancePerSec", chancePerSec);
    f("volumeRange", volumeRange);
    f("soundSettings", soundSettings);
}

void AmbientController::Fields(Engine::FieldVisitor& f) {
    f("_sounds", _sounds);
    f("_minInterval", _minInterval);
    f("_timer", _timer);
}

void AmbientController::Update() {
    _timer -= Engine::Time::deltaTime();
    if (_timer >= 0) return;
    Roll();
    // Adding instead of assigning keeps both the overshoot and what Roll added: from -0.02 with
    // two wins at 5 s, the next roll is 10.98 s away.
    _timer += 1;
}

void AmbientController::Roll() {
    for (auto& sound : _sounds) {
        if (!Dice::ThrowBool(sound.chancePerSec.x, sound.chancePerSec.y)) continue;
        // Play may return null, and then there is no volume to scale. The interval below is added
        // for the win either way.
        if (AudioSourceItem* item = AudioManager::Play(sound.soundSettings))
            item->set_Volume(item->Volume() * Engine::Random::Range(sound.volumeRange.x, sound.volumeRange.y));
        _timer += _minInterval;
    }
}

}  // namespace GameCore
