#pragma once
// One clip playing on a source: its clip or a one-shot. Internal to the audio module.
#include <memory>

namespace Engine {

class AudioClip;

struct AudioVoice {
    enum class State { Delayed, Playing };
    enum class Backend { None, Playing, Paused };  // what the device was last told

    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    bool oneShot = false;
    State state = State::Playing;
    double startAt = 0;   // audio clock of a delayed start
    double position = 0;  // seconds into the clip
    double lastTick = 0;  // audio clock of the last advance
    // Device sources: the flat part and the attenuated, panned part (0 when silent).
    unsigned flat = 0;
    unsigned spatial = 0;
    Backend backend = Backend::None;
};

}  // namespace Engine
