/*
 * Holds the Vector2 operations that are not inline, most of which go straight to the VectorMath
 * helpers that Vector3 uses too. Distance, Lerp and SignedAngle are instead put together here from
 * other Vector2 members.
 */
#include "engine/math/Vector2.h"

#include "engine/math/VectorMath.h"

namespace Engine {

Vector2 Vector2::normalized() const { return VectorMath::Normalized(*this); }

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

// Clamping t keeps the result between a and b; LerpUnclamped skips that.
Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return VectorMath::MoveTowards(current, target, maxDistanceDelta);
}

float Vector2::Angle(const Vector2& from, const Vector2& to) { return VectorMath::Angle(from, to); }

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving +90, and
    // swapping the two gives -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    return VectorMath::ClampMagnitude(v, maxLength);
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    return VectorMath::Reflect(inDirection, inNormal);
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return VectorMath::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Engine
