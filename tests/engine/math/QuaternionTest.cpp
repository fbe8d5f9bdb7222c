/*
 * Pins down the rotation conventions that the rest of the engine's math depends on: axis
 * directions, Euler order, product order and which way round an interpolation goes. A quaternion
 * and its negation describe the same rotation, so results are mostly compared by angle or by the
 * vectors they turn, and by components only where an exact value is promised. Degenerate input,
 * such as a zero axis or opposite directions, must still give a usable rotation.
 */
#include <cmath>

#include "MathTestUtil.h"

using namespace Engine;
using MathTest::Near;
using MathTest::SameRotation;

namespace {

TEST(Quaternion, EulerFollowsTheEngineAxes) {
    struct {
        // Each row turns one axis by a quarter or half turn, so a wrong sign or swapped axis lands
        // on a different axis altogether.
        Vector3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},  // yaw right
        {{-90, 0, 0}, Vector3::forward, Vector3::up},    // negative pitch looks up
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 180, 0}, Vector3::forward, Vector3::back},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << ::testing::PrintToString(c.euler);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Roll takes right to up, then pitch 90 takes up to forward; another order would not.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::right, Vector3::forward));
    const Vector3 samples[] = {{30, 45, 60}, {-20, 170, 5}, {80, -30, 200}};
    for (const Vector3& e : samples) {
        // The rightmost factor acts first, so this reads as roll, then pitch, then yaw.
        Quaternion composed = Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << ::testing::PrintToString(e);
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct {
        // Angles outside the range come back wrapped: -10 as 350 and 370 as 10.
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},          {{-90, 0, 0}, {270, 0, 0}},   {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -10}, {0, 0, 350}},      {{30, 45, 60}, {30, 45, 60}}, {{10, 370, 0}, {10, 10, 0}},
        {{45, -30, -120}, {45, 330, 240}}, {{0, 720, 0}, {0, 0, 0}},   {{-0.001f, 0, 0}, {359.999f, 0, 0}},
        {{100, 0, 0}, {80, 180, 180}},   // pitch past vertical comes back as a flipped yaw and roll
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        // Near compares plain numbers and does not know that 360 meets 0, so the wrapping itself
        // has to be right.
        EXPECT_TRUE(Near(e, c.out, 2e-3f)) << ::testing::PrintToString(c.in) << " read back as " << ::testing::PrintToString(e);
        // The upper bound is strict because a tiny negative angle plus 360 rounds to exactly 360
        // in float, which must not come out.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesRoundTripIncludingStraightUpAndDown) {
    // At pitch 90 yaw and roll turn about the same line and only their difference counts: (90, 30,
    // 0) and (90, 0, 330) are one rotation. At -90 their sum counts. The angles may therefore read
    // back differently, and only the rotation is compared.
    const Vector3 samples[] = {{90, 30, 0}, {-90, 30, 40}, {90, 0, 45}, {89.9f, 10, 20}, {12, 250, 300}, {-45, -45, -45}};
    for (const Vector3& e : samples) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.eulerAngles();
        // The tolerance is wider than the default because close to vertical a small rounding error
        // in the quaternion becomes a larger error in the angle.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 0.05f)) << ::testing::PrintToString(e);
    }
    EXPECT_NEAR(Quaternion::Euler(90, 30, 0).eulerAngles().x, 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Euler(-90, 30, 0).eulerAngles().x, 270, 1e-3f);
}

TEST(Quaternion, LookRotationPointsZAlongForward) {
    struct {
        // The up vector only settles the roll about forward. With forward ahead and up set to
        // right, the head tips over to the right, which is a roll of -90.
        Vector3 forward, up;
        Quaternion expected;
    } cases[] = {
        {Vector3::forward, Vector3::up, Quaternion::identity},
        {Vector3::right, Vector3::up, Quaternion::Euler(0, 90, 0)},
        {{1, 0, 1}, Vector3::up, Quaternion::Euler(0, 45, 0)},
        {Vector3::back, Vector3::up, Quaternion::Euler(0, 180, 0)},
        {{0, 1, 1}, Vector3::up, Quaternion::Euler(-45, 0, 0)},
        {Vector3::up, Vector3::up, Quaternion::Euler(-90, 0, 0)},  // up along forward: shortest turn
        {Vector3::down, Vector3::up, Quaternion::Euler(90, 0, 0)},
        {Vector3::forward, Vector3::right, Quaternion::Euler(0, 0, -90)},
        {{0, 0, 5}, {0, 3, 0}, Quaternion::identity},  // lengths do not matter
        {Vector3::zero, Vector3::up, Quaternion::identity},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward, c.up), c.expected))
            << ::testing::PrintToString(c.forward) << " up " << ::testing::PrintToString(c.up);

    // This up is not at right angles to forward, so both cannot be met. Forward is matched
    // exactly, and up only has to lie in the plane of the turned up and forward, which leaves
    // right perpendicular to it.
    Quaternion q = Quaternion::LookRotation({1, 2, 3}, {0, 1, 0.5f});
    EXPECT_TRUE(Near(q * Vector3::forward, Vector3(1, 2, 3).normalized()));
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3(0, 1, 0.5f)), 0, 1e-5f);  // right stays level with up
    // Without a second argument the up direction is Vector3::up.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::right) * Vector3::up, Vector3::up));
}

