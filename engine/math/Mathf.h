/*
 * Collects scalar constants and static functions that keep no state of their own. Short ones are
 * defined inline, and several build on others, such as Lerp on Clamp01. The angle helpers work in
 * degrees, but the trigonometric wrappers pass straight to the standard library and use radians,
 * so callers convert with Deg2Rad and Rad2Deg. The wrappers add no domain checks, so the square
 * root of a negative number is NaN.
 */
#pragma once
// Scalar helpers with the engine's conventions: degrees, Sign(0) == 1, Round to even.
#include <cmath>
#include <initializer_list>
#include <limits>

namespace Engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float (a denormal), as in the engine we mirror.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    // Multiplies degrees to get radians: 180 * Deg2Rad is PI.
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;

    static float Abs(float f) { return std::fabs(f); }
    // The smallest int has no positive counterpart, so v must be above it.
    static int Abs(int v) { return v < 0 ? -v : v; }
    // If either argument is NaN the comparison is false and b is returned, so argument order
    // matters.
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Empty lists give 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    // Expects min <= max. NaN fails both tests and is returned unchanged.
    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // Clamping t keeps the result between a and b apart from rounding; LerpUnclamped extrapolates
    // instead.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float LerpAngle(float a, float b, float t);
    // 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Moves by at most maxDelta and lands exactly on target when it is within reach. A negative
    // maxDelta moves away from it.
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // t wrapped into [0, length]; 0 when length is 0.
    static float Repeat(float t, float length);
    // Runs up and down between 0 and length, repeating every 2 * length.
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);

    // Critically damped spring towards target; smoothTime is clamped to at least 0.0001.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // currentVelocity is read and written, so the caller must keep one variable per animated angle
    // between calls. It is in degrees per unit of deltaTime.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    // from and to are the output values at t = 0 and t = 1, not input edges as in the shader
    // function of that name.
    static float SmoothStep(float from, float to, float t);

    // NaN gives -1, because its comparison with 0 is false.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    // Change of base: Log(8, 2) is 3. Base 1 has logarithm 0 and would divide by zero.
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }
    // Takes radians: for 30 degrees pass 30 * Deg2Rad, which gives about 0.5.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    // y comes first. The signs of both arguments select the quadrant, and x may be 0.
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f);
    // Out-of-range values saturate to the int range; NaN gives 0.
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    // Inherits the tie rule of Round, so 2.5 gives 2.
    static int RoundToInt(float f);
    // True for 1, 2, 4, ...; false for 0 and negatives.
    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
};

}  // namespace Engine
