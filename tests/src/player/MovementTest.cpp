#include <cmath>

#include "PlayerFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

namespace PlayerTest {
namespace {

// Walking speed from standstill: both the input smoothing and the slope factor rise from 0 at
// the acceleration rate, and sprinting raises the speed factor from 1 at the same rate.
// slope is the slope factor at the start: it rises while the body stands, too.
float ExpectedDistance(float speed, float targetFactor, float slope, int frames, float dt, float rate = 8.0f) {
    float input = 0, factor = 1, distance = 0;
    for (int i = 0; i < frames; ++i) {
        float t = std::min(1.0f, rate * dt);
        input += (1 - input) * t;
        slope += (1 - slope) * t;
        factor += (targetFactor - factor) * t;
        distance += speed * input * slope * factor * dt;
    }
    return distance;
}

struct WalkCase {
    const char* name;
    bool sprint;
    float factor;
};

class WalkTest : public PlayerFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, ForwardFromStandstillRisesSmoothlyToTheModesSpeed) {
    const WalkCase c = GetParam();
    Load();
    Settle();
    Vector3 start = Position();
    float slope = player->CurrentSlopeSpeedMultiplier;
    if (c.sprint) Hold(KeyCode::LeftShift);
    Hold(KeyCode::W);
    h.Step();  // the keys are sampled at the start of the next frame
    float first = player->PlanarVelocity().magnitude();
    h.Step(29);
    // After half a second the walk is close to full speed.
    EXPECT_GT(player->PlanarVelocity().magnitude(), 0.95f * 3.5f * c.factor);
    EXPECT_LT(first, 0.15f * 3.5f * c.factor);
    h.Step(90);
    float walked = Position().z - start.z;
    EXPECT_NEAR(walked, ExpectedDistance(3.5f, c.factor, slope, 120, Dt()), 0.03f * walked);
    EXPECT_NEAR(player->PlanarVelocity().magnitude(), 3.5f * c.factor, 0.02f);
    EXPECT_NEAR(Position().x, start.x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, WalkTest,
                         ::testing::Values(WalkCase{"Walk", false, 1.0f}, WalkCase{"Sprint", true, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class MovementTest : public PlayerFixture {};

TEST_F(MovementTest, AJumpRisesToPowerSquaredOverTwiceGravity) {
    Load();
    Settle();
    float ground = Position().y;
    Tap(KeyCode::Space);
    float top = ground;
    for (int i = 0; i < 90; ++i) {
        h.Step();
        top = std::max(top, Position().y);
    }
    float g = -Engine::Physics::gravity().y;
    EXPECT_NEAR(top - ground, 3.0f * 3.0f / (2 * g), 0.05f);
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_NEAR(Position().y, ground, 0.01f);
}

TEST_F(MovementTest, AJumpUnderALowCeilingIsRefusedButNoted) {
    // The ceiling is 0.1 above the head: within half a radius.
    Load(R"(, { "id": "ceiling", "name": "Ceiling", "static": true, "position": [0, 2.35, 0],
               "components": [ { "type": "Engine.BoxCollider", "size": [4, 1, 4] } ] })");
    Settle();
    float ground = Position().y;
    Tap(KeyCode::Space);
    EXPECT_TRUE(player->Jumped);
    EXPECT_TRUE(player->IsGrounded());
    h.Step(10);
    EXPECT_NEAR(Position().y, ground, 0.01f);
    EXPECT_FALSE(player->Jumped);  // cleared on the next grounded frame
}

TEST_F(MovementTest, ABodyOnASlopeSteeperThanTheLimitSlidesDown) {
    // A 60-degree slab rising towards +x; the player stands on it.
    Load(R"(, { "id": "ramp", "name": "Ramp", "static": true, "position": [3, 1.5, 0], "rotation": [0, 0, 60],
               "components": [ { "type": "Engine.BoxCollider", "size": [6, 0.2, 4] } ] })",
         Vector3(3.0f, 1.9f, 0));
    h.Step(5);
    Vector3 start = Position();
    h.Step(60);
    Vector3 end = Position();
    EXPECT_LT(end.y, start.y - 0.3f);
    EXPECT_LT(end.x, start.x - 0.1f);
}

TEST_F(MovementTest, TheFirstAirborneFrameDropsTheGroundPull) {
    // A ledge 1 unit high ending at z = 1.
    Load(R"(, { "id": "ledge", "name": "Ledge", "static": true, "position": [0, 0.5, -4],
               "components": [ { "type": "Engine.BoxCollider", "size": [4, 1, 10] } ] })",
         Vector3(0, 1.05f, 0));
    Settle();
    Vector3 airborne;
    int aired = 0;
    player->OnAired.Subscribe(GameCore::Action<>([&] { ++aired; }));
    player->BeforeFinalMovement.Subscribe(GameCore::Action<Vector3>([&](Vector3 v) {
        if (player->JustAired()) airborne = v;
    }));
    Hold(KeyCode::W);
    for (int i = 0; i < 120 && aired == 0; ++i) h.Step();
    ASSERT_EQ(aired, 1);
    // The last grounded frames pulled down at 10 units a second; the first airborne frame
    // starts over from one frame of gravity, then adds the frame's own.
    float g = Engine::Physics::gravity().y;
    EXPECT_NEAR(airborne.y, 2 * g * Dt(), 1e-4f);
    EXPECT_GT(airborne.z, 2.0f);
}

