/*
 * Fixes the numeric edge behaviour of the scalar math helpers: wrapping, clamping, rounding,
 * spring damping and conversion to int. Tables of inputs with expected results go through a single
 * loop per test, and inputs that would lead to NaN or an int overflow have checks of their own.
 * The damping tests also follow the velocity, which the caller owns and the function rewrites on
 * each call.
 */
#include <climits>
#include <cmath>

#include "MathTestUtil.h"

using namespace Engine;

namespace {

struct Case3 {
    // Inputs first, then the result. Functions of two arguments leave c at 0 and do not read it.
    float a, b, c, expected;
};

TEST(Mathf, MoveTowardsStepsByAtMostMaxDelta) {
    // A step longer than the remaining distance is cut short: 20 towards a target 10 away lands on
    // 10.
    const Case3 cases[] = {
        {0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7}, {5, 5, 1, 5}, {0, 10, -3, -3},  // negative moves away
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.expected) << c.a << " -> " << c.b << " by " << c.c;
}

TEST(Mathf, DeltaAngleIsShortestSignedDifference) {
    // Results lie above -180 and up to 180, so a half turn reads as +180 from either side. From
    // 350 to 10 the raw difference is -340, and adding 360 gives 20.
    const Case3 cases[] = {
        {0, 90, 0, 90},    {0, 270, 0, -90}, {350, 10, 0, 20}, {10, 350, 0, -20}, {0, 180, 0, 180},
        {0, -180, 0, 180}, {0, 540, 0, 180}, {1080, 0, 0, 0},  {-45, 45, 0, 90},  {720, 725, 0, 5},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
}

TEST(Mathf, AngleHelpersGoTheShortWayRound) {
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 2.0f), -10);  // t clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // Once the target is within reach it is returned as given, so this is 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Mathf, RepeatWrapsIntoLength) {
    // Results run from 0 up to but not including the length. Negative input wraps upwards, so -1
    // over 3 is 2, where the C++ remainder would be -1.
    const Case3 cases[] = {
        {5, 3, 0, 2}, {-1, 3, 0, 2}, {3, 3, 0, 0}, {-3, 3, 0, 0}, {7.5f, 2.5f, 0, 0}, {0.5f, 1, 0, 0.5f},
        {-0.25f, 1, 0, 0.75f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << c.a << " % " << c.b;
}

TEST(Mathf, RepeatOverZeroLengthIsZeroNotNaN) {
    EXPECT_EQ(Mathf::Repeat(5, 0), 0.0f);
    EXPECT_EQ(Mathf::Repeat(0, 0), 0.0f);
    EXPECT_EQ(Mathf::PingPong(5, 0), 0.0f);
}

TEST(Mathf, PingPongBouncesForNegativeTimesToo) {
    // The wave repeats after twice the length, here 6. Time 4 is on the way down: 6 - 4 = 2. Time
    // -7.5 wraps to 4.5 and gives 6 - 4.5 = 1.5.
    const Case3 cases[] = {
        {0, 3, 0, 0}, {1, 3, 0, 1}, {3, 3, 0, 3}, {4, 3, 0, 2}, {6, 3, 0, 0}, {7, 3, 0, 1},
        {-1, 3, 0, 1}, {-4, 3, 0, 2}, {-6, 3, 0, 0}, {-7.5f, 3, 0, 1.5f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << c.a;
}

TEST(Mathf, InverseLerpClampsAndGivesZeroForEqualEnds) {
    // Ends may run downwards: (2.5 - 10) / (0 - 10) = 0.75. Equal ends would divide by zero, so
    // they give 0 whatever the value.
    const Case3 cases[] = {
        {0, 10, 5, 0.5f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0}, {0, 10, 20, 1}, {5, 5, 5, 0}, {5, 5, 100, 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.c), c.expected);
}

TEST(Mathf, ApproximatelyUsesRelativeTolerance) {
    // The allowed gap grows with the inputs: at a million 0.5 still counts as equal and 2 does
    // not. Around zero only a tiny gap passes, which is why 1e-40 already differs from 0.
    struct {
        float a, b;
        bool same;
    } cases[] = {
        {1, 1 + 1e-7f, true}, {1, 1.00001f, false}, {0, 1e-45f, true}, {0, 1e-40f, false},
        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2, false}, {-1, 1, false}, {0, 0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.same) << c.a << " ~ " << c.b;
}

// Critically damped spring: omega = 2/smoothTime, x = omega*dt, k = 1/(1 + x + 0.48x^2 + 0.235x^3),
// change clamped to maxSpeed*smoothTime, v' = (v - omega*temp)*k with temp = (v + omega*change)*dt,
// out = target + (change + temp)*k. First row: omega 2, x 0.2, k = 1/1.22108; temp = -2;
// v' = 4k = 3.2757886; out = 10 - 12k = 0.1726341.
struct DampCase {
    float current, target, velocity, smoothTime, maxSpeed, dt;
    // The velocity expected after the call, which replaces the one passed in.
    float expected, expectedVelocity;
};
// In the speed limit row the change of 10 is cut to 2 * 1 = 2, a fifth, so both results are a
// fifth of the first row's. With smooth time 0 the limit is 5 * 0.0001 = 0.0005, which is nearly
// the whole move.
const DampCase kDampCases[] = {
    {0, 10, 0, 1, Mathf::Infinity, 0.1f, 0.1726341f, 3.2757886f},
    {0, 10, 0, 1, 2, 0.1f, 0.0345268f, 0.6551577f},              // speed limit
    {10, 0, -1, 0.5f, Mathf::Infinity, 0.02f, 9.9520647f, -3.8035720f},
    {0, 10, 0, 0.3f, Mathf::Infinity, 0.016f, 0.0516583f, 6.3925087f},
    {9.99f, 10, 100, 1, Mathf::Infinity, 0.1f, 10, 0},            // would overshoot: lands and stops
    {0, 10, 0, 0, 5, 0.1f, 0.0005f, 0.0000106f},                  // smooth time 0 counts as 0.0001
    {0, 10, 0, -1, 5, 0.1f, 0.0005f, 0.0000106f},
};

TEST(Mathf, SmoothDampFollowsTheStandardFormula) {
    for (const auto& c : kDampCases) {
        // A copy is needed because the call overwrites its velocity argument and the table is
        // const.
        float v = c.velocity;
        float out = Mathf::SmoothDamp(c.current, c.target, v, c.smoothTime, c.maxSpeed, c.dt);
        EXPECT_NEAR(out, c.expected, 1e-5f) << c.current << " -> " << c.target << " st " << c.smoothTime;
        EXPECT_NEAR(v, c.expectedVelocity, 1e-4f) << c.current << " -> " << c.target << " st " << c.smoothTime;
    }
}

TEST(Mathf, SmoothDampWithZeroSmoothTimeStaysFiniteAndArrives) {
    float v = 0;
    // Taken literally, a smooth time of 0 would make the limit Infinity * 0, which is NaN. The
    // lower bound of 0.0001 keeps it infinite and the spring merely very stiff.
    float out = Mathf::SmoothDamp(0, 10, v, 0, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(std::isfinite(out));
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(out, 10, 1e-4f);
}

TEST(Mathf, SmoothDampAtRestWithZeroDeltaTimeKeepsVelocityZero) {
    float v = 0;
    EXPECT_EQ(Mathf::SmoothDamp(5, 5, v, 1, Mathf::Infinity, 0), 5);
    EXPECT_EQ(v, 0.0f);  // not 0/0
}

TEST(Mathf, SmoothDampAngleTakesTheShortWay) {
    float v = 0, vRef = 0;
    float out = Mathf::SmoothDampAngle(350, 10, v, 1, Mathf::Infinity, 0.1f);
    // The target 10 is 20 degrees ahead of 350, so the plain version has to aim at 370 to match.
    float ref = Mathf::SmoothDamp(350, 370, vRef, 1, Mathf::Infinity, 0.1f);
    EXPECT_FLOAT_EQ(out, ref);
    EXPECT_GT(out, 350);
}

TEST(Mathf, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it must not be told apart by its sign bit.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

TEST(Mathf, RoundTakesHalvesToEven) {
    struct {
        // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; std::round would give 3
        // for the first.
        float in, out;
    } cases[] = {
        {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3},
        {7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(Mathf, ToIntConversionsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // Casting a float outside the int range is undefined in C++, so such values stop at the
    // nearest limit and NaN becomes 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
}

TEST(Mathf, IsPowerOfTwoRejectsZeroAndNegatives) {
    struct {
        int v;
        // The usual test v & (v - 1) is not enough alone: 0 passes it, and INT_MIN has a single
        // bit set.
        bool pow2;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {1024, true}, {1023, false}, {-2, false},
                 {INT_MIN, false}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::IsPowerOfTwo(c.v), c.pow2) << c.v;
}

TEST(Mathf, MinMaxOfListsAndClamping) {
    EXPECT_EQ(Mathf::Min({3.0f, 1.0f, 2.0f}), 1.0f);
    EXPECT_EQ(Mathf::Max({3, 1, 2}), 3);
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    // t*t*(3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
}

}  // namespace
