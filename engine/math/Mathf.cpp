/*
 * Implements the scalar helpers that need more than a line. The angle functions use Repeat to find
 * the shortest turn, and those that move or damp then hand over to their linear counterparts.
 * Integer conversions round as floats first and then saturate. The one value carried between calls
 * is the velocity that SmoothDamp updates in the caller's variable.
 */
#include "engine/math/Mathf.h"

#include <climits>

namespace Engine {

namespace {
// Float to int without undefined behaviour for NaN or out-of-range values.
int SaturatingInt(float f) {
    if (std::isnan(f)) return 0;
    // 2147483648 is exact as a float while INT_MAX is not, hence >=. The lower limit is itself a
    // valid int, hence the strict comparison below.
    if (f >= 2147483648.0f) return INT_MAX;
    if (f < -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}
}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    // A later NaN is skipped because the comparison is false, but a NaN in first place stays.
    for (float v : values) m = v < m ? v : m;
    return m;
}
int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v < m ? v : m;
    return m;
}
float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
}
int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v > m ? v : m;
    return m;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference of -340 wraps to 20, so the halfway result is 360; the result
    // is not wrapped again.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Also works for a descending range: from 10 to 0, the value 2.5 gives 0.75.
    if (a != b) return Clamp01((value - a) / (b - a));
    return 0.0f;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns target as given instead of current + delta: from 350 to 10 with a step of 30 the
    // result is 10, not 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    // A zero length would give NaN (0/0); nothing sensible repeats over nothing.
    if (length == 0.0f) return 0.0f;
    // Floor makes negative input wrap upwards: -30 over 360 gives 330. The clamp absorbs rounding
    // errors at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the second half of the doubled period back: with length 3, t = 4 gives 2.
    return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude. The Epsilon term keeps it above zero, so 0
    // and 0 compare as equal.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling exp: x = 1 gives about 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // Kept because target is shifted below to match the limited distance, while the overshoot test
    // needs the real one.
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot: land on the target and stop.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;  // (output - originalTo) / deltaTime, without 0/0 at deltaTime 0
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Moves target to the nearest equivalent angle, so 350 towards 10 heads for 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve has zero slope at both ends: t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Round(float f) {
    float r = std::round(f);  // halves away from zero
    // An exact half that rounded to an odd number steps back towards zero: 2.5 goes to 3, then 2,
    // while -3.5 stays at -4.
    if (std::fabs(f - std::trunc(f)) == 0.5f && std::fmod(r, 2.0f) != 0.0f) r -= std::copysign(1.0f, f);
    return r;
}

int Mathf::FloorToInt(float f) { return SaturatingInt(std::floor(f)); }
int Mathf::CeilToInt(float f) { return SaturatingInt(std::ceil(f)); }
int Mathf::RoundToInt(float f) { return SaturatingInt(Round(f)); }

}  // namespace Engine