TEST_F(MovementTest, AZeroSpeedMultiplierInTheAirLeavesTheBodyFinite) {
    Load();
    Settle();
    Hold(KeyCode::W);
    h.Step(20);
    GameCore::GameManager::Instance()->SpeedMultiplier = 0;
    int airborne = 0;
    bool finite = true;
    player->BeforeFinalMovement.Subscribe(GameCore::Action<Vector3>([&](Vector3 v) {
        if (player->IsGrounded()) return;
        ++airborne;
        finite = finite && player->NormalizedDesiredMovement == Vector3::zero && std::isfinite(v.x) &&
                 std::isfinite(v.y) && std::isfinite(v.z);
    }));
    Tap(KeyCode::Space);
    h.Step(40);
    EXPECT_GT(airborne, 10);
    EXPECT_TRUE(finite);
    Vector3 p = Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(player->IsGrounded());
}

TEST_F(MovementTest, EachColliderIsReportedOncePerMoveAndNotAgainByTheNextPasses) {
    Load();
    Settle();
    int floorHits = 0;
    player->CollisionDetected.Subscribe(GameCore::Action<Engine::ControllerColliderHit>(
        [&](const Engine::ControllerColliderHit& hit) { floorHits += hit.collider()->name() == "Floor"; }));
    h.Step(20);
    EXPECT_EQ(floorHits, 20);
    EXPECT_EQ(player->CollidingColliders.size(), 1u);
}

}  // namespace
}  // namespace PlayerTest

namespace PlayerTest {
namespace {

struct SlopeFactorCase {
    const char* name;
    float degrees;  // the slope; the limit is 45
    float factor;
};

class SlopeFactorTest : public PlayerFixture, public ::testing::WithParamInterface<SlopeFactorCase> {};

// Walking up a slab rising towards +x (strafing right), the obstacle ray touching it ahead.
TEST_P(SlopeFactorTest, TheSlopeFactorFollowsTheSteepnessAsAFractionOfTheLimit) {
    const SlopeFactorCase c = GetParam();
    std::string slab =
        R"(, { "id": "ramp", "name": "Ramp", "static": true, "position": [3, 1, 0], "rotation": [0, 0, )" +
        std::to_string(c.degrees) + R"(], "components": [ { "type": "Engine.BoxCollider", "size": [8, 0.2, 4] } ] })";
    float surface = 1.0f + 0.1f / std::cos(c.degrees * Engine::Mathf::Deg2Rad);
    Load(slab, Vector3(3.0f, surface + 0.2f, 0));
    h.Step(10);
    Hold(KeyCode::D);
    h.Step(40);
    EXPECT_NEAR(player->CurrentSlopeSpeedMultiplier, c.factor, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Slopes, SlopeFactorTest,
                         ::testing::Values(SlopeFactorCase{"ThreeQuartersOfTheLimit", 33.75f, 0.5f},
                                           SlopeFactorCase{"HalfTheLimit", 22.5f, 1.0f},
                                           SlopeFactorCase{"AtTheLimit", 44.5f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PlayerTest
