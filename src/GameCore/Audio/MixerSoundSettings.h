#pragma once
// One music channel: its looping source (routed into its mixer group), the group's exposed
// volume parameter, and the id of its music in the sound configuration.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace GameCore {

struct MixerSoundSettings {
    Engine::Ref<Engine::AudioSource> source;
    std::string MixerExposedParam;
    std::string soundId;

    // Gives the source a variant of the configured music; an id that is not configured leaves
    // the clip as it was.
    void SetRandomSound();

    void Fields(Engine::FieldVisitor& f);
};

}  // namespace GameCore
