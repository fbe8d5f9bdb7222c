/*
 * Mirrors Vector2 with int components, so arithmetic and equality are exact as long as results fit
 * an int. Conversion to Vector2 is implicit, but the way back goes through FloorToInt, CeilToInt
 * or RoundToInt, which makes the caller choose the rounding. Lengths are the exception to integer
 * results: magnitude and Distance return float.
 */
#pragma once
// 2D integer vector (grid cells, pixel sizes).
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct Vector2Int {
    int x = 0, y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Lets a Vector2Int be passed where a Vector2 is expected. Components beyond 2^24 (16777216)
    // may be rounded, as float cannot hold every larger integer.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr int& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Vector2Int index out of range");
        }
    }
    // Shares the range check above and returns a copy, so a const vector cannot be changed through
    // it.
    constexpr int operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

    // The squares are summed as int before the cast, so the sum has to fit one; components up to
    // 32767 in size do.
    float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }
    constexpr int sqrMagnitude() const { return x * x + y * y; }

    static const Vector2Int zero, one, up, down, left, right;

    // (4, 5) and (1, 1) differ by (3, 4), which gives 5.
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).magnitude(); }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2Int FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
    // A float factor converts to int on the way in, so (4, 6) * 0.5f gives (0, 0). Convert to
    // Vector2 first to scale by a fraction.
    friend constexpr Vector2Int operator*(const Vector2Int& a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return {a.x * d, a.y * d}; }
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b) { return !(a == b); }
};

// Defined after the class because its type is incomplete until the closing brace.
inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace Engine
