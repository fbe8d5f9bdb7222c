/*
 * Runs rigid bodies through whole fixed steps and checks the velocity, position and sleep state
 * they report afterwards. A test builds its object, changes it, then calls Frames, because forces,
 * gravity and kinematic moves only show in the results once a step has run. Expected numbers are
 * worked out from kStep, so they depend on how many steps ran and not on real time. Two
 * parameterised suites repeat one scenario over several force modes and over several ways of
 * moving a kinematic body.
 */
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

class RigidbodyTest : public PhysicsFixture {
protected:
    // The body starts dynamic with a mass of 1 unless the test changes it. Its box is 0.5 on a
    // side, so the centre rests at y = 0.25 on a floor whose top is at 0.
    Rigidbody* Body(const Vector3& position, bool gravity = true) {
        GameObject* go = Box("Body", position, Vector3(0.5f, 0.5f, 0.5f));
        auto* rb = go->AddComponent<Rigidbody>();
        rb->set_useGravity(gravity);
        return rb;
    }
};

TEST_F(RigidbodyTest, FallsUnderGravity) {
    Rigidbody* rb = Body(Vector3(0, 10, 0));
    Rigidbody* floating = Body(Vector3(5, 10, 0), false);
    Frames(10);
    // Every step adds gravity times kStep, so ten steps of 0.02 s give -9.81 * 0.2 = -1.962. This
    // relies on one frame running exactly one fixed step.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 10 * kStep, 1e-3f);
    // Half of 9.81 * 0.2 * 0.2 is a drop of roughly 0.2, twice the margin asked for here, so the
    // check does not depend on how the solver integrates position.
    EXPECT_LT(rb->transform()->position().y, 9.9f);
    EXPECT_EQ(floating->velocity(), Vector3::zero);
    EXPECT_EQ(floating->transform()->position().y, 10.0f);
    Physics::set_gravity(Vector3(0, 0, 5));
    // New gravity also reaches bodies that already exist. The body had no z velocity before, so
    // one step leaves 5 * 0.02 = 0.1.
    Frames(1);
    EXPECT_NEAR(rb->velocity().z, 5 * kStep, 1e-4f);
}

struct ForceCase {
    ForceMode mode;
    float expectedDv;  // for 10 units along x on a 2 kg body over one 0.02 s step
};
class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAtTheNextStep) {
    const ForceCase c = GetParam();
    Rigidbody* rb = Body(Vector3(0, 10, 0), false);
    rb->set_mass(2.0f);
    // One step without any force comes first, so the checks below apply to a body that has already
    // been simulated.
    Frames(1);
    rb->AddForce(Vector3(5, 0, 0), c.mode);
    rb->AddForce(Vector3(5, 0, 0), c.mode);  // summed
    EXPECT_EQ(rb->velocity(), Vector3::zero);  // nothing before the step
    Frames(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-4f);
    Frames(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-4f);  // used up by that step
}

