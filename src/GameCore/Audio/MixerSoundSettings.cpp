/*
 * Looks up a channel's music in the shared sound configuration and puts one of its clips on the
 * source; playback is left to the caller.
 */
#include "GameCore/Audio/MixerSoundSettings.h"

#include "GameCore/Audio/AudioManager.h"
#include "engine/core/EngineFields.h"

namespace GameCore {

void MixerSoundSettings::Fields(Engine::FieldVisitor& f) {
    f("source", source);
    f("MixerExposedParam", MixerExposedParam);
    f("soundId", soundId);
}

void MixerSoundSettings::SetRandomSound() {
    SoundsConfig* config = AudioManager::SoundsConf();
    AudioData* entry = config ? config->Get(soundId, SoundCategory::Music) : nullptr;
    // Reached both when there is no configuration and when the Music list lacks the id.
    if (!entry) return;
    if (auto* s = source.get()) s->set_clip(entry->RandomClip());
}

}  // namespace GameCore
