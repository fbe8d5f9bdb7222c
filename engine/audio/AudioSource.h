#pragma once
// A sound source on a scene object. It plays its clip (Play, PlayDelayed) and any number of
// one-shots at the object's position, which it follows. spatialBlend s mixes (1 - s) of the
// sound flat (unattenuated, centred) with s attenuated by distance and panned. Everything runs
// on the audio clock (real time; the time scale affects no sound). A source stops when it is
// disabled or its object leaves the active hierarchy, and Play on such a source does nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class AudioMixer;
class AudioWorld;
struct AudioVoice;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1 };

class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip() const { return clip_; }
    // A different clip stops the clip playing now (one-shots go on).
    void set_clip(std::shared_ptr<AudioClip> c);
    float volume() const { return volume_; }
    void set_volume(float v);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void set_pitch(float p);  // at least 0 (reverse playback is not supported)
    bool loop() const { return loop_; }
    void set_loop(bool l) { loop_ = l; }
    bool mute() const { return mute_; }
    void set_mute(bool m) { mute_ = m; }
    float spatialBlend() const { return spatialBlend_; }
    void set_spatialBlend(float s);  // clamped to [0, 1]
    float dopplerLevel() const { return dopplerLevel_; }
    void set_dopplerLevel(float d);  // clamped to [0, 5]
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void set_rolloffMode(AudioRolloffMode m);
    float minDistance() const { return minDistance_; }
    void set_minDistance(float d);  // at least 0
    float maxDistance() const { return maxDistance_; }
    void set_maxDistance(float d);  // at least 0; the distance model never uses less than minDistance
    int priority() const { return priority_; }
    void set_priority(int p);  // clamped to [0, 256]; 0 is the most important
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup() const { return group_; }
    void set_outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> g);
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool p) { playOnAwake_ = p; }

    // Starts the clip from the beginning (or from a time set while stopped).
    void Play();
    // Starts the clip after delay seconds of the audio clock; isPlaying is true meanwhile.
    void PlayDelayed(float delay);
    // Plays a clip once on top of whatever plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // Playing, waiting for a delayed start, or playing one-shots; false while paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void set_time(float t);

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioWorld;
    void StartMain(double delay);
    void Release(std::unique_ptr<AudioVoice>& v);
    void DetachFromWorld();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0;
    float dopplerLevel_ = 1;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    int priority_ = 128;
    std::shared_ptr<AudioMixerGroup> group_;
    std::shared_ptr<AudioMixer> groupMixer_;  // keeps the group's mixer alive
    bool playOnAwake_ = true;

    AudioWorld* world_ = nullptr;  // set while enabled on an active object
    std::unique_ptr<AudioVoice> main_;
    std::vector<std::unique_ptr<AudioVoice>> shots_;
    double pendingTime_ = 0;  // a time set while stopped: where the next Play starts
    bool paused_ = false;
    Vector3 lastPosition_;
    bool hasLastPosition_ = false;
};

}  // namespace Engine
