#pragma once
// A looping background source with a fade-in and a fade-out, driven by authored scene calls.
// Its output is the entry's base volume × the music switch × the caller's volume × the fade.
#include "GameCore/Audio/AudioData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameCore {

class BackgroundSoundItem : public Engine::Behaviour {
public:
    // Takes a variant of the entry, its base volume and the caller's volume; silent until played.
    void Set(AudioData& entry, float relVolume);
    // Starts the source and fades in over fadeIn seconds (scaled); 0 or less: full at once.
    void Play(float fadeIn);
    // Fades out over fadeOut seconds and stops; 0 or less stops at once.
    void Stop(float fadeOut);
    void StopSource();

    float Volume() const { return _volume; }
    void set_Volume(float v);

    void Awake() override;

private:
    void UpdateVolume();
    void StopFade();
    Engine::Routine FadeIn(float time);
    Engine::Routine FadeOut(float time);

    Engine::Ref<Engine::AudioSource> _source;
    float _baseVolume = 1;
    float _volume = 1;
    float _fade = 0;  // 0 to 1: where the running or last fade stands
    Engine::RoutineHandle fading_;
};

}  // namespace GameCore
