/*
 * Checks that two ways of sweeping a controller's capsule agree: over the candidates gathered for
 * a move, and through the world's general cast. Each case places one target, syncs the world and
 * sweeps the same capsule both ways, then compares collider, distance, normal and, where it is
 * well defined, the point. BeginControllerMove and EndControllerMove switch between the two ways,
 * so they must come in pairs around a sweep. A last test starts from a position almost touching a
 * wall, where a sweep could easily miss the contact.
 */
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// A controller's sweep inside a move (over the move's gathered candidates, boxes, spheres and
// upright capsules swept exactly) finds what the world's convex cast finds outside one.
struct SweepCase {
    const char* name;
    ColliderShape::Kind kind;
    Vector3 position;
    Vector3 size;  // box: size; sphere: radius in x; capsule: radius, height
    Vector3 euler;
    Vector3 delta;
    // The expected outcome, set by hand, so that two sweeps that are wrong in the same way cannot
    // pass by agreeing.
    bool hits;
    bool singlePoint;  // the shapes meet at one point (not along a line), so the point is the same
};

// Lets a failure show the case by its name. Without it GoogleTest would print the struct's raw
// bytes.
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class ControllerSweep : public PhysicsFixture, public ::testing::WithParamInterface<SweepCase> {
protected:
    bool Sweep(CharacterController* cc, bool inMove, const Vector3& delta, ControllerSweepHit& hit) {
        auto c = cc->WorldCapsule();
        // The skin is part of the swept radius, so distances are measured to where the controller
        // stops and not to where its bare capsule would touch. With the defaults this is 0.45.
        float r = c.radius + cc->skinWidth();
        if (inMove) {
            // The gathered region must hold the whole sweep, as only the candidates in it are
            // looked at. A delta of 1.5 gives a reach of 0.45 + 1.5 + 0.1 = 2.05 on each side.
            float reach = r + delta.magnitude() + 0.1f;
            world->BeginControllerMove(cc, c.bottom - Vector3(reach, reach, reach), c.top + Vector3(reach, reach, reach));
        }
        bool any = world->SweepController(cc, c.bottom, c.top, r, delta, hit);
        // Without this the next call, meant to use the world's cast, would still run inside the
        // move.
        if (inMove) world->EndControllerMove();
        return any;
    }
};

