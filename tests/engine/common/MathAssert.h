/*
 * Gives gtest readable text for the math types and compares Vector3 values within a tolerance. The
 * PrintTo overloads sit in the Engine namespace because gtest finds them by argument-dependent
 * lookup; NearWithin prints its failure message through them.
 */
#pragma once
// Readable failure output and tolerant comparisons of the math types, shared by the test programs.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Math.h"

namespace Engine {
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace Engine

namespace TestMath {
// The bound is inclusive and applies to each axis alone: with tol 0.5, a difference of (0.5, 0.5,
// 0.5) passes. A NaN difference fails.
inline ::testing::AssertionResult NearWithin(const Engine::Vector3& a, const Engine::Vector3& b, float tol) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b);
}
}  // namespace TestMath
