#pragma once
// The ears of the scene: sources are panned and attenuated relative to the first enabled
// listener's pose. pause and volume are global (they act on the current runtime's audio module):
// while paused the audio clock stands still and nothing is heard.
#include "engine/core/Component.h"

namespace Engine {

class AudioWorld;

class AudioListener final : public Behaviour {
public:
    static bool pause();
    static void set_pause(bool p);
    static float volume();
    static void set_volume(float v);  // at least 0

    void OnEnable() override;
    void OnDisable() override;
    ~AudioListener() override;

private:
    friend class AudioWorld;
    AudioWorld* world_ = nullptr;  // set while registered
};

}  // namespace Engine
