/*
 * Drives a CharacterController through small scenes of boxes and ramps and checks where it ends,
 * what flags it reports and which hits it sends. Most tests lay a floor with its top at y = 0,
 * place the controller, then call Move or the fixture's Walk in small steps and compare the
 * position with one worked out from the scene. The expected numbers rest on two default sizes, a
 * capsule radius of 0.4 and a skin width of 0.05, so changing either default shifts them. HitProbe
 * collects hit callbacks, and FixedMover supplies moving platforms whose velocity those hits must
 * expose.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

class ControllerTest : public PhysicsFixture {
protected:
    // Solid blocks rising in steps of rise towards +x, the first face at x = 1.
    void Stairs(float rise, int count) {
        // Each block stands on the floor and runs on to x = 6, so later blocks overlap earlier
        // ones and only a tread 0.6 deep shows of each. With a rise of 0.25, block 1 spans x = 1.6
        // to 6 and is 0.5 high. Keep count at 9 or less: block 8 is still 0.2 wide, while block 9
        // would start at 6.4 and get a negative width.
        for (int i = 0; i < count; ++i) {
            float x0 = 1.0f + 0.6f * static_cast<float>(i);
            float h = rise * static_cast<float>(i + 1);
            Box("Step" + std::to_string(i), Vector3((x0 + 6.0f) * 0.5f, h * 0.5f, 0), Vector3(6.0f - x0, h, 3));
        }
    }
    // A ramp starting at x = 1 on the floor, rising towards +x at angle degrees.
    MeshCollider* Ramp(float degrees) {
        // The run is 4, from x = 1 to x = 5, so 20 degrees gives a height of about 1.46.
        float h = 4.0f * std::tan(degrees * Mathf::Deg2Rad);
        auto* mesh = GameObject::Create("Ramp")->AddComponent<MeshCollider>();
        // The ramp is a single sheet, not a solid. Both triangles are wound so that the cross
        // product of their edges points up and back towards -x, the side the body comes from.
        mesh->SetMesh({{1, 0, -2}, {1, 0, 2}, {5, h, -2}, {5, h, 2}}, {0, 1, 2, 2, 1, 3});
        return mesh;
    }
};

TEST_F(ControllerTest, IsAColliderButNotACapsuleCollider) {
    auto* cc = Controller(Vector3(0, 0, 0));
    // The controller is itself the Collider found through the base type. Its capsule shape does
    // not make it a CapsuleCollider, so code looking for that type passes it by.
    EXPECT_EQ(cc->gameObject()->GetComponent<Collider>(), cc);
    EXPECT_EQ(cc->gameObject()->GetComponent<CapsuleCollider>(), nullptr);
}

TEST_F(ControllerTest, SettlesSkinWidthAboveTheFloorAndIsGrounded) {
    Floor();
    auto* cc = Controller(Vector3(0, 0.5f, 0));
    // The moves ask for 3 units downwards where only 0.45 are free, so the later ones press on the
    // floor and must not sink the body into its skin.
    for (int i = 0; i < 30; ++i) cc->Move(Vector3(0, -0.1f, 0));
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 0.05f, 2e-3f);
}

TEST_F(ControllerTest, SkinWidthCanChangeWhileRunning) {
    Floor();
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    // The body rests at 0.05 and is now 0.15 too deep for its skin. It has to rise although the
    // moves that follow point down.
    cc->set_skinWidth(0.2f);
    for (int i = 0; i < 10; ++i) cc->Move(Vector3(0, -0.1f, 0));
    EXPECT_NEAR(cc->transform()->position().y, 0.2f, 2e-3f);  // pushed out to the wider skin
    // The narrower skin opens a gap of 0.19 under the body, which the same downward moves must
    // close.
    cc->set_skinWidth(0.01f);
    for (int i = 0; i < 10; ++i) cc->Move(Vector3(0, -0.1f, 0));
    EXPECT_NEAR(cc->transform()->position().y, 0.01f, 2e-3f);
}

struct StairCase {
    float rise;
    bool climbs;
};
class StairsTest : public ControllerTest, public ::testing::WithParamInterface<StairCase> {};

TEST_P(StairsTest, ClimbsStepsWithinTheStepOffsetOnly) {
    const StairCase c = GetParam();
    Floor();
    Stairs(c.rise, 4);
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    // The fourth riser is at x = 1 + 3 * 0.6 = 2.8, so a walk of 4 units that gets past x = 3 has
    // the body on the top block. Its height is then four rises plus the skin, 1.05 for a rise of
    // 0.25.
    Walk(cc, Vector3(4.0f, 0, 0), 80);
    Vector3 p = cc->transform()->position();
    if (c.climbs) {
        EXPECT_GT(p.x, 3.0f);
        EXPECT_NEAR(p.y, 4 * c.rise + 0.05f, 0.02f);
        EXPECT_TRUE(cc->isGrounded());
    } else {
        // The 0.4 is the capsule's radius: a centre beyond 0.6 would put its front inside the
        // riser at x = 1. The skin should hold it at about 0.55.
        EXPECT_LT(p.x, 1.0f - 0.4f);  // stopped at the first riser
        EXPECT_NEAR(p.y, 0.05f, 0.02f);
        EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
    }
}

// The rises 0.25 and 0.35 lie on either side of the default step offset, so a change to that
// offset can turn these cases over.
INSTANTIATE_TEST_SUITE_P(Rises, StairsTest,
                         ::testing::Values(StairCase{0.1f, true}, StairCase{0.25f, true}, StairCase{0.35f, false}, StairCase{0.5f, false},
                                           StairCase{0.8f, false}));

// The beam's underside is lower than the capsule's top plus the step offset: the step-up
// touches it, and the walk goes on beneath it.
TEST_F(ControllerTest, WalksUnderACeilingWithinTheStepOffsetAboveTheHead) {
    Floor();
    Box("Beam", Vector3(0, 1.7f, 2.0f), Vector3(6, 1, 1));  // underside at 1.2
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    cc->set_height(0.8f);
    // Half the new height, so the capsule still stands on the object's position. Without this the
    // shorter body would float or sink around its old centre.
    cc->set_center(Vector3(0, 0.4f, 0));
    Walk(cc, Vector3(0, 0, 4.0f), 80);
    Vector3 p = cc->transform()->position();
    // The full 4 units are expected. The beam covers z = 1.5 to 2.5, so the body has passed
    // beneath it and lost no part of a step on the way.
    EXPECT_NEAR(p.z, 4.0f, 0.02f);
    EXPECT_NEAR(p.y, 0.05f, 0.01f);
}

TEST_F(ControllerTest, SlidesAlongAWall) {
    Floor();
    Box("Wall", Vector3(0, 1.5f, 1.1f), Vector3(10, 3, 0.2f));
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    CollisionFlags flags = CollisionFlags::None;
    // Forty moves ask for 2 units along x and 2 along z. The wall's face at z = 1.0 takes the z
    // part once the body is a skin away, and x must still reach 2. The small downward part keeps
    // the floor in contact, so the last move reports Below as well as Sides.
    for (int i = 0; i < 40; ++i) flags = cc->Move(Vector3(0.05f, -0.02f, 0.05f));
    Vector3 p = cc->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 0.02f);                  // the sideways part is kept
    EXPECT_NEAR(p.z, 1.0f - 0.4f - 0.05f, 0.01f);   // held a skin away from the wall
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
}

struct SlopeCase {
    float degrees;
    bool climbs;
};
class SlopeTest : public ControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, WalksUpSlopesWithinTheLimitOnly) {
    const SlopeCase c = GetParam();
    Floor();
    Ramp(c.degrees);
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    // The ramp's foot is at x = 1. A climbing body gets well past it in 3 units, while on a slope
    // that is too steep its centre must not even reach the foot.
    Walk(cc, Vector3(3.0f, 0, 0), 60);
    Vector3 p = cc->transform()->position();
    if (c.climbs) {
        EXPECT_GT(p.x, 2.5f);
        EXPECT_GT(p.y, 0.5f);
        EXPECT_TRUE(cc->isGrounded());
    } else {
        EXPECT_LT(p.x, 1.0f);
        EXPECT_LT(p.y, 0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{20, true}, SlopeCase{35, true}, SlopeCase{55, false},
                                           SlopeCase{70, false}));

class SlopeRestTest : public ControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

// Falling onto a slope: walkable ground holds the body, steeper ground lets it slide down.
TEST_P(SlopeRestTest, AFallSlidesDownGroundSteeperThanTheLimitOnly) {
    const SlopeCase c = GetParam();
    Floor();
    Ramp(c.degrees);
    float h = 2.0f * std::tan(c.degrees * Mathf::Deg2Rad);  // the ramp's height at x = 3
    auto* cc = Controller(Vector3(3.0f, h + 0.3f, 0));
    // These moves bring the body onto the slope. The next ten are the measurement: any drift from
    // rest is sliding, not falling.
    for (int i = 0; i < 10; ++i) cc->Move(Vector3(0, -0.1f, 0));
    Vector3 rest = cc->transform()->position();
    for (int i = 0; i < 10; ++i) cc->Move(Vector3(0, -0.1f, 0));
    Vector3 p = cc->transform()->position();
    // This holds on steep ground too, so isGrounded does not tell whether the ground is walkable.
    // The body is still on the ramp here: at 55 degrees the surface under the start is 2.86 high,
    // and twenty moves of 0.1 ask for a drop of only 2.
    EXPECT_TRUE(cc->isGrounded());
    if (c.climbs) {  // walkable: the body stays where it landed
        EXPECT_NEAR(p.x, rest.x, 1e-3f);
        EXPECT_NEAR(p.y, rest.y, 1e-3f);
    } else {
        EXPECT_LT(p.x, rest.x - 0.1f);
        EXPECT_LT(p.y, rest.y - 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, SlopeRestTest,
                         ::testing::Values(SlopeCase{20, true}, SlopeCase{40, true}, SlopeCase{55, false},
                                           SlopeCase{70, false}));

struct FlagCase {
    const char* name;
    Vector3 start;
    Vector3 motion;
    // The exact set of flags for one move, compared for equality, so an extra flag fails the case
    // just as a missing one does.
    CollisionFlags expected;
};
class FlagsTest : public ControllerTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagsTest, ReportsWhereItWasStopped) {
    const FlagCase c = GetParam();
    Floor();
    Box("Ceiling", Vector3(0, 3.0f, 0), Vector3(4, 0.2f, 4));
    // The wall spans x = 1.9 to 2.1 and y = 0.2 to 1.8, and the ceiling's underside is at 2.9. A
    // body starting at x = 1 has its front at 1.4 and meets the wall halfway through its move of
    // 1.
    Box("Wall", Vector3(2.0f, 1.0f, 0), Vector3(0.2f, 1.6f, 4));  // leaves no room to step over
    auto* cc = Controller(c.start);
    CollisionFlags flags = cc->Move(c.motion);
    EXPECT_EQ(flags, c.expected) << c.name;
    // The stored flags must match the returned ones, and isGrounded must follow the Below flag of
    // that same move.
    EXPECT_EQ(cc->collisionFlags(), c.expected);
    EXPECT_EQ(cc->isGrounded(), HasFlag(c.expected, CollisionFlags::Below));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlagsTest,
    ::testing::Values(FlagCase{"falls onto the floor", {0, 0.5f, 0}, {0, -1, 0}, CollisionFlags::Below},
                      FlagCase{"jumps into the ceiling", {0, 0.5f, 0}, {0, 1, 0}, CollisionFlags::Above},
                      FlagCase{"walks into the wall", {1.0f, 0.05f, 0}, {1, -0.05f, 0},
                               CollisionFlags::Sides | CollisionFlags::Below},
                      FlagCase{"moves in the open air", {-10, 5, 0}, {0.1f, -0.1f, 0}, CollisionFlags::None}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "falls onto the floor"
        // becomes "falls_onto_the_floor".
        std::string n = info.param.name;
        for (auto& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// Records hits and whether each arrived while the test was inside Move.
class HitProbe : public Behaviour {
public:
    // Borrowed from the test, which must keep the bool alive while hits can arrive. When null,
    // duringMove stays 0.
    const bool* moving = nullptr;
    // Grows until a test clears it. Pointers into it hold only as long as no further hit is added.
    std::vector<ControllerColliderHit> hits;
    int duringMove = 0;
    void OnControllerColliderHit(const ControllerColliderHit& h) override {
        hits.push_back(h);
        if (moving && *moving) ++duringMove;
    }
};

TEST_F(ControllerTest, ReportsEveryTouchedColliderDuringMove) {
    GameObject* floor = Floor();
    GameObject* wall = Box("Wall", Vector3(1.0f, 1.0f, 0), Vector3(0.2f, 2.0f, 4));
    // The capsule's front is at 0.8 and the wall's face at 0.9. A move of 0.3 therefore meets the
    // wall, while its downward part meets the floor.
    auto* cc = Controller(Vector3(0.4f, 0.05f, 0));
    auto* probe = cc->gameObject()->AddComponent<HitProbe>();
    bool moving = false;
    probe->moving = &moving;
    // True only around the call to Move. Hits sent later, such as at the end of a frame, would be
    // recorded but not counted, and the comparison below would fail.
    moving = true;
    cc->Move(Vector3(0.3f, -0.05f, 0));
    moving = false;
    ASSERT_GE(probe->hits.size(), 2u);  // several hits in one move
    EXPECT_EQ(probe->duringMove, static_cast<int>(probe->hits.size()));
    const ControllerColliderHit* wallHit = nullptr;
    const ControllerColliderHit* floorHit = nullptr;
    // If a collider was hit several times, its last hit is kept. The pointers stay good because
    // nothing moves the controller again.
    for (auto& h : probe->hits) {
        if (h.collider() == wall->GetComponent<Collider>()) wallHit = &h;
        if (h.collider() == floor->GetComponent<Collider>()) floorHit = &h;
    }
    ASSERT_NE(wallHit, nullptr);
    ASSERT_NE(floorHit, nullptr);
    EXPECT_EQ(wallHit->controller(), cc);
    EXPECT_EQ(wallHit->gameObject(), wall);
    EXPECT_EQ(wallHit->transform(), wall->transform());
    EXPECT_EQ(wallHit->rigidbody(), nullptr);
    EXPECT_NEAR(wallHit->normal().x, -1.0f, 1e-3f);
    EXPECT_NEAR(wallHit->point().x, 0.9f, 1e-3f);
    EXPECT_NEAR(wallHit->moveDirection().x, 1.0f, 1e-3f);
    EXPECT_GE(wallHit->moveLength(), 0.0f);
    EXPECT_NEAR(floorHit->normal().y, 1.0f, 1e-3f);
}

TEST_F(ControllerTest, VelocityIsTheLastMoveOverDeltaTime) {
    Floor();
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    // A frame has to run first so that deltaTime holds kStep, the divisor in the velocities
    // expected below.
    Frames(1);
    ASSERT_FLOAT_EQ(Time::deltaTime(), kStep);
    cc->Move(Vector3(0.1f, 0, 0));
    EXPECT_NEAR(cc->velocity().x, 0.1f / kStep, 1e-3f);
    // A position written directly is not motion; the next move starts from it.
    cc->transform()->set_position(Vector3(5, 0.05f, 0));
    EXPECT_NEAR(cc->velocity().x, 0.1f / kStep, 1e-3f);
    cc->Move(Vector3(0.04f, 0, 0));
    EXPECT_NEAR(cc->transform()->position().x, 5.04f, 1e-3f);
    EXPECT_NEAR(cc->velocity().x, 0.04f / kStep, 1e-3f);
}

TEST_F(ControllerTest, MoveDoesNothingWhileDisabledOrInactive) {
    Floor();
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    // Brings the body into contact with the floor first, so the position kept for comparison is
    // one that a real move produced.
    cc->Move(Vector3(0.1f, -0.05f, 0));
    Vector3 before = cc->transform()->position();
    cc->set_enabled(false);
    EXPECT_EQ(cc->Move(Vector3(1, 0, 0)), CollisionFlags::None);
    EXPECT_EQ(cc->transform()->position(), before);
    cc->set_enabled(true);
    cc->gameObject()->SetActive(false);
    // The call itself must be harmless on an inactive object: no exception, no flags and no
    // motion.
    EXPECT_NO_THROW(EXPECT_EQ(cc->Move(Vector3(1, 0, 0)), CollisionFlags::None));
    EXPECT_EQ(cc->transform()->position(), before);
    // Placed elsewhere meanwhile: the next move works from there.
    cc->transform()->set_position(Vector3(3, 0.05f, 3));
    cc->gameObject()->SetActive(true);
    EXPECT_TRUE(HasFlag(cc->Move(Vector3(0.1f, -0.05f, 0)), CollisionFlags::Below));
    EXPECT_NEAR(cc->transform()->position().x, 3.1f, 1e-3f);
    EXPECT_NEAR(cc->transform()->position().z, 3.0f, 1e-3f);
}

TEST_F(ControllerTest, MovesShorterThanTheMinimumAreIgnored) {
    Floor();
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    cc->set_minMoveDistance(0.01f);
    EXPECT_EQ(cc->Move(Vector3(0.005f, 0, 0)), CollisionFlags::None);
    EXPECT_EQ(cc->transform()->position().x, 0.0f);
    // The body is at its resting height, but an ignored move does not look for ground, so it is
    // not grounded until a longer move is made.
    EXPECT_FALSE(cc->isGrounded());
}

TEST_F(ControllerTest, OverlapRecoveryPushesOutOfGeometry) {
    for (bool recovery : {true, false}) {
        Floor();
        GameObject* block = Box("Block", Vector3(0.6f, 1.0f, 0), Vector3(0.6f, 2.0f, 2.0f));  // 0.1 into the capsule
        auto* cc = Controller(Vector3(0, 0.05f, 0));
        cc->set_enableOverlapRecovery(recovery);
        // The motion has no x part, so a change in x can come only from the recovery. The block's
        // face is at x = 0.3, and the body ends a radius and a skin away from it, at -0.15.
        cc->Move(Vector3(0, -0.01f, 0));
        float x = cc->transform()->position().x;
        if (recovery) {
            EXPECT_NEAR(x, 0.3f - 0.4f - 0.05f, 2e-3f);
        }
        else EXPECT_EQ(x, 0.0f);
        // Destroyed at once because the second pass builds in the same place. A leftover block
        // would overlap the new one and spoil the exact comparison with 0.
        Object::DestroyImmediate(block);
        Object::DestroyImmediate(cc->gameObject());
    }
}

TEST_F(ControllerTest, SimpleMoveFallsWithGravity) {
    Floor();
    auto* cc = Controller(Vector3(0, 2.0f, 0));
    bool grounded = false;
    for (int i = 0; i < 60 && !grounded; ++i) {
        // The upward 5 must have no effect: the body is expected to land and not rise. A frame
        // follows each call so that time passes and the fall can go on, and the loop's limit ends
        // the test if it never lands.
        grounded = cc->SimpleMove(Vector3(1, 5, 0));
        Frames(1);
    }
    EXPECT_TRUE(grounded);
    EXPECT_NEAR(cc->transform()->position().y, 0.05f, 5e-3f);
    EXPECT_GT(cc->transform()->position().x, 0.1f);
}

// Moves its object each fixed step, as the tween runner does.
class FixedMover : public Behaviour {
public:
    Vector3 velocity;
    Vector3 spin;  // degrees per second
    void FixedUpdate() override {
        float dt = Time::deltaTime();
        transform()->set_position(transform()->position() + velocity * dt);
        // Turns about the world's axes, so the axis does not tilt along with the object.
        if (spin != Vector3::zero) transform()->Rotate(spin * dt, Transform::Space::World);
    }
};

TEST_F(ControllerTest, RidesALiftAndSeesItsVelocityInTheHit) {
    // The floor lies far below, so the body can only be grounded by the lift. The lift's top
    // starts at y = 0, a skin below the controller.
    Floor(-5.0f);
    GameObject* lift = Box("Lift", Vector3(0, -0.1f, 0), Vector3(2, 0.2f, 2));
    auto* body = lift->AddComponent<Rigidbody>();
    body->set_isKinematic(true);
    lift->AddComponent<FixedMover>()->velocity = Vector3(0, 1.0f, 0);
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    auto* probe = cc->gameObject()->AddComponent<HitProbe>();
    // The order matters: the lift rises during the frame, then Move has to bring the controller
    // back to a skin above it. Clearing in between leaves only the hits of the newest move.
    for (int i = 0; i < 25; ++i) {
        Frames(1);
        probe->hits.clear();
        cc->Move(Vector3(0, -0.05f, 0));
    }
    float liftTop = lift->transform()->position().y + 0.1f;
    EXPECT_NEAR(cc->transform()->position().y, liftTop + 0.05f, 5e-3f);
    EXPECT_TRUE(cc->isGrounded());
    ASSERT_FALSE(probe->hits.empty());
    const ControllerColliderHit& h = probe->hits.back();
    EXPECT_EQ(h.collider(), lift->GetComponent<Collider>());
    ASSERT_EQ(h.rigidbody(), body);
    // The lift is moved by writing its transform, yet its body must report 1 unit per second
    // upwards, which lets a rider read the platform's speed from the hit.
    Vector3 v = h.rigidbody()->GetPointVelocity(cc->transform()->position());
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    EXPECT_NEAR(v.y, 1.0f, 1e-3f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
}

TEST_F(ControllerTest, SeesATurningDoorsVelocityInTheHit) {
    Floor();
    GameObject* door = GameObject::Create("Door");  // the hinge
    auto* body = door->AddComponent<Rigidbody>();
    body->set_isKinematic(true);
    door->AddComponent<FixedMover>()->spin = Vector3(0, 45, 0);
    GameObject* panel = Box("Panel", Vector3(0.5f, 1.0f, 0), Vector3(1.0f, 2.0f, 0.1f));
    // The panel has the collider and the door above it has the Rigidbody, so a hit on the panel
    // must name the door's body.
    panel->transform()->SetParent(door->transform());
    Frames(2);
    auto* cc = Controller(Vector3(0.8f, 0.05f, -0.7f));
    auto* probe = cc->gameObject()->AddComponent<HitProbe>();
    Vector3 hingeToCc = cc->transform()->position();
    (void)hingeToCc;
    bool touched = false;
    for (int i = 0; i < 20 && !touched; ++i) {
        // Cleared before each move, and the loop stops after the move that touches, so the hits
        // searched below belong to that move.
        probe->hits.clear();
        cc->Move(Vector3(0, -0.02f, 0.1f));
        for (auto& h : probe->hits)
            if (h.collider() == panel->GetComponent<Collider>()) touched = true;
        Frames(1);
    }
    ASSERT_TRUE(touched);
    const ControllerColliderHit* h = nullptr;
    for (auto& x : probe->hits)
        if (x.collider() == panel->GetComponent<Collider>()) h = &x;
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->rigidbody(), body);
    EXPECT_NEAR(body->angularVelocity().y, 45.0f * Mathf::Deg2Rad, 1e-3f);
    // For a body turning about a fixed hinge, a point's velocity is the angular velocity crossed
    // with the arm from the hinge. The spin was given in degrees, but angularVelocity is in
    // radians: 45 becomes about 0.785.
    Vector3 expected = Vector3::Cross(body->angularVelocity(), h->point() - door->transform()->position());
    Vector3 v = body->GetPointVelocity(h->point());
    EXPECT_NEAR((v - expected).magnitude(), 0.0f, 1e-4f);
    // At 0.785 radians per second this needs an arm of about 0.38, so it also rules out a touch
    // right at the hinge, where the speed would be close to zero.
    EXPECT_GT(v.magnitude(), 0.3f);
}

TEST_F(ControllerTest, QueriesHitItUnlessDisabled) {
    auto* cc = Controller(Vector3(0, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(-5, 1, 0), Vector3::right, hit, 10));
    EXPECT_EQ(hit.collider(), cc);
    EXPECT_NEAR(hit.point().x, -0.4f, 1e-3f);
    // No frame runs before the next ray, so the query must notice the change immediately.
    cc->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(-5, 1, 0), Vector3::right, 10));
}

TEST_F(ControllerTest, IgnoredCollidersDoNotStopIt) {
    Floor();
    GameObject* wall = Box("Wall", Vector3(1.0f, 1.0f, 0), Vector3(0.2f, 2.0f, 4));
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    Physics::IgnoreCollision(cc, wall->GetComponent<Collider>(), true);
    cc->set_enabled(false);  // the setting is kept while disabled
    cc->set_enabled(true);
    // Two units of travel take the body through the wall, which spans x = 0.9 to 1.1. At x = 2 its
    // rear is at 1.6, clear of the wall, so collision can be turned on again without an overlap.
    for (int i = 0; i < 20; ++i) cc->Move(Vector3(0.1f, -0.02f, 0));
    EXPECT_GT(cc->transform()->position().x, 1.5f);
    Physics::IgnoreCollision(cc, wall->GetComponent<Collider>(), false);
    for (int i = 0; i < 20; ++i) cc->Move(Vector3(-0.1f, -0.02f, 0));
    EXPECT_NEAR(cc->transform()->position().x, 1.1f + 0.4f + 0.05f, 2e-3f);  // blocked on the far side
}

}  // namespace
}  // namespace PhysicsTest
