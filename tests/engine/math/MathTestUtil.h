/*
 * Gives the math tests comparisons that allow for rounding and, on failure, print the values
 * concerned. Vectors are compared by components, rotations by the angle between them.
 */
#pragma once
// Readable failure output and tolerant comparisons for the math types.
#include <gtest/gtest.h>

#include <ostream>

#include "../common/MathAssert.h"
#include "engine/math/Math.h"

namespace MathTest {
using namespace Engine;

inline ::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    return TestMath::NearWithin(a, b, tol);
}
// Both sides widen with z = 0, so z adds no difference.
inline ::testing::AssertionResult Near(const Vector2& a, const Vector2& b, float tol = 1e-5f) {
    return Near(Vector3(a), Vector3(b), tol);
}
inline ::testing::AssertionResult Near(const Color& a, const Color& b, float tol = 1e-5f) {
    // The tolerance holds per channel, and a NaN channel fails because its comparison is false.
    if (std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
        std::fabs(a.a - b.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b);
}
// Same rotation (q and -q included), within tolDegrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float tolDegrees = 0.01f) {
    // The limit is in degrees, and a NaN angle counts as a failure.
    float angle = Quaternion::Angle(a, b);
    if (angle <= tolDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b)
                                         << " differ by " << angle << " degrees";
}
}  // namespace MathTest
