#pragma once
// The engine's shared random generator (seedable) and a separate generator type for code
// that keeps its own, in the manner of the runtime's System.Random.
#include <cstdint>
#include <random>

#include "engine/math/Math.h"

namespace Engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Inclusive of both ends.
    static float Range(float minInclusive, float maxInclusive);
    // Max exclusive; returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();
};

class SystemRandom {
public:
    SystemRandom();
    explicit SystemRandom(uint32_t seed) : gen_(seed) {}
    int Next();                     // [0, INT_MAX)
    int Next(int maxExclusive);     // [0, max)
    int Next(int minInclusive, int maxExclusive);
    double NextDouble();            // [0, 1)

private:
    std::mt19937 gen_;
};

}  // namespace Engine