// Force and Impulse are divided by the mass, while Force and Acceleration are scaled by the step.
// With the two pushes adding up to 10, that makes 0.1 for Force, 0.2 for Acceleration, 5 for
// Impulse and 10 for VelocityChange.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2 * kStep},
                                           ForceCase{ForceMode::Acceleration, 10.0f * kStep},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2}, ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(RigidbodyTest, AnOffCentreImpulseSpinsTheBody) {
    Rigidbody* rb = Body(Vector3(0, 10, 0), false);
    // The point is 1 m from the centre and outside the box, which reaches only 0.25: it serves as
    // a lever arm and need not touch the collider. A mass of 1 turns the impulse of 1 into 1 m/s
    // along z.
    rb->AddForceAtPosition(Vector3(0, 0, 1), Vector3(1, 10, 0), ForceMode::Impulse);
    Frames(1);
    EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
    EXPECT_LT(rb->angularVelocity().y, -0.1f);  // about -y, as cross((1,0,0), (0,0,1)) says
    Vector3 p(0.2f, 10, 0);
    // A point moves with the linear velocity plus the spin crossed with its offset. The offset
    // uses the position after the step, because the body has already travelled about 0.02 along z.
    Vector3 expected = rb->velocity() + Vector3::Cross(rb->angularVelocity(), p - rb->transform()->position());
    EXPECT_NEAR((rb->GetPointVelocity(p) - expected).magnitude(), 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    Rigidbody* rb = Body(Vector3(0, 10, 0), false);
    rb->set_constraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    // This push would move the body along x and z and also spin it. The constraints must remove
    // the x part and the spin but leave z at 1 m/s, which covers about 0.1 in five steps.
    rb->AddForceAtPosition(Vector3(1, 0, 1), Vector3(1, 10, 0), ForceMode::Impulse);
    Frames(5);
    EXPECT_EQ(rb->transform()->position().x, 0.0f);
    EXPECT_GT(rb->transform()->position().z, 0.05f);
    EXPECT_EQ(rb->angularVelocity(), Vector3::zero);
}

// A kinematic body reports the motion it made over the last step however it was moved.
struct KinematicCase {
    const char* name;
    int way;  // 0 MovePosition, 1 transform written in FixedUpdate, 2 transform written between frames
};
class KinematicMotionTest : public RigidbodyTest, public ::testing::WithParamInterface<KinematicCase> {};

// Moves its own object by the same offset in each fixed step, through the body or by writing the
// transform. The body pointer is used only on the MovePosition path, so it has to be set before a
// step runs with that flag on.
class StepMover : public Behaviour {
public:
    Rigidbody* body = nullptr;
    bool useMovePosition = false;
    Vector3 step;
    void FixedUpdate() override {
        Vector3 next = transform()->position() + step;
        if (useMovePosition) body->MovePosition(next);
        else transform()->set_position(next);
    }
};

TEST_P(KinematicMotionTest, ReportsItsMotionAsVelocity) {
    const KinematicCase c = GetParam();
    Rigidbody* rb = Body(Vector3(0, 1, 0));
    rb->set_isKinematic(true);
    StepMover* mover = nullptr;
    if (c.way != 2) {
        mover = rb->gameObject()->AddComponent<StepMover>();
        mover->body = rb;
        mover->useMovePosition = c.way == 0;
        // An offset of 0.02 and 0.04 per 0.02 s step must be reported as 1 and 2 m/s.
        mover->step = Vector3(0.02f, 0, 0.04f);
    }
    Frames(1);
    for (int i = 0; i < 5; ++i) {
        // The write happens before the frame, so the step inside that frame sees the offset as
        // motion made during it.
        if (c.way == 2) rb->transform()->set_position(rb->transform()->position() + Vector3(0.02f, 0, 0.04f));
        Frames(1);
    }
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-3f) << c.name;
    EXPECT_NEAR(rb->velocity().z, 2.0f, 1e-3f) << c.name;
    EXPECT_NEAR(rb->transform()->position().y, 1.0f, 1e-6f) << c.name;  // no gravity on a kinematic body
    // The body moves without turning, so even a distant point has the same velocity as the body.
    EXPECT_NEAR((rb->GetPointVelocity(Vector3(5, 5, 5)) - rb->velocity()).magnitude(), 0.0f, 1e-5f);
    rb->set_velocity(Vector3(9, 9, 9));  // ignored: it reports what it does
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-3f);
    if (mover) mover->step = Vector3::zero;
    // The reported velocity has to fall back to zero once the motion stops; the last value is not
    // kept.
    Frames(2);
    EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 1e-5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Ways, KinematicMotionTest,
                         ::testing::Values(KinematicCase{"move_position", 0}, KinematicCase{"fixed_update_write", 1},
                                           KinematicCase{"write_between_frames", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, AKinematicTurnReportsAngularVelocity) {
    Rigidbody* rb = Body(Vector3(0, 1, 0));
    rb->set_isKinematic(true);
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        // Each step turns the body by 90 * 0.02 = 1.8 degrees, which is 90 degrees or PI / 2
        // radians a second. The next pass reads the rotation back, so the turns build up to 5.4
        // degrees after three steps.
        rb->MoveRotation(rb->transform()->rotation() * Quaternion::Euler(0, 90 * kStep, 0));
        Frames(1);
    }
    EXPECT_NEAR(rb->angularVelocity().y, Mathf::PI / 2, 1e-3f);
    EXPECT_NEAR(rb->angularVelocity().x, 0.0f, 1e-4f);
    Vector3 v = rb->GetPointVelocity(Vector3(1, 1, 0));
    EXPECT_NEAR(v.z, -Mathf::PI / 2, 1e-3f);  // +x turns towards -z about +y
    EXPECT_NEAR(rb->transform()->eulerAngles().y, 3 * 90 * kStep, 1e-3f);
}

