#pragma once
// The controller's own one-shot sounds (jumps, landings): each clip plays on a temporary
// object named "AudioClip: " plus the clip's name, destroyed when the clip has ended. These
// sounds bypass the game's audio service.
#include <memory>

#include "GameCore/Statics/GameStatics.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Amble {

class Audio {
    friend struct ::GameCore::GameStatics;

public:
    // Where every sound of this class goes; none: the default output.
    static std::shared_ptr<Engine::AudioMixerGroup>& OutputAudioMixerGroup() { return outputAudioMixerGroup_; }
    // The output buffer's length in seconds (0 without an audio device).
    static float DSPBufferDuration();

    // A flat sound; none when the clip is none.
    static Engine::AudioSource* Play(const std::shared_ptr<Engine::AudioClip>& clip);
    static Engine::AudioSource* Play(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    static Engine::AudioSource* Play(const std::shared_ptr<Engine::AudioClip>& clip, float volume, float pitch);

    // A positional sound following a node; a range above 0 sets a linear fall-off to it.
    static Engine::AudioSource* Play3D(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Transform* parent);
    static Engine::AudioSource* Play3D(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Transform* parent,
                                       float volume);
    static Engine::AudioSource* Play3D(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Transform* parent,
                                       float volume, float pitch);
    static Engine::AudioSource* Play3D(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Transform* parent,
                                       float volume, float pitch, float range);

    // A positional sound at a fixed point.
    static Engine::AudioSource* Play3D(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position);
    static Engine::AudioSource* Play3D(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                                       float volume);
    static Engine::AudioSource* Play3D(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                                       float volume, float pitch);
    static Engine::AudioSource* Play3D(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                                       float volume, float pitch, float range);

private:
    struct Request {
        Engine::Transform* parent = nullptr;
        const Engine::Vector3* position = nullptr;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool hasPitch = false;
        float range = 0.0f;
    };
    static Engine::AudioSource* Start(const std::shared_ptr<Engine::AudioClip>& clip, const Request& r);

    static inline std::shared_ptr<Engine::AudioMixerGroup> outputAudioMixerGroup_;
};

}  // namespace Amble
