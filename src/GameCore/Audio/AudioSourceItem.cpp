/*
 * Plays one sound at a time on an engine source and works out how loud it is. Set has to come
 * before Play, which does nothing without settings. The zone move and the fade each change one
 * volume factor frame by frame and then call UpdateVolume, the one place here that writes the
 * source's volume. When destroyed, the item takes itself out of the manager's pool.
 */
#include "GameCore/Audio/AudioSourceItem.h"

#include <algorithm>
#include <cmath>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Tools/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace GameCore {

ENGINE_REGISTER(AudioSourceItem, "GameCore.AudioSourceItem").Base("Engine.Behaviour");

namespace {
constexpr float kFarDistance = 1000.0f;
}

void AudioSourceItem::Awake() { EnsureSource(); }

void AudioSourceItem::EnsureSource() {
    // Awake and Set both come through here, so repeated calls keep the source already found.
    if (_source) return;
    _source.Reset(Extensions::AddMissingComponent<Engine::AudioSource>(gameObject()));
    _source->set_playOnAwake(false);
}

void AudioSourceItem::OnDestroy() {
    if (AudioManager* manager = AudioManager::instance.get()) manager->DestroyAudioSourceItem(this);
}

void AudioSourceItem::Set(AudioManager* manager, AudioData& data, const GameCore::PlaySettings& settings) {
    // Routines left from the previous sound would act on the new one: a fade would go on lowering
    // _volume, and a timed stop would cut it short.
    StopAllRoutines();
    setZF_Cor = {};
    settings_ = settings;
    _AM.Reset(manager);
    _baseVolume = data.volume / 100.0f;
    _volume = settings.relVolume;
    _zoneFactor = 1;

    EnsureSource();
    Engine::AudioSource* s = _source.get();
    s->set_clip(data.RandomClip());
    s->set_pitch(settings.relPitch);
    s->set_loop(settings.loop);
    s->set_spatialBlend(settings.DDDLevel);
    s->set_dopplerLevel(0);
    s->set_rolloffMode(Engine::AudioRolloffMode::Linear);
    if (settings.dontUseBasicRolloff) {
        // With both distances equal, a listener nearer than 1000 units hears no falloff.
        s->set_maxDistance(kFarDistance);
        s->set_minDistance(kFarDistance);
    } else {
        Engine::Vector2 distance = manager && manager->soundsConfig ? manager->soundsConfig->soundDistance
                                                                    : Engine::Vector2(1, 5);
        s->set_minDistance(distance.x);
        s->set_maxDistance(distance.y);
    }
    UpdateVolume();
}

void AudioSourceItem::Play() {
    Engine::AudioSource* s = _source.get();
    if (!s || !settings_) return;
    if (settings_->delay > 0) s->PlayDelayed(settings_->delay);
    else s->Play();
    // Duration applies to loops only and is counted from this call, delay included: a delay of 1 s
    // and a duration of 3 s leave about 2 s of sound. On an inactive object no stop is scheduled.
    if (settings_->loop && settings_->duration > 0 && gameObject()->activeInHierarchy())
        StartRoutine(StopAfter(settings_->duration));
}

Engine::Routine AudioSourceItem::StopAfter(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    Stop();
}

void AudioSourceItem::Stop(const StopSettings& settings) {
    // The fade needs an active object to run its routine; an inactive one is stopped directly,
    // without the fade.
    if (settings.fadeOut > 0 && gameObject()->activeInHierarchy()) StartRoutine(FadeOut_Process(settings.fadeOut));
    else StopSource();
}

void AudioSourceItem::Stop() { Stop(StopSettings(Id())); }

void AudioSourceItem::StopSource() {
    if (auto* s = _source.get()) s->Stop();
}

void AudioSourceItem::SetParent(Engine::Transform* parent) {
    Engine::Transform* t = transform();
    t->SetParent(parent, false);
    t->set_localPosition(Engine::Vector3(0, 0, 0));
}

void AudioSourceItem::SetZoneFactor(float value, float speed) {
    // The earlier move has to end first, or two routines would pull the factor towards different
    // targets.
    StopRoutine(setZF_Cor);
    setZF_Cor = {};
    // A speed of 0 or less would never arrive: the factor is set at once.
    if (speed <= 0 || !gameObject()->activeInHierarchy()) {
        _zoneFactor = value;
        UpdateVolume();
        return;
    }
    setZF_Cor = StartRoutine(SetZF_Process(value, speed));
}

Engine::Routine AudioSourceItem::SetZF_Process(float value, float speed) {
    while (_zoneFactor != value) {
        float step = speed * Engine::Time::deltaTime();
        float rest = value - _zoneFactor;
        // Landing exactly on the target is what ends the loop, which compares for equality. From 1
        // to 0.5 at speed 2 with 0.1 s frames, the step is 0.2 and the factor goes 0.8, 0.6, 0.5.
        _zoneFactor = std::fabs(rest) <= step ? value : _zoneFactor + (rest > 0 ? step : -step);
        UpdateVolume();
        co_await Engine::WaitForNextFrame{};
    }
}

Engine::Routine AudioSourceItem::FadeOut_Process(float time) {
    // The fade scales down from the volume at its start: from 0.8 over 0.4 s, after 0.1 s it is
    // 0.8 × 0.75 = 0.6. It rewrites _volume each frame, so a set_Volume call meanwhile does not
    // last.
    float start = _volume;
    float left = time;
    while (left > 0) {
        left -= Engine::Time::deltaTime();
        _volume = start * Engine::Mathf::Clamp01(left / time);
        UpdateVolume();
        co_await Engine::WaitForNextFrame{};
    }
    StopSource();
}

void AudioSourceItem::UpdateVolume() {
    // A configured 80 percent with a caller's volume of 0.5 and zone factor 1 gives 0.8 × 0.5 =
    // 0.4, or 0 while the sound switch is off.
    if (auto* s = _source.get()) s->set_volume(_zoneFactor * _baseVolume * (AudioManager::IsSoundOn() ? 1.0f : 0.0f) * _volume);
}

void AudioSourceItem::set_Volume(float value) {
    _volume = value;
    UpdateVolume();
}

bool AudioSourceItem::IsPlaying() const {
    auto* s = _source.get();
    return s && s->isPlaying();
}

float AudioSourceItem::Time() const {
    auto* s = _source.get();
    return s ? s->time() : 0.0f;
}

float AudioSourceItem::Pitch() const {
    auto* s = _source.get();
    return s ? s->pitch() : 1.0f;
}

void AudioSourceItem::set_Pitch(float value) {
    if (auto* s = _source.get()) s->set_pitch(value);
}

}  // namespace GameCore
