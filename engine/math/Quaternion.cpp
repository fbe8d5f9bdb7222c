/*
 * Converts between quaternions, Euler angles, angle-axis pairs and direction vectors, and blends
 * rotations. Angles come in and go out in degrees, while the trigonometry inside runs on half
 * angles in radians. The clamped Slerp and Lerp limit t and pass it to their unclamped forms, and
 * RotateTowards turns its step limit into such a t by way of Angle. LookRotation falls back on
 * FromToRotation, which in turn falls back on AngleAxis for opposite directions.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine {

namespace {
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Degrees into [0, 360).
float WrapDegrees(double a) {
    a = std::fmod(a, 360.0);
    if (a < 0.0) a += 360.0;
    float f = static_cast<float>(a);
    // The cast can round up to 360: an input of -1e-9 becomes 359.999999999, whose nearest float
    // is 360, so it is sent to 0 to keep the range half open.
    return f >= 360.0f ? 0.0f : f;
}

Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Added(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
}  // namespace

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return identity;
    return Scaled(*this, 1.0f / m);
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    double x = q.x, y = q.y, z = q.z, w = q.w;
    // Rotation matrix of q = qy * qx * qz; its row 1, column 2 is -sin(pitch).
    double m12 = 2.0 * (y * z - w * x);
    double pitch, yaw, roll;
    // Near a pitch of 90 degrees both atan2 arguments for yaw and for roll shrink towards zero and
    // the results turn to noise.
    if (std::fabs(m12) < 0.999999) {
        pitch = std::asin(-m12);
        yaw = std::atan2(2.0 * (x * z + w * y), 1.0 - 2.0 * (x * x + y * y));
        roll = std::atan2(2.0 * (x * y + w * z), 1.0 - 2.0 * (x * x + z * z));
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so put it all in yaw.
        pitch = m12 < 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        // At a pitch of 90 the result is yaw minus roll: Euler(90, 50, 20) reads back as about
        // (90, 30, 0), the same rotation.
        yaw = std::atan2(-2.0 * (x * z - w * y), 1.0 - 2.0 * (y * y + z * z));
        roll = 0.0;
    }
    return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Rounding can leave w just outside [-1, 1], where acos returns NaN.
    double w = q.w < -1.0f ? -1.0 : (q.w > 1.0f ? 1.0 : q.w);
    angle = static_cast<float>(2.0 * std::acos(w) * kRad2Deg);
    // This is the sine of the half angle, by which the axis is scaled inside a unit quaternion.
    double s = std::sqrt(1.0 - w * w);
    if (s < 1e-6) {
        // No rotation (or a full turn): any axis will do; keep it finite.
        axis = Vector3::right;
        return;
    }
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    Quaternion qx(static_cast<float>(std::sin(hx)), 0.0f, 0.0f, static_cast<float>(std::cos(hx)));
    Quaternion qy(0.0f, static_cast<float>(std::sin(hy)), 0.0f, static_cast<float>(std::cos(hy)));
    Quaternion qz(0.0f, 0.0f, static_cast<float>(std::sin(hz)), static_cast<float>(std::cos(hz)));
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 n = axis.normalized();
    // A zero axis gives no direction to turn about, so the result is no rotation.
    if (n == Vector3::zero) return identity;
    double h = angle * kDeg2Rad * 0.5;
    float s = static_cast<float>(std::sin(h));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(h))};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    Vector3 r = Vector3::Cross(upwards, f);
    // Up along forward: no roll to pick, turn the shortest way from Z.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    // The cross product's length is the sine of the angle between upwards and f, so it needs
    // normalizing. u then comes out at unit length by itself.
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Quaternion of the matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // The trace equals 4w² - 1. Each branch takes the root for a component known to be large
    // enough to divide by, and gets the others from sums or differences of mirrored elements. For
    // forward = -Z and up = Y the diagonal is (-1, 1, -1) and the trace -1, so the m11 branch runs
    // with s = 4 and gives (0, 1, 0, 0), half a turn about Y.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    Vector3 a = fromDirection.normalized(), b = toDirection.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity;
    // Has to be caught before the general formula, where both the cross product and 1 + d go to
    // zero for opposite vectors.
    if (d <= -1.0f + 1e-6f) {
        // Opposite: half a turn about the axis at right angles to a that is closest to up.
        Vector3 axis = Vector3::ProjectOnPlane(Vector3::up, a);
        // a is itself vertical, so nothing of up is left after the projection.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::ProjectOnPlane(Vector3::right, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, which stand in the ratio of sine to
    // cosine of the half angle; normalizing does the rest. At right angles both are 1, giving
    // 0.707 each: 90 degrees.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    Quaternion c(-q.x, -q.y, -q.z, q.w);
    // Dividing the conjugate by the squared length also inverts quaternions that are not of unit
    // length. A zero quaternion skips the division.
    return n > 0.0f ? Scaled(c, 1.0f / n) : c;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosTheta = Dot(a, b);
    Quaternion end = b;
    // q and -q are the same rotation, so flipping one end avoids the longer arc.
    if (cosTheta < 0.0f) {  // the short way round
        cosTheta = -cosTheta;
        end = Scaled(b, -1.0f);
    }
    // sin(theta) is close to zero here and the weights below would divide by it; a straight blend
    // is nearly the same over so small an arc.
    if (cosTheta > 0.9995f) return Added(Scaled(a, 1.0f - t), Scaled(end, t)).normalized();
    double theta = std::acos(cosTheta > 1.0f ? 1.0 : cosTheta);
    double s = std::sin(theta);
    // For rotations 90 degrees apart theta is 45 degrees, and t = 0.5 gives both weights as 0.541.
    float wa = static_cast<float>(std::sin((1.0 - t) * theta) / s);
    float wb = static_cast<float>(std::sin(t * theta) / s);
    return Added(Scaled(a, wa), Scaled(end, wb)).normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Same sign flip as in SlerpUnclamped. The blend follows the chord, so the turning speed
    // varies slightly with t.
    Quaternion end = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    return Added(Scaled(a, 1.0f - t), Scaled(end, t)).normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Arrive exactly, so that callers can compare with the target.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    // A step of 10 over an angle of 40 gives t = 0.25. A negative step gives a negative t and
    // turns away from the target.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as equal, and the cap keeps acos in its domain. The
    // cutoff below reads angles under about 0.16 degrees as 0, which RotateTowards takes as
    // arrived.
    float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

// Expands q * v * inverse(q) into two cross products, which holds for a unit q.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace Engine