TEST(Quaternion, ToAngleAxisGivesAnglesUpTo360) {
    struct {
        float angle;
        Vector3 axis;
        // The angle is not shortened: 350 about up stays 350 and does not become 10 about down. A
        // negative angle is the exception in form only, since -90 about up comes back as 90 about
        // down. The axis returns at unit length.
        float outAngle;
        Vector3 outAxis;
    } cases[] = {
        {350, Vector3::up, 350, Vector3::up},
        {90, {0, 0, 2}, 90, Vector3::forward},
        {-90, Vector3::up, 90, Vector3::down},
        {180, Vector3::right, 180, Vector3::right},
        {30, {1, 1, 0}, 30, Vector3(1, 1, 0).normalized()},
    };
    for (const auto& c : cases) {
        // Starting at -1, which is never a result here, shows that the call sets the angle.
        float angle = -1;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.outAngle, 1e-3f) << c.angle;
        EXPECT_TRUE(Near(axis, c.outAxis, 1e-4f)) << c.angle;
    }
}

TEST(Quaternion, ToAngleAxisOfIdentityIsZeroWithAFiniteAxis) {
    float angle = -1;
    // The identity has no axis and its vector part is zero, so dividing by that length would give
    // NaN. The test accepts any finite axis.
    Vector3 axis(9, 9, 9);
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(std::isfinite(axis.x) && std::isfinite(axis.y) && std::isfinite(axis.z));
    // Feeding the result back gives the identity again.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(angle, axis), Quaternion::identity));
}

TEST(Quaternion, AngleAxisRotatesClockwiseSeenAlongTheAxis) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::right) * Vector3::up, Vector3::forward));
    // A zero axis cannot be normalized, so the turn is dropped.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, MultiplicationAppliesTheRightOperandFirst) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    // pitch first: forward -> down, yaw leaves down alone.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward, Vector3::down));
    // yaw first: forward -> right, pitch about X leaves right alone.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up, yaw * (pitch * Vector3::up)));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3}));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    // The inputs need not be unit length. Opposite directions are the hard case: their cross
    // product is zero, so it gives no axis and another must be picked.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward, Vector3::right}, {Vector3::up, {1, 1, 0}}, {{1, 2, 3}, {-3, 0, 1}},
        {Vector3::forward, Vector3::back},  {Vector3::up, Vector3::down}, {Vector3::right, Vector3::right * 5},
    };
    // Rotating keeps length, so both sides are normalized before they are compared.
    for (const auto& [from, to] : cases)
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized(), 1e-5f))
            << ::testing::PrintToString(from) << " -> " << ::testing::PrintToString(to);
    // Turning round from forward is a yaw, not a flip over.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::up, Vector3::up));
}

TEST(Quaternion, RotateTowardsStepsByAtMostMaxDegrees) {
    Quaternion from = Quaternion::identity, to = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    // 30 of the 90 degrees are used, so 60 must remain; together the two checks rule out a step
    // off the direct path.
    EXPECT_NEAR(Quaternion::Angle(from, step), 30, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 60, 1e-3f);
    EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 30, 0)));
    Quaternion arrived = Quaternion::RotateTowards(from, to, 100);
    // A limit beyond the remaining 90 degrees returns the target itself, component for component,
    // with no interpolation error.
    EXPECT_EQ(arrived.x, to.x);
    EXPECT_EQ(arrived.y, to.y);
    EXPECT_EQ(arrived.z, to.z);
    EXPECT_EQ(arrived.w, to.w);
    // No angle is left here, so a share worked out as step / angle would divide by zero.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
    // Takes the short way even when the target is stored as -q.
    Quaternion negated(-to.x, -to.y, -to.z, -to.w);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, negated, 30), Quaternion::Euler(0, 30, 0)));
}

TEST(Quaternion, SlerpAndLerpTakeTheShortWay) {
    Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
    // Without the clamp t = 2 carries on past b to 2 * 90 = 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0)));
    // Lerp agrees with Slerp at the halfway point by symmetry; at other values of t between the
    // ends the angles differ slightly.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    Quaternion bNeg(-b.x, -b.y, -b.z, -b.w);
    // Without flipping the sign of one end this would go the long way, 270 degrees, and stop at
    // -135 instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, bNeg, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, Quaternion::Euler(0, 350, 0), 0.5f)), 5, 1e-3f);
}

TEST(Quaternion, AngleAndEquality) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 120)), 120, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 350)), 10, 1e-3f);
    // Exactly zero is asked for because acos magnifies rounding: a dot product one float step
    // below 1 would already read as about 0.04 degrees.
    EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(1, 2, 3), Quaternion::Euler(1, 2, 3)), 0.0f);
    EXPECT_EQ(Quaternion(), Quaternion::identity);
    EXPECT_NE(Quaternion::Euler(0, 1, 0), Quaternion::identity);
    // A zero quaternion has no direction to scale, so the identity stands in for it.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    Quaternion n = Quaternion(0, 2, 0, 0).normalized();
    EXPECT_FLOAT_EQ(n.y, 1);
}

}  // namespace
