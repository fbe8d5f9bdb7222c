#pragma once
// Rotation as a unit quaternion. Left-handed, degrees; Euler angles apply Z, then X, then Y.
#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    // Default is the identity (a zero quaternion is not a rotation).
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // Each angle read back in [0, 360).
    Vector3 eulerAngles() const;
    // Unit length; the identity when the length is (nearly) zero.
    Quaternion normalized() const;
    // Angle in degrees in [0, 360]; for the identity the axis is Vector3::right.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // q = qy * qx * qz: roll about Z first, then pitch about X (positive pitches down), then yaw about Y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Z along forward, Y as close to up as possible; identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // lhs * rhs applies rhs first, then lhs.
    friend constexpr Quaternion operator*(const Quaternion& l, const Quaternion& r) {
        return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
                l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
    }
    friend Vector3 operator*(const Quaternion& q, const Vector3& v);
    Quaternion& operator*=(const Quaternion& r) { return *this = *this * r; }

    // Same rotation within float noise (dot above 1 - 1e-6); q and -q compare different.
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 0.999999f; }
    friend constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace Engine
