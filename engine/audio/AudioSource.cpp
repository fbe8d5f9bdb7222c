/*
 * Plays clips by creating voices and attaching them to an AudioWorld, whose clock supplies their
 * start times. A source has at most one main voice, replaced on every Play, and a list of one-shot
 * voices that overlap freely. The source owns the voices while the world is handed references to
 * them, so each must be released from the world before it is destroyed. Setters keep values in
 * range, and reading fields runs through the same setters.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(AudioSource, "Engine.AudioSource")
    .Base("Engine.Behaviour")
    .Op("Play", &AudioSource::Play)
    .Op("PlayDelayed", &AudioSource::PlayDelayed)
    .Op("Stop", &AudioSource::Stop)
    .Op("Pause", &AudioSource::Pause)
    .Op("UnPause", &AudioSource::UnPause);

namespace {
// Lets a setter pass its current value as the fallback, so a NaN or infinite argument leaves the
// property as it was.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

double Now(const AudioWorld* w) { return w ? w->dspTime() : 0.0; }
}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() { DetachFromWorld(); }

void AudioSource::set_clip(std::shared_ptr<AudioClip> c) {
    // Setting the same clip again must not interrupt playback. A different clip stops the main
    // voice and forgets any stored start position, while one-shots play on.
    if (c == clip_) return;
    clip_ = std::move(c);
    Release(main_);
    pendingTime_ = 0;
}

void AudioSource::set_volume(float v) { volume_ = std::clamp(Finite(v, volume_), 0.0f, 1.0f); }
void AudioSource::set_pitch(float p) { pitch_ = std::max(Finite(p, pitch_), 0.0f); }
void AudioSource::set_spatialBlend(float s) { spatialBlend_ = std::clamp(Finite(s, spatialBlend_), 0.0f, 1.0f); }
void AudioSource::set_dopplerLevel(float d) { dopplerLevel_ = std::clamp(Finite(d, dopplerLevel_), 0.0f, 5.0f); }
void AudioSource::set_minDistance(float d) { minDistance_ = std::max(Finite(d, minDistance_), 0.0f); }
void AudioSource::set_maxDistance(float d) { maxDistance_ = std::max(Finite(d, maxDistance_), 0.0f); }
void AudioSource::set_priority(int p) { priority_ = std::clamp(p, 0, 256); }

void AudioSource::set_rolloffMode(AudioRolloffMode m) {
    if (m != AudioRolloffMode::Logarithmic && m != AudioRolloffMode::Linear) {
        Debug::LogError("AudioSource '" + name() + "': unknown rolloff mode " + std::to_string(static_cast<int>(m)) +
                        ", logarithmic is used");
        m = AudioRolloffMode::Logarithmic;
    }
    rolloffMode_ = m;
}

void AudioSource::set_outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> g) {
    group_ = std::move(g);
    // A group refers to its mixer weakly, and its parents are owned by that mixer. Holding the
    // mixer here keeps the chain that the gain is computed from alive while the source is routed
    // to it.
    groupMixer_ = group_ ? group_->audioMixer() : nullptr;
}

// The world is told first, while the voice still exists; resetting first would leave it with a
// reference to freed memory.
void AudioSource::Release(std::unique_ptr<AudioVoice>& v) {
    if (!v) return;
    if (world_) world_->ReleaseVoice(*v);
    v.reset();
}

// Starts the main voice from the beginning or from a position set while idle. Play on a source
// that is already playing restarts it, and also lifts a pause.
void AudioSource::StartMain(double delay) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource '" + name() + "': cannot play a disabled audio source");
        return;
    }
    if (!clip_) return;
    // Played by a sibling's Awake before this source's own OnEnable: join the world now.
    if (!world_)
        if (auto* w = AudioWorld::Current()) w->Register(this);
    Release(main_);
    paused_ = false;
    double now = Now(world_);
    auto v = std::make_unique<AudioVoice>();
    v->clip = clip_;
    // The stored position is used once: after set_time(3) the next Play starts at 3 seconds, and
    // the one after that at 0.
    v->position = std::min(pendingTime_, clip_->lengthSeconds());
    pendingTime_ = 0;
    v->lastTick = now;
    // A zero or negative delay starts at once. Otherwise the start is a point on the audio clock:
    // at 10 seconds, a delay of 0.5 gives 10.5.
    if (delay > 0) {
        v->state = AudioVoice::State::Delayed;
        v->startAt = now + delay;
    }
    // The voice lives on the heap, so its address stays the same when ownership moves to main_ on
    // the next line.
    if (world_) world_->AttachVoice(*v);
    main_ = std::move(v);
}

void AudioSource::Play() { StartMain(0); }

void AudioSource::PlayDelayed(float delay) { StartMain(std::isfinite(delay) ? delay : 0.0); }

// Adds a voice beside whatever is playing and leaves main_ and the paused flag alone. The clip
// need not be the source's own.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource '" + name() + "': cannot play a disabled audio source");
        return;
    }
    if (!c) {
        Debug::LogWarning("AudioSource '" + name() + "': PlayOneShot was called without a clip");
        return;
    }
    if (!world_)
        if (auto* w = AudioWorld::Current()) w->Register(this);
    auto v = std::make_unique<AudioVoice>();
    v->clip = std::move(c);
    v->oneShot = true;
    // A scale that is not finite counts as 1 and a negative one as 0; there is no upper limit.
    v->volumeScale = std::max(Finite(volumeScale, 1.0f), 0.0f);
    v->lastTick = Now(world_);
    if (world_) world_->AttachVoice(*v);
    shots_.push_back(std::move(v));
}

void AudioSource::Stop() {
    Release(main_);
    for (auto& s : shots_) Release(s);
    shots_.clear();
    paused_ = false;
    pendingTime_ = 0;
}

void AudioSource::Pause() {
    // An idle source ignores the call, so a pause cannot carry over into a later one-shot, which
    // does not clear the flag.
    if (main_ || !shots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

// A voice still waiting for its delay counts as playing, because main_ is set from the moment of
// the call.
bool AudioSource::isPlaying() const { return !paused_ && (main_ || !shots_.empty()); }

float AudioSource::time() const { return static_cast<float>(main_ ? main_->position : pendingTime_); }

// Limits the position to the clip, so 5 on a 2-second clip gives 2, and a value that is not finite
// gives 0. With no main voice the position is kept for the next Play.
void AudioSource::set_time(float t) {
    double length = clip_ ? clip_->lengthSeconds() : 0.0;
    double v = std::isfinite(t) ? std::clamp(static_cast<double>(t), 0.0, length) : 0.0;
    if (main_) {
        main_->position = v;
        if (world_) world_->SeekVoice(*main_);
    } else {
        pendingTime_ = v;
    }
}

void AudioSource::Fields(FieldVisitor& f) {
    Behaviour::Fields(f);
    // The clip and group are visited through copies. Reading into clip_ directly would make
    // set_clip see no change and leave the old clip's voice playing.
    std::shared_ptr<AudioClip> c = clip_;
    f("clip", c);
    f("volume", volume_);
    f("pitch", pitch_);
    f("loop", loop_);
    f("mute", mute_);
    f("spatialBlend", spatialBlend_);
    f("dopplerLevel", dopplerLevel_);
    int rolloff = static_cast<int>(rolloffMode_);
    f("rolloffMode", rolloff);
    f("minDistance", minDistance_);
    f("maxDistance", maxDistance_);
    f("priority", priority_);
    std::shared_ptr<AudioMixerGroup> g = group_;
    f("outputAudioMixerGroup", g);
    f("playOnAwake", playOnAwake_);
    if (f.IsReading()) {
        // The visitor writes numbers straight into the members, so they pass through their setters
        // again to apply the limits; a volume of 3 in a document becomes 1.
        set_clip(c);
        set_volume(volume_);
        set_pitch(pitch_);
        set_spatialBlend(spatialBlend_);
        set_dopplerLevel(dopplerLevel_);
        set_rolloffMode(static_cast<AudioRolloffMode>(rolloff));
        set_minDistance(minDistance_);
        set_maxDistance(maxDistance_);
        set_priority(priority_);
        set_outputAudioMixerGroup(g);
    }
}

// Registration comes before Play so that the voice has a world to attach to. If a sibling already
// started this source, playOnAwake restarts it.
void AudioSource::OnEnable() {
    if (auto* w = AudioWorld::Current()) w->Register(this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Stop is needed as well as detaching, since DetachFromWorld returns early without a world and
    // would then leave voices, the pause flag and the stored position behind.
    Stop();
    DetachFromWorld();
}

// Voices go before the registration, because Release needs world_ to hand them back.
void AudioSource::DetachFromWorld() {
    if (!world_) return;
    Release(main_);
    for (auto& s : shots_) Release(s);
    shots_.clear();
    world_->Unregister(this);
}

}  // namespace Engine
