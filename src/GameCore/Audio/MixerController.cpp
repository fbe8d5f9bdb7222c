/*
 * Converts between linear volume and the decibels the mixer stores, so that callers can fade in
 * linear steps and read back the level they wrote.
 */
#include "GameCore/Audio/MixerController.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace GameCore {

ENGINE_REGISTER(MixerController, "GameCore.MixerController").Base("Engine.Behaviour");

void MixerController::Fields(Engine::FieldVisitor& f) {
    Behaviour::Fields(f);
    f("mixer", mixer);
}

float MixerController::SetVolume(float volume, const std::string& parameter) {
    // The floor keeps log10 away from 0, where it is minus infinity; 0.1 gives -20 dB.
    float v = Engine::Mathf::Clamp(volume, kMinVolume, 1.0f);
    SetSoundVolume(parameter, 20.0f * std::log10(v));
    return v;
}

float MixerController::GetSoundVolume(const std::string& parameter) const {
    float db = 0;
    if (!mixer || !mixer->GetFloat(parameter, db)) return 0;
    // The inverse of SetVolume's conversion: -20 dB gives 0.1.
    return std::pow(10.0f, db / 20.0f);
}

void MixerController::SetSoundVolume(const std::string& parameter, float decibels) {
    if (mixer) mixer->SetFloat(parameter, decibels);
}

}  // namespace GameCore
