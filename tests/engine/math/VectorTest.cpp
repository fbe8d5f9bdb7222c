/*
 * Fixes the behaviour of the float and integer vectors, above all where a direction is missing or
 * a limit is reached. Vectors shorter than 1e-5 count as having no direction, which decides how
 * normalizing and spherical interpolation treat them. Exact equality is used where the arithmetic
 * has no rounding, and a tolerance where roots, trigonometry or damping come in. The damping
 * numbers are those of the scalar function, so a change to that formula has to be made in both
 * places.
 */
#include <cmath>
#include <stdexcept>

#include "MathTestUtil.h"

using namespace Engine;
using MathTest::Near;

namespace {

TEST(Vector3, NormalizedIsZeroBelowLength1e5) {
    struct {
        Vector3 in, out;
    } cases[] = {
        {{1e-6f, 0, 0}, Vector3::zero},
        {{0, 9e-6f, 0}, Vector3::zero},
        {{5e-6f, 5e-6f, 5e-6f}, Vector3::zero},  // length 8.7e-6
        {{2e-5f, 0, 0}, Vector3::right},
        {{3, 4, 0}, {0.6f, 0.8f, 0}},
        {Vector3::zero, Vector3::zero},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(c.in.normalized(), c.out)) << ::testing::PrintToString(c.in);
        // The in-place form works on a copy, so the const case stays intact, and must agree with
        // the form that returns a value.
        Vector3 v = c.in;
        v.Normalize();
        EXPECT_TRUE(Near(v, c.out));
    }
    EXPECT_EQ(Vector2(0, 9e-6f).normalized(), Vector2::zero);
    EXPECT_TRUE(Near(Vector2(0, 2e-5f).normalized(), Vector2::up));
    EXPECT_EQ(Vector4(9e-6f, 0, 0, 0).normalized(), Vector4::zero);
    // In four dimensions w counts towards the length like the other components.
    EXPECT_EQ(Vector4(0, 0, 0, 2).normalized(), Vector4(0, 0, 0, 1));
}

TEST(Vector3, AxesAreLeftHanded) {
    // The sign of an angle follows from this product: forward cross right is up, along the axis
    // given below, so that turn is positive. Forward cross left is down, hence -90.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::forward, Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::back, -Vector3::forward);
    // Turning from forward to right, seen from above, is a positive turn about up.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90);
}

TEST(Vector3, MoveTowardsStopsAtTarget) {
    struct {
        Vector3 from, to;
        // A step is measured along the line to the target: (0, 6, 8) is 10 away, so 5 goes halfway
        // to (0, 3, 4). When both points are the same there is no line, and the point must come
        // back without a division by zero.
        float delta;
        Vector3 expected;
    } cases[] = {
        {Vector3::zero, {10, 0, 0}, 3, {3, 0, 0}},
        {Vector3::zero, {3, 4, 0}, 10, {3, 4, 0}},
        {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},
        {Vector3::zero, {0, 0, 10}, -2, {0, 0, -2}},  // negative moves away
        {{0, 0, 0}, {0, 6, 8}, 5, {0, 3, 4}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(Vector3::MoveTowards(c.from, c.to, c.delta), c.expected));
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, {0, 10}, 4), {0, 4}));
    // The distance is sqrt(4) = 2, so a step of 5 lands exactly on the target.
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, Vector4::one, 5), Vector4::one);
}

