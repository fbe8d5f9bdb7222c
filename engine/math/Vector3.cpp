/*
 * Implements the Vector3 operations that are not inline. Simple ones go to the VectorMath helpers,
 * while projection, signed angles and spherical interpolation are worked out here. SlerpUnclamped
 * and RotateTowards both split their inputs into length and unit direction, change the two
 * separately and rejoin them, sharing TurnTowards for the direction.
 */
#include "engine/math/Vector3.h"

#include "engine/math/VectorMath.h"

namespace Engine {

namespace {
// Unit vector a turned by radians towards unit vector b, which lies angle radians away. When b is
// (nearly) opposite, any axis at right angles to a is as good as another.
Vector3 TurnTowards(const Vector3& a, const Vector3& b, float angle, float radians) {
    // Taking away b's part along a leaves the direction, at right angles to a, in which b lies.
    Vector3 perpendicular = b - a * Vector3::Dot(a, b);
    if (perpendicular.sqrMagnitude() < 1e-12f || angle > Mathf::PI - 1e-4f) {
        // The helper must not be nearly parallel to a, or the projection would leave almost
        // nothing to normalize.
        Vector3 helper = std::fabs(a.y) < 0.9f ? Vector3::up : Vector3::right;
        perpendicular = helper - a * Vector3::Dot(a, helper);
    }
    perpendicular = perpendicular.normalized();
    // a and perpendicular are unit length and at right angles, so the result is unit length too.
    // With radians equal to angle it lands on b.
    return a * std::cos(radians) + perpendicular * std::sin(radians);
}
}  // namespace

Vector3 Vector3::normalized() const { return VectorMath::Normalized(*this); }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return VectorMath::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return zero;
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives
    // 6 / 4 times the normal, (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    float sq = Dot(planeNormal, planeNormal);
    // Without a usable normal there is nothing to remove, whereas Project returns zero.
    if (sq < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sq);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) { return VectorMath::Angle(from, to); }

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The angle itself is unsigned; the sign tells whether the cross product points to the same
    // side as axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    return VectorMath::ClampMagnitude(v, maxLength);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return VectorMath::Reflect(inDirection, inNormal);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return VectorMath::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float la = a.magnitude(), lb = b.magnitude();
    // A near-zero vector has no direction to turn, so blend in a straight line.
    if (la < 1e-5f || lb < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 da = a / la, db = b / lb;
    // Rounding can push the dot product of unit vectors past 1, where acos gives NaN.
    float angle = std::acos(Mathf::Clamp(Dot(da, db), -1.0f, 1.0f));
    // Length blends linearly, apart from the turn: from 1 to 3 at t = 0.5 it is 2.
    float length = la + (lb - la) * t;
    if (angle < 1e-6f) return LerpUnclamped(da, db, t).normalized() * length;
    return TurnTowards(da, db, angle, angle * t) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float la = current.magnitude(), lb = target.magnitude();
    if (la < 1e-5f || lb < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 da = current / la, db = target / lb;
    float angle = std::acos(Mathf::Clamp(Dot(da, db), -1.0f, 1.0f));
    float length = Mathf::MoveTowards(la, lb, maxMagnitudeDelta);
    // Takes the target's direction itself, so a step that reaches it cannot overshoot.
    if (angle <= maxRadiansDelta || angle < 1e-6f) return db * length;
    // A negative delta turns away, but no further than the opposite direction.
    float radians = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
    // With the target 90 degrees away and a delta of -3, radians stops at about -1.57, which
    // points directly away from the target.
    return TurnTowards(da, db, angle, radians) * length;
}

}  // namespace Engine