TEST_P(ControllerSweep, InsideAMoveFindsWhatTheWorldsCastFinds) {
    const SweepCase c = GetParam();
    GameObject* go = GameObject::Create("Target");
    go->transform()->SetPositionAndRotation(c.position, Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
    if (c.kind == ColliderShape::Kind::Box) {
        go->AddComponent<BoxCollider>()->set_size(c.size);
    } else if (c.kind == ColliderShape::Kind::Sphere) {
        go->AddComponent<SphereCollider>()->set_radius(c.size.x);
    } else {
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->set_radius(c.size.x);
        capsule->set_height(c.size.y);
    }
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    // No frame runs in this test, so the objects just created are brought into the world by hand
    // before the sweeps.
    world->Sync();

    ControllerSweepHit exact, cast;
    bool inMove = Sweep(cc, true, c.delta, exact);
    bool outside = Sweep(cc, false, c.delta, cast);
    // The world's cast is checked against the case first, so a badly placed target is told apart
    // from a disagreement between the sweeps.
    ASSERT_EQ(outside, c.hits) << "the case itself";
    ASSERT_EQ(inMove, outside);
    if (!outside) return;
    EXPECT_EQ(exact.collider, cast.collider);
    EXPECT_NEAR(exact.distance, cast.distance, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(exact.normal, cast.normal), 0.0f, 1e-3f);
    // An upright capsule meets a flat wall along a line, where each sweep may pick a different
    // point and both are right.
    if (c.singlePoint) {
        EXPECT_NEAR(Vector3::Distance(exact.point, cast.point), 0.0f, 1e-3f);
    }
}

using K = ColliderShape::Kind;
// The distances can be worked out by hand. In WallFaceAhead the face is at z = 1.4, so a radius of
// 0.45 leaves 0.95 to travel. In TooShortToReach the face is at 1.75, while the sweep gets only to
// 0.45 + 0.5 = 0.95 and must miss.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ControllerSweep,
    ::testing::Values(
        SweepCase{"YawedBoxAhead", K::Box, {0, 0.5f, 1.5f}, {1, 1, 0.6f}, {0, 30, 0}, {0, 0, 1.5f}, true, false},
        SweepCase{"WallFaceAhead", K::Box, {0, 1.5f, 1.5f}, {4, 3, 0.2f}, {0, 0, 0}, {0, 0, 1.5f}, true, false},
        SweepCase{"GlancingACorner", K::Box, {0.75f, 1, 1.5f}, {0.5f, 2, 0.5f}, {0, 45, 0}, {0, 0, 2}, true, false},
        SweepCase{"FallingOntoAnEdge", K::Box, {0.7f, -0.5f, 0.2f}, {1, 1, 1}, {0, 20, 0}, {0.3f, -0.5f, 0}, true,
                  true},
        SweepCase{"RisingUnderABeam", K::Box, {0, 2.4f, 0}, {3, 0.2f, 3}, {0, 10, 0}, {0, 0.6f, 0}, true, true},
        SweepCase{"PassingBeside", K::Box, {1.5f, 1, 1}, {0.5f, 2, 0.5f}, {0, 0, 0}, {0, 0, 2}, false, false},
        SweepCase{"MovingAway", K::Box, {0, 1, -1.0f}, {1, 2, 0.5f}, {0, 15, 0}, {0, 0, 1}, false, false},
        SweepCase{"TooShortToReach", K::Box, {0, 1, 2.0f}, {1, 2, 0.5f}, {0, 0, 0}, {0, 0, 0.5f}, false, false},
        SweepCase{"TiltedBox", K::Box, {0, 0.8f, 1.5f}, {1, 1, 0.6f}, {20, 30, 0}, {0, 0, 1.5f}, true, false},
        SweepCase{"BallAhead", K::Sphere, {0.3f, 1, 1.5f}, {0.3f, 0, 0}, {0, 0, 0}, {0, 0, 2}, true, true},
        SweepCase{"BallOverhead", K::Sphere, {0, 2.3f, 1}, {0.3f, 0, 0}, {0, 0, 0}, {0, 0.2f, 1.5f}, true, true},
        SweepCase{"UprightPillar", K::Capsule, {0.5f, 1.5f, 1.6f}, {0.2f, 3, 0}, {0, 0, 0}, {0, 0, 2}, true, false},
        SweepCase{"ShortPostBelowTheHead", K::Capsule, {0.2f, 0.3f, 1.5f}, {0.2f, 0.6f, 0}, {0, 0, 0}, {0, 0, 2},
                  true, true},
        SweepCase{"LeaningPillar", K::Capsule, {0.3f, 1.2f, 1.6f}, {0.2f, 2, 0}, {0, 0, 40}, {0, 0, 2}, true,
                  false}));

// A controller resting against a wall (within the cast's contact tolerance) is stopped at once
// when it walks on into it.
TEST_F(PhysicsFixture, ControllerSweepFromTouchingAWall) {
    Box("Wall", Vector3(0, 1.5f, 1.0f), Vector3(4, 3, 0.2f), Quaternion::Euler(0, 25, 0));
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    world->Sync();
    auto c = cc->WorldCapsule();
    float r = c.radius + cc->skinWidth();
    ControllerSweepHit first;
    ASSERT_TRUE(world->SweepController(cc, c.bottom, c.top, r, Vector3(0, 0, 1), first));
    // Stops 0.0002 short of the contact. The turned wall is first met after about 0.393, so the
    // second sweep starts with almost no gap and must report a distance near 0 instead of passing
    // into the wall.
    Vector3 rest = Vector3(0, 0, 1) * (first.distance - 2e-4f);
    for (bool inMove : {false, true}) {
        SCOPED_TRACE(inMove ? "inside a move" : "the world's cast");
        // A margin of 3 covers the shift to the resting place, the sweep of 0.5 and the radius
        // together.
        if (inMove) world->BeginControllerMove(cc, c.bottom - Vector3(3, 3, 3), c.top + Vector3(3, 3, 3));
        ControllerSweepHit into;
        ASSERT_TRUE(world->SweepController(cc, c.bottom + rest, c.top + rest, r, Vector3(0, 0, 0.5f), into));
        EXPECT_NEAR(into.distance, 0.0f, 1e-3f);
        if (inMove) world->EndControllerMove();
    }
}

}  // namespace
}  // namespace PhysicsTest