TEST(Vector3, SmoothDampMatchesTheScalarFormulaAlongAnAxis) {
    // The velocity is read and rewritten by each call, so it is set again before each new case.
    Vector3 v = Vector3::zero;
    Vector3 out = Vector3::SmoothDamp(Vector3::zero, {10, 0, 0}, v, 1, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(Near(out, {0.1726341f, 0, 0}));
    EXPECT_TRUE(Near(v, {3.2757886f, 0, 0}, 1e-4f));

    // The speed limit caps the length of the change, not each component.
    v = Vector3::zero;
    // The change has length 10 and the limit is 2 * 1 = 2, so the vector shrinks to a fifth and
    // keeps its direction. Capping each component would give (0, 2, 2) and bend the path.
    out = Vector3::SmoothDamp(Vector3::zero, {0, 6, 8}, v, 1, 2, 0.1f);
    EXPECT_TRUE(Near(out, Vector3(0, 0.6f, 0.8f) * 0.0345268f));

    // Smooth time 0 counts as 0.0001: arrives without NaN.
    v = Vector3::zero;
    out = Vector3::SmoothDamp(Vector3::zero, {0, 0, 10}, v, 0, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(Near(out, {0, 0, 10}, 1e-4f));
    EXPECT_TRUE(std::isfinite(v.z));

    // Overshoot lands on the target with zero velocity.
    v = {100, 0, 0};
    // Only 0.01 is left while the speed is 100, so a plain step would pass the target.
    out = Vector3::SmoothDamp({9.99f, 0, 0}, {10, 0, 0}, v, 1, Mathf::Infinity, 0.1f);
    EXPECT_EQ(out, Vector3(10, 0, 0));
    EXPECT_EQ(v, Vector3::zero);

    Vector2 v2 = Vector2::zero;
    EXPECT_TRUE(Near(Vector2::SmoothDamp(Vector2::zero, {0, 10}, v2, 1, Mathf::Infinity, 0.1f), {0, 0.1726341f}));
}

TEST(Vector3, SlerpUnclampedOfTinyVectorsIsLinear) {
    struct {
        // One end in each row is shorter than 1e-5, so there is no angle to turn through and the
        // result must equal the straight blend. The last row has t = 1.5, which tells the clamped
        // pair from the unclamped one.
        Vector3 a, b;
        float t;
    } cases[] = {
        {{1e-6f, 0, 0}, {0, 2e-6f, 0}, 0.5f},
        {{1e-6f, 0, 0}, {0, 2, 0}, 0.5f},
        {{0, 0, 3}, Vector3::zero, 0.25f},
        {{9e-6f, 0, 0}, {0, 0, 4}, 1.5f},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Vector3::SlerpUnclamped(c.a, c.b, c.t), Vector3::LerpUnclamped(c.a, c.b, c.t)));
        EXPECT_TRUE(Near(Vector3::Slerp(c.a, c.b, c.t), Vector3::Lerp(c.a, c.b, c.t)));
    }
}

TEST(Vector3, SlerpTurnsDirectionAndInterpolatesLength) {
    float h = std::sqrt(0.5f);
    struct {
        Vector3 a, b;
        float t;
        // Direction and length are blended separately: lengths 2 and 4 give 3 at the halfway
        // point, on a direction turned by 45 degrees. A third of a quarter turn is 30 degrees,
        // hence cos(PI / 6) and 0.5.
        Vector3 expected;
    } cases[] = {
        {Vector3::right * 2, Vector3::forward * 4, 0.5f, Vector3(h, 0, h) * 3},
        {Vector3::right, Vector3::forward, 0, Vector3::right},
        {Vector3::right, Vector3::forward, 1, Vector3::forward},
        {Vector3::right, Vector3::up, 1.0f / 3.0f, {std::cos(Mathf::PI / 6), 0.5f, 0}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(Vector3::Slerp(c.a, c.b, c.t), c.expected, 1e-4f));
    // Clamped versus unclamped: t = 2 over a quarter turn goes on to the opposite side.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward, 2), Vector3::forward));
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::right, Vector3::forward, 2), Vector3::left, 1e-4f));
    // Opposite vectors still give a unit vector halfway, at right angles to both.
    Vector3 mid = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    // Many directions are at right angles to both ends, so only the length and the angle are
    // checked, not one particular vector.
    EXPECT_NEAR(mid.magnitude(), 1, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(mid, Vector3::forward), 0, 1e-5f);
}

TEST(Vector3, RotateTowardsLimitsAngleAndLength) {
    float h = std::sqrt(0.5f);
    struct {
        Vector3 current, target;
        // Two separate limits: how far the direction may turn, and how much the length may change.
        // Turning to a target of length 3 with a length limit of 1 ends at length 2. When turning
        // away, only 90 degrees remain before the direction opposite the target, so -PI stops at
        // the same place as -PI / 2.
        float radians, magnitude;
        Vector3 expected;
    } cases[] = {
        {Vector3::forward, Vector3::right, Mathf::PI / 4, 0, {h, 0, h}},
        {Vector3::forward, Vector3::right * 3, Mathf::PI, 1, {2, 0, 0}},       // angle reached, length limited
        {Vector3::forward, Vector3::right, Mathf::PI / 2, 0, Vector3::right},
        {Vector3::forward, Vector3::right, -Mathf::PI / 2, 0, Vector3::left},  // negative turns away
        {Vector3::forward, Vector3::right, -Mathf::PI, 0, Vector3::left},      // ... but not past opposite
        {Vector3::zero, {0, 0, 5}, 0.1f, 2, {0, 0, 2}},                        // zero: moves linearly
        {Vector3::forward * 2, Vector3::forward * 5, 0.1f, 1, Vector3::forward * 3},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Vector3::RotateTowards(c.current, c.target, c.radians, c.magnitude), c.expected, 1e-5f))
            << ::testing::PrintToString(c.current) << " -> " << ::testing::PrintToString(c.target);
}

