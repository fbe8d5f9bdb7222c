/*
 * Holds three floats and the arithmetic on them as a plain value type with no shared state.
 * Per-component work is constexpr and written in the struct, while most operations that need
 * roots, angles or clamping are just declared here. Some members lean on others: Normalize()
 * stores the result of normalized(), the compound operators go through the binary ones, and
 * reading by index reuses the writing form.
 */
#pragma once
// 3D vector. Left-handed, Y up, Z forward, X right.
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Implicit both ways, as the game expects: z is 0 / dropped.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    // A round trip through Vector2 loses depth: (1, 2, 3) comes back as (1, 2, 0).
    constexpr operator Vector2() const { return {x, y}; }

    // Returns a reference, so v[1] = 5 writes y. A bad index throws at run time and fails to
    // compile in a constant expression.
    constexpr float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Vector3 index out of range");
        }
    }
    // The cast lets this share the switch above. The component is just read and returned by value,
    // so a const vector can't be changed through it.
    constexpr float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root, so compare it with a squared limit: (3, 4, 0) gives 25 for a length
    // of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero below length 1e-5.
    Vector3 normalized() const;
    // A vector too short for normalized() becomes zero in place; it does not keep its old value.
    void Normalize() { *this = normalized(); }

    // The struct is still incomplete at this point, so these can't be constexpr here. The
    // definitions after the struct add that.
    static const Vector3 zero, one, up, down, left, right, forward, back;

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Operand order matters: right x up gives (0, 0, 1), which is forward, and swapping the two
    // negates the result. Parallel inputs give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // A t outside 0 to 1 extrapolates: from x = 0 to x = 10, t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle signed by the side of axis the rotation from -> to turns around.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Picks per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1,
    // 2, 0).
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    // deltaTime is passed in: the math module has no clock. Pass Mathf::Infinity for no speed limit.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Direction turns along the arc, length interpolates; linear when either is shorter than 1e-5.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Turns current towards target by at most maxRadiansDelta, length moves by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);

    // As friends, these operators accept an implicit conversion on either side, so a Vector3Int
    // can be added to a Vector3 in both orders.
    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    // There is no check for d = 0, which yields infinities or NaN; callers test the divisor first,
    // as VectorMath::Normalized does.
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    // Exact comparison with no tolerance, so results that differ by rounding are unequal. For
    // nearness, test the sqrMagnitude() of the difference.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

}  // namespace Engine
