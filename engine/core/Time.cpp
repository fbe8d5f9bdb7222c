/*
 * Reads and writes the current runtime's TimeState, so values change with the runtime.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Without a runtime, a static default state answers instead, and setters write to it.
TimeState& T() {
    static TimeState none;
    auto* rt = Runtime::Current();
    return rt ? rt->time() : none;
}
}  // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
// Zero and negative steps are ignored, keeping the old value.
void Time::set_fixedDeltaTime(float v) {
    if (v > 0) T().fixedDeltaTime = v;
}
float Time::time() { return static_cast<float>(timeAsDouble()); }
// Inside a fixed step the game sees the fixed clock, so time() follows it too.
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() {
    auto* rt = Runtime::Current();
    return rt ? static_cast<float>(rt->realClock().Seconds()) : 0.0f;
}
float Time::timeScale() { return T().timeScale; }
// Negative scales become 0, which is a pause.
void Time::set_timeScale(float v) { T().timeScale = v < 0 ? 0 : v; }
long long Time::frameCount() { return T().frameCount; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }

}  // namespace Engine
