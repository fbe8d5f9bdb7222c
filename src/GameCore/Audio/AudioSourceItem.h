#pragma once
// A pooled sound object of the audio manager ("sound#N"): one engine source playing one
// configured sound at a time. Its output volume is zone factor × base volume × the sound
// switch × the caller's volume. A timed stop and a fade are routines on the item, so setting
// the item up for another sound cancels them.
#include <optional>
#include <string>

#include "GameCore/Audio/AudioData.h"
#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/Audio/StopSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameCore {

class AudioManager;

class AudioSourceItem : public Engine::Behaviour {
public:
    // Stops the item's routines and sets its source up for the sound.
    void Set(AudioManager* manager, AudioData& data, const GameCore::PlaySettings& settings);
    // Starts the source after the settings' delay; a looping sound with a duration schedules
    // its own stop.
    void Play();
    // With a fade-out above 0 the volume falls to 0 over it and then the source stops;
    // otherwise the source stops at once.
    void Stop(const StopSettings& settings);
    // Stops its own sound at once.
    void Stop();
    void StopSource();
    // Attaches the item's object to the parent at local position zero.
    void SetParent(Engine::Transform* parent);
    // Speed 0 (or less) sets the factor at once; otherwise it moves there by speed per
    // scaled second.
    void SetZoneFactor(float value, float speed);
    void UpdateVolume();

    Engine::Routine FadeOut_Process(float time);
    Engine::Routine SetZF_Process(float value, float speed);

    float Volume() const { return _volume; }
    void set_Volume(float value);
    // The current or last sound's id; empty before the first sound.
    std::string Id() const { return settings_ ? settings_->Id : std::string(); }
    // The current or last sound's settings; none before the first sound.
    const GameCore::PlaySettings* PlaySettings() const { return settings_ ? &*settings_ : nullptr; }
    bool IsPlaying() const;
    float Time() const;
    float Pitch() const;
    void set_Pitch(float value);
    Engine::AudioSource* source() const { return _source.get(); }
    float ZoneFactor() const { return _zoneFactor; }
    float BaseVolume() const { return _baseVolume; }

    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<AudioManager> _AM;
    Engine::Ref<Engine::AudioSource> _source;
    float _baseVolume = 1;
    float _zoneFactor = 1;
    float _volume = 1;
    Engine::RoutineHandle setZF_Cor;

private:
    void EnsureSource();
    Engine::Routine StopAfter(float seconds);

    std::optional<GameCore::PlaySettings> settings_;
};

}  // namespace GameCore
