/*
 * Drives one background source whose loudness is a product of separate factors, so a fade can run
 * without losing the caller's volume. Set loads a clip and its levels, Play and Stop start a fade
 * routine, and each routine step changes _fade and has UpdateVolume write the product to the
 * source. Play, Stop and StopSource first cancel the fade held in fading_, so two fades do not
 * write _fade together.
 */
#include "GameCore/Audio/BackgroundSoundItem.h"

#include "GameCore/Audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace GameCore {

ENGINE_REGISTER(BackgroundSoundItem, "GameCore.BackgroundSoundItem")
    .Base("Engine.Behaviour")
    .Op("Play", &BackgroundSoundItem::Play)
    .Op("Stop", &BackgroundSoundItem::Stop)
    .Op("StopSource", &BackgroundSoundItem::StopSource);

void BackgroundSoundItem::Awake() { _source = GetComponent<Engine::AudioSource>(); }

void BackgroundSoundItem::Set(AudioData& entry, float relVolume) {
    // The entry gives its volume in percent: 80 becomes a factor of 0.8.
    _baseVolume = entry.volume / 100.0f;
    _volume = relVolume;
    _fade = 0;
    if (auto* s = _source.get()) {
        s->set_clip(entry.RandomClip());
        s->set_volume(0);
    }
}

void BackgroundSoundItem::Play(float fadeIn) {
    StopFade();
    if (auto* s = _source.get()) s->Play();
    if (fadeIn <= 0) {
        // No time to fade over: full level at once.
        _fade = 1;
        UpdateVolume();
        return;
    }
    _fade = 0;
    UpdateVolume();
    fading_ = StartRoutine(FadeIn(fadeIn));
}

void BackgroundSoundItem::Stop(float fadeOut) {
    StopFade();
    if (fadeOut <= 0) {
        StopSource();
        return;
    }
    fading_ = StartRoutine(FadeOut(fadeOut));
}

void BackgroundSoundItem::StopSource() {
    StopFade();
    if (auto* s = _source.get()) s->Stop();
}

void BackgroundSoundItem::set_Volume(float v) {
    _volume = v;
    UpdateVolume();
}

void BackgroundSoundItem::UpdateVolume() {
    float music = AudioManager::IsMusicOn() ? 1.0f : 0.0f;
    // The music switch is read only here, so a change of it is heard at the next fade step, Play
    // or set_Volume.
    if (auto* s = _source.get()) s->set_volume(_baseVolume * music * _volume * _fade);
}

void BackgroundSoundItem::StopFade() {
    if (fading_.IsRunning()) StopRoutine(fading_);
}

Engine::Routine BackgroundSoundItem::FadeIn(float time) {
    float remaining = time;
    while (remaining > 0) {
        co_await Engine::WaitForNextFrame{};
        remaining -= Engine::Time::deltaTime();
        // With time 2 and 0.5 seconds gone, remaining is 1.5 and the fade 0.25; the clamp holds it
        // at 1 when the last frame overshoots.
        _fade = Engine::Mathf::Clamp01(1 - remaining / time);
        UpdateVolume();
    }
}

Engine::Routine BackgroundSoundItem::FadeOut(float time) {
    // Falling from the present level avoids a jump when a fade-in is cut short: from 0.5, half the
    // time leaves 0.25.
    float start = _fade;
    float remaining = time;
    while (remaining > 0) {
        co_await Engine::WaitForNextFrame{};
        remaining -= Engine::Time::deltaTime();
        _fade = start * Engine::Mathf::Clamp01(remaining / time);
        UpdateVolume();
    }
    if (auto* s = _source.get()) s->Stop();
}

}  // namespace GameCore
