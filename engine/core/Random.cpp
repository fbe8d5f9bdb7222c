/*
 * Draws random numbers, directions and rotations from two kinds of source. The Random calls share
 * the current runtime's generator, so a seed repeats a sequence only while the order of calls
 * stays the same. Each SystemRandom owns its generator and leaves the shared one undisturbed.
 */
#include "engine/core/Random.h"

#include <climits>
#include <cmath>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
std::mt19937& Gen() {
    static std::mt19937 fallback(12345);
    auto* rt = Runtime::Current();
    return rt ? rt->randomEngine() : fallback;
}
float Unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Gen()); }
}  // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

float Random::Range(float a, float b) {
    if (b < a) std::swap(a, b);
    if (a == b) return a;
    return a + (b - a) * Unit();
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(Gen());
}

float Random::value() { return Unit(); }

Vector3 Random::onUnitSphere() {
    // Equal bands of z cover equal areas of a sphere, so a uniform z with a uniform angle favours
    // no region.
    float z = Range(-1.0f, 1.0f);
    float t = Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return Vector3(r * std::cos(t), r * std::sin(t), z);
}

// The cube root offsets volume growing with the cube of the radius; without it points would crowd
// the centre.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(Unit()); }

Vector2 Random::insideUnitCircle() {
    float t = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    float r = std::sqrt(Unit());
    return Vector2(r * std::cos(t), r * std::sin(t));
}

Quaternion Random::rotation() {
    return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

SystemRandom::SystemRandom() : gen_(std::random_device{}()) {}
int SystemRandom::Next() { return std::uniform_int_distribution<int>(0, INT_MAX - 1)(gen_); }
int SystemRandom::Next(int maxExclusive) { return maxExclusive <= 0 ? 0 : Next(0, maxExclusive); }
int SystemRandom::Next(int a, int b) {
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(gen_);
}
double SystemRandom::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

}  // namespace Engine
