/*
 * Turns two parameterless operations into batches of AudioManager calls, one call per authored
 * entry. It does not remember what it started, so Stop reaches pooled items playing a listed id
 * whoever launched them.
 */
#include "GameCore/Audio/AnimatorSoundLauncher.h"

#include "GameCore/Audio/AudioManager.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

// Authored events refer to these operation strings, so renaming one breaks the events that use it.
ENGINE_REGISTER(AnimatorSoundLauncher, "GameCore.AnimatorSoundLauncher")
    .Base("Engine.Behaviour")
    .Op("Play", &AnimatorSoundLauncher::Play)
    .Op("Stop", &AnimatorSoundLauncher::Stop);

void AnimatorSoundLauncher::Fields(Engine::FieldVisitor& f) {
    f("OnSoundsPlay", OnSoundsPlay);
    f("OnSoundsStop", OnSoundsStop);
}

void AnimatorSoundLauncher::Play() {
    for (const auto& s : OnSoundsPlay) AudioManager::Play(s);
}

void AnimatorSoundLauncher::Stop() {
    for (const auto& s : OnSoundsStop) AudioManager::Stop(s);
}

}  // namespace GameCore
