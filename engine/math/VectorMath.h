/*
 * Function templates that keep no state; SmoothDamp carries its velocity between calls in the
 * caller's variable. V also needs the usual operators, with a float factor on either side.
 */
#pragma once
// The length- and angle-based operations that Vector2, Vector3 and Vector4 share, written once
// over any of them (each needs magnitude(), sqrMagnitude(), Dot() and zero).
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::VectorMath {

template <class V>
V Normalized(const V& v) {
    float m = v.magnitude();
    return m > 1e-5f ? v / m : V::zero;
}

template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    V to = target - current;
    float sq = to.sqrMagnitude();
    // Returning target itself makes arrival exact. A negative delta fails the range test and moves
    // away from target: from 0 towards 10 with -1 gives -1.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sq) * maxDistanceDelta;
}

template <class V>
float Angle(const V& from, const V& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio slightly past 1, for which acos would return NaN.
    float d = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

template <class V>
V ClampMagnitude(const V& v, float maxLength) {
    float sq = v.sqrMagnitude();
    // The root is taken just for vectors that are too long: (6, 8, 0) with a limit of 5 becomes
    // (3, 4, 0).
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

template <class V>
V Reflect(const V& inDirection, const V& inNormal) {
    // inNormal must have length 1. (1, -1, 0) off (0, 1, 0) gives (1, 1, 0).
    return -2.0f * V::Dot(inNormal, inDirection) * inNormal + inDirection;
}

template <class V>
V SmoothDamp(const V& current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    // The lower bound keeps omega finite when smoothTime is 0 or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = ClampMagnitude(change, maxChange);
    // A shortened change pulls the working target closer, which limits the speed; the overshoot
    // test uses the real one in originalTo.
    target = current - change;
    V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;
    // Never overshoot: land on the target and stop.
    if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = V::zero;
    }
    return output;
}

}  // namespace Engine::VectorMath
