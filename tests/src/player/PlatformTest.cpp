// Carrying by moving bodies: kinematic platforms that a test mover drives on the fixed step.
#include <cmath>

#include "PlayerFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace PlayerTest {
namespace {

// Moves its kinematic body at a constant velocity and turn rate while running.
class TestMover : public Engine::Behaviour {
public:
    Vector3 velocity;
    float turnDegreesPerSecond = 0;
    bool running = true;
    void FixedUpdate() override {
        if (!running) return;
        auto* body = GetComponent<Engine::Rigidbody>();
        float dt = Engine::Time::fixedDeltaTime();
        body->MovePosition(body->position() + velocity * dt);
        body->MoveRotation(Engine::Quaternion::Euler(0, turnDegreesPerSecond * dt, 0) * body->rotation());
    }
};

// One frame is one fixed step, so every frame the platform moves.
class PlatformTest : public PlayerFixture {
protected:
    PlatformTest() : PlayerFixture(0.02f) {}

    // A 4 x 0.5 x 4 kinematic slab with its top at y = 0.5, under the spawn.
    TestMover* Platform() {
        auto* go = Engine::GameObject::Create("Platform");
        go->transform()->set_position(Vector3(0, 0.25f, 0));
        go->AddComponent<Engine::BoxCollider>()->set_size(Vector3(4, 0.5f, 4));
        go->AddComponent<Engine::Rigidbody>()->set_isKinematic(true);
        return go->AddComponent<TestMover>();
    }
};

TEST_F(PlatformTest, ALiftCarriesThePlayerUpAndTheCarryingStopsWithIt) {
    Load("", Vector3(0, 0.55f, 0));
    TestMover* lift = Platform();
    lift->velocity = Vector3(0, 1, 0);
    lift->running = false;
    Settle(20);
    float start = Position().y;
    lift->running = true;
    h.Step(100);  // 2 s
    EXPECT_NEAR(Position().y - start, 2.0f, 0.1f);
    EXPECT_TRUE(player->IsGrounded());
    lift->running = false;
    h.Step(30);
    float top = lift->transform()->position().y + 0.25f;
    EXPECT_NEAR(Position().y, top + player->SkinWidth(), 0.01f);  // resting on the lift
    float rest = Position().y;
    h.Step(10);
    EXPECT_NEAR(Position().y, rest, 1e-3f);
    EXPECT_EQ(player->KinematicMovement, Vector3::zero);
}

TEST_F(PlatformTest, ASlidingPlatformCarriesThePlayerAlong) {
    Load("", Vector3(0, 0.55f, 0));
    TestMover* platform = Platform();
    platform->velocity = Vector3(1, 0, 0);
    platform->running = false;
    Settle(20);
    Vector3 start = Position();
    platform->running = true;
    h.Step(75);  // 1.5 s
    EXPECT_NEAR(Position().x - start.x, 1.5f, 0.1f);
    EXPECT_NEAR(Position().y, start.y, 0.05f);
}

TEST_F(PlatformTest, ATurningPlatformTurnsTheView) {
    // Off the axis, so that the platform carries the body round.
    Load("", Vector3(1, 0.55f, 0));
    TestMover* platform = Platform();
    platform->turnDegreesPerSecond = 57.29578f;  // 1 radian a second
    platform->running = false;
    Settle(20);
    float start = player->LookAngles.x;
    platform->running = true;
    h.Step(50);  // 1 s
    EXPECT_NEAR(player->LookAngles.x - start, 57.3f, 3.0f);
}

TEST_F(PlatformTest, TeleportingKeepsOrClearsTheCarrying) {
    Load("", Vector3(0, 0.55f, 0));
    TestMover* platform = Platform();
    platform->velocity = Vector3(1, 0, 0);
    h.Step(30);
    ASSERT_NE(player->KinematicMovement, Vector3::zero);
    player->TeleportTo(Position() + Vector3(0, 0, 0.5f), false);
    EXPECT_NE(player->KinematicMovement, Vector3::zero);
    player->TeleportTo(Position(), true);
    EXPECT_EQ(player->KinematicMovement, Vector3::zero);
    EXPECT_EQ(player->FinalMovement, Vector3::zero);
}

}  // namespace
}  // namespace PlayerTest
