#pragma once
// Base of the music players: the audio mixer whose exposed parameters (decibels) set the levels.
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace GameCore {

class MixerController : public Engine::Behaviour {
public:
    // The lowest linear level SetVolume writes (-60 dB).
    static constexpr float kMinVolume = 0.001f;

    // Clamps the linear volume to [0.001, 1], writes it in decibels and returns the clamped value.
    float SetVolume(float volume, const std::string& parameter);
    // The parameter's linear volume; 0 when the mixer or the parameter is missing.
    float GetSoundVolume(const std::string& parameter) const;
    // Writes the decibels unchanged.
    void SetSoundVolume(const std::string& parameter, float decibels);

    void Fields(Engine::FieldVisitor& f) override;

    std::shared_ptr<Engine::AudioMixer> mixer;
};

}  // namespace GameCore
