#pragma once
// Measures frame times on the steady clock and sleeps to hold a frame-rate cap.
#include <chrono>

namespace Engine {

class FramePacer {
public:
    FramePacer() { Reset(); }
    // Starts over (after a pause, so the next frame does not count the pause).
    void Reset();
    // Seconds since the last call (or Reset).
    float Tick();
    // Sleeps until 1/fps after the last Tick; fps <= 0 returns at once.
    void Wait(int fps) const;

private:
    std::chrono::steady_clock::time_point last_;
};

}  // namespace Engine
