#pragma once
// The frame clock as the game reads it (static front over the current runtime).
namespace Engine {

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedTime = 0;
    long long frameCount = 0;
    bool inFixedStep = false;
    float frameDeltaTime = 0;  // deltaTime outside the fixed step
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float v);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void set_timeScale(float v);
    static long long frameCount();
    static float fixedTime();
    static float maximumDeltaTime();
};

}  // namespace Engine
