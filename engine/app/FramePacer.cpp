/*
 * Times frames from one Tick to the next; Wait sleeps towards a deadline counted from that Tick.
 */
#include "engine/app/FramePacer.h"

#include <thread>

namespace Engine {

void FramePacer::Reset() { last_ = std::chrono::steady_clock::now(); }

float FramePacer::Tick() {
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return dt;
}

void FramePacer::Wait(int fps) const {
    if (fps <= 0) return;
    // At 50 fps with 12 ms of work done, 8 ms are left to sleep.
    auto due = last_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(due);
}

}  // namespace Engine