TEST_F(RigidbodyTest, RestsOnTheFloorAndSleeps) {
    Floor();
    Rigidbody* rb = Body(Vector3(0, 1, 0));
    // The box falls 0.75 in about 0.4 s, so 60 steps (1.2 s) leave time for it to settle.
    Frames(60);
    EXPECT_NEAR(rb->transform()->position().y, 0.25f, 0.02f);
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->Sleep();
    // The push is far above the body's weight of about 9.81, so it must leave the floor with an
    // upward velocity as well as wake.
    rb->AddForce(Vector3(0, 500, 0));  // a force wakes it
    Frames(1);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_GT(rb->velocity().y, 0.0f);
}

TEST_F(RigidbodyTest, SwitchingKinematicOffLetsItFall) {
    Rigidbody* rb = Body(Vector3(0, 5, 0));
    rb->set_isKinematic(true);
    Frames(10);
    EXPECT_EQ(rb->transform()->position().y, 5.0f);
    // Gravity was left on while the body was kinematic, so the fall starts without setting it
    // again.
    rb->set_isKinematic(false);
    Frames(10);
    EXPECT_LT(rb->transform()->position().y, 4.9f);
}

TEST_F(RigidbodyTest, ChildCollidersMoveAsOneBody) {
    Floor();
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->set_position(Vector3(0, 2, 0));
    auto* rb = cart->AddComponent<Rigidbody>();
    GameObject* left = Box("Left", Vector3(-1, 2, 0), Vector3(0.5f, 0.5f, 0.5f));
    GameObject* right = Box("Right", Vector3(1, 2, 0), Vector3(0.5f, 0.5f, 0.5f));
    // The cart has no collider of its own. The boxes join its body by being parented after the
    // Rigidbody was added, and since they sit at the cart's height all three should settle at
    // 0.25.
    left->transform()->SetParent(cart->transform());
    right->transform()->SetParent(cart->transform());
    Frames(80);
    EXPECT_NEAR(left->transform()->position().y, 0.25f, 0.03f);
    EXPECT_NEAR(right->transform()->position().y, 0.25f, 0.03f);
    EXPECT_NEAR(rb->transform()->position().y, 0.25f, 0.03f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1, 5, 0), Vector3::down, hit, 10));
    // The hit names the child's collider but the parent's body.
    EXPECT_EQ(hit.collider(), right->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody(), rb);
    // Without its right-hand collider the body tips over onto its left one.
    right->GetComponent<Collider>()->set_enabled(false);
    // No frame runs after the collider is disabled, so queries must already see the change.
    ASSERT_TRUE(Physics::Raycast(Vector3(-1, 5, 0), Vector3::down, hit, 10));
    EXPECT_EQ(hit.collider(), left->GetComponent<Collider>());
    // The ray stops 0.1 short of the floor. Hitting something else would still pass: only a hit on
    // the disabled collider fails.
    EXPECT_FALSE(Physics::Raycast(Vector3(1, 5, 0), Vector3::down, hit, 4.9f) && hit.collider() == right->GetComponent<Collider>());
}

TEST_F(RigidbodyTest, ABadMassIsRefused) {
    Rigidbody* rb = Body(Vector3(0, 5, 0));
    int errors = Debug::ErrorCount();
    // A refused mass logs one error and leaves the old value of 1 in place; zero is refused just
    // like a negative number.
    rb->set_mass(-1);
    rb->set_mass(0);
    EXPECT_EQ(rb->mass(), 1.0f);
    EXPECT_EQ(Debug::ErrorCount(), errors + 2);
}

}  // namespace
}  // namespace PhysicsTest