TEST(Vector3, AnglesProjectionsAndReflection) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::right), 90);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180, 1e-4f);
    // A zero vector has no direction, so the angle is defined as 0 and the division by its length
    // is avoided.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::right), 0.0f);
    EXPECT_NEAR(Vector3::Angle({1, 1, 0}, Vector3::right), 45, 1e-4f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right, Vector2::up), 90);
    // In the plane a counter-clockwise turn is positive, with x to the right and y up.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90);

    // The second vector need not be unit length: the dot product 8 over its squared length 4 gives
    // 2, and 2 * (0, 2, 0) = (0, 4, 0).
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up), Vector3(3, 0, 5));
    // Projecting onto a zero vector gives zero, so nothing is taken away and the input comes back.
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::zero), Vector3(3, 4, 5));
    // v - 2 * dot(v, n) * n with a dot product of -1 adds 2 to y.
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up), Vector2(1, 1));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 6, 8}, 5), {0, 3, 4}));
    // A length equal to the limit is left as it is, with no rescaling that could round it.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 3, 4}), Vector3(1, 3, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 3, 4}), Vector3(2, 5, 4));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {1, 5, 7}), 5);
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 2), Vector3::one);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2), Vector3(2, 2, 2));
}

TEST(Vector3, ConversionsBetweenSizesKeepOrDropComponents) {
    Vector2 v2 = Vector3(1, 2, 3);
    EXPECT_EQ(v2, Vector2(1, 2));
    Vector3 v3 = Vector2(4, 5);
    EXPECT_EQ(v3, Vector3(4, 5, 0));
    // The added w is 0, not 1, so a matrix would treat the result as a direction; a point needs
    // its w given explicitly.
    Vector4 v4 = Vector3(1, 2, 3);
    EXPECT_EQ(v4, Vector4(1, 2, 3, 0));
    // w is dropped and not divided by, so this is no perspective divide.
    Vector3 back = Vector4(1, 2, 3, 4);
    EXPECT_EQ(back, Vector3(1, 2, 3));
    Vector2 fromInt = Vector2Int(3, -4);
    EXPECT_EQ(fromInt, Vector2(3, -4));
    Vector3 fromInt3 = Vector3Int(1, 2, 3);
    EXPECT_EQ(fromInt3, Vector3(1, 2, 3));
}

TEST(Vector3, IndexingAndOperators) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[0] + v[1] + v[2], 6);
    v[1] = 7;
    EXPECT_EQ(v.y, 7);
    // An index outside the components throws, on either side, and does not touch nearby memory.
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    EXPECT_THROW(Vector4()[4], std::out_of_range);
    EXPECT_EQ(Vector3(1, 2, 3) * 2 - Vector3::one, Vector3(1, 3, 5));
    EXPECT_EQ(2 * Vector3(1, 2, 3) / 2, Vector3(1, 2, 3));
    // Operator == allows no tolerance, so computed values should go through Near.
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));  // exact comparison
    // Vector times vector multiplies component by component and is not a dot product.
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_FLOAT_EQ(Vector3(0, 3, 4).magnitude(), 5);
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).sqrMagnitude(), 4);
}

TEST(VectorInt, RoundingAndArithmetic) {
    // Floor goes down and not towards zero: -1.2 becomes -2, where a cast would give -1.
    EXPECT_EQ(Vector2Int::FloorToInt({1.7f, -1.2f}), Vector2Int(1, -2));
    EXPECT_EQ(Vector2Int::CeilToInt({1.2f, -1.7f}), Vector2Int(2, -1));
    // Halves go to the even neighbour as in Mathf::Round, so 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(Vector3Int::RoundToInt({2.5f, 3.5f, -0.6f}), Vector3Int(2, 4, -1));
    EXPECT_EQ(Vector3Int(1, 2, 3) + Vector3Int::one * 2, Vector3Int(3, 4, 5));
    EXPECT_EQ(Vector3Int::forward, Vector3Int(0, 0, 1));
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5);
    EXPECT_THROW(Vector3Int()[3], std::out_of_range);
}

}  // namespace
