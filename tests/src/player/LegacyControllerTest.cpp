// The legacy rigid-body controller: walking, the crouch toggle, the clamped camera pitch and
// the staircase volume with its two end triggers, driven by written input.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerMotor.h"
#include "GameCore/Player/StairsController.h"
#include "GameCore/Player/StairsTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineHarness.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using GameCore::PlayerController;
using GameCore::PlayerMotor;
using GameCore::PlayerState;

// EXPECT failures don't stop the test, so a mismatch on x still lets y and z be checked and
// reported.
void ExpectNear(const Vector3& a, const Vector3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A staircase volume from z 3 to 7 whose forward points back down the flight (-z), with an
// end trigger at each end.
const char* kStairs = R"(,
    { "id": "stairs", "name": "Stairs", "position": [0, 1.5, 5], "rotation": [0, 180, 0],
      "components": [ { "type": "Engine.BoxCollider", "size": [2, 3, 4], "isTrigger": true },
                      { "type": "GameCore.StairsController", "BottomTargetPos": "#bottom", "TopTargetPos": "#top" } ] },
    { "id": "bottom", "name": "Bottom", "position": [0, 0.5, 3.3],
      "components": [ { "type": "Engine.BoxCollider", "size": [2, 1, 0.6], "isTrigger": true },
                      { "type": "GameCore.StairsTrigger" } ] },
    { "id": "top", "name": "Top", "position": [0, 3, 6.7],
      "components": [ { "type": "Engine.BoxCollider", "size": [2, 1, 0.6], "isTrigger": true },
                      { "type": "GameCore.StairsTrigger" } ] })";

// Load must run before a test touches controller, motor or body, because they stay null until the
// scene exists.
class LegacyControllerTest : public ::testing::Test {
protected:
    // Frame time and fixed step are equal at 0.02 s, so frames and physics steps stay in line and
    // one simulated second is about 50 frames.
    LegacyControllerTest() : h(Engine::Testing::HarnessOptions{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}) {
        h.runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
    }

    // extra is pasted straight after the camera object inside the objects array, so non-empty text
    // has to start with a comma, as kStairs does, and must not close the array. yaw is in degrees;
    // at 0 the body faces +z, at 90 it faces +x.
    void Load(const std::string& extra = "", const Vector3& at = Vector3(0, 1, 0), float yaw = 0) {
        std::string pos = "[" + std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z) + "]";
        // The floor is 1 thick and centred at y -0.5, so its top is y 0. A capsule of height 2
        // around the default y of 1 therefore starts with its foot on the floor.
        h.LoadSceneJson(R"({ "name": "Legacy", "objects": [
            { "id": "floor", "name": "Floor", "static": true, "position": [0, -0.5, 0],
              "components": [ { "type": "Engine.BoxCollider", "size": [40, 1, 40] } ] },
            { "id": "body", "name": "LegacyPlayer", "position": )" +
                        pos + R"(, "rotation": [0, )" + std::to_string(yaw) + R"(, 0],
              "components": [
                { "type": "Engine.Rigidbody", "isKinematic": true },
                { "type": "Engine.CapsuleCollider", "height": 2, "radius": 0.3 },
                { "type": "GameCore.PlayerMotor", "cam": "#cam", "_charStats": {
                    "StandingSpeed": 2, "CrouchSpeed": 1, "StandingCamPos": 0.8, "CrouchCamPos": 0.5,
                    "StandingHight": 2, "CrouchHight": 1, "stairClimbingSpeed": 1.5, "SpeedChangedState": 10,
                    "MaximumX": 80, "MinimumX": -80, "Speed": 0.5 } },
                { "type": "GameCore.PlayerController", "mouseSensitivity": 1 } ] },
            { "id": "cam", "name": "Camera", "parent": "body", "position": [0, 0.8, 0],
              "components": [ { "type": "Engine.Camera" } ] })" +
                        extra + " ] }");
        auto* go = Engine::GameObject::Find("LegacyPlayer");
        controller = go->GetComponent<PlayerController>();
        motor = go->GetComponent<PlayerMotor>();
        body = go->GetComponent<Engine::Rigidbody>();
        // One frame runs before the test gets control, so input written afterwards meets a scene
        // that is already running.
        h.Step();
    }
    Vector3 Position() const { return body->transform()->position(); }
    // The camera's local pitch in degrees, positive looking down.
    float Pitch() const {
        float x = motor->cam->transform()->localEulerAngles().x;
        // Euler angles read back in [0, 360), so looking 80 degrees up arrives as 280 and becomes
        // -80, while 80 degrees down stays 80. Without this the lower limit could not be compared.
        return x > 180.0f ? x - 360.0f : x;
    }

    // Holds the running scene; the three raw pointers below refer to components in it and own
    // nothing.
    Engine::Testing::EngineHarness h;
    PlayerController* controller = nullptr;
    PlayerMotor* motor = nullptr;
    Engine::Rigidbody* body = nullptr;
};

TEST_F(LegacyControllerTest, NoInputMovesNothingAndForwardWalksAtTheStandingSpeed) {
    Load();
    Vector3 start = Position();
    h.StepSeconds(1.0f);
    ExpectNear(Position(), start, 1e-4f);

    controller->movementInput = Vector2(0, 1);
    h.StepSeconds(1.0f);  // eased up to speed in the first few tenths
    float z = Position().z;
    h.StepSeconds(1.0f);
    // The distance is taken over the second second, after the easing, so a StandingSpeed of 2 must
    // give 2 units.
    EXPECT_NEAR(Position().z - z, 2.0f, 0.02f);
    EXPECT_NEAR(Position().x, start.x, 1e-4f);
}

TEST_F(LegacyControllerTest, ReleasingLeftControlTogglesTheCrouch) {
    Load();
    h.StepSeconds(1.0f);
    auto* capsule = motor->GetComponent<Engine::CapsuleCollider>();
    EXPECT_NEAR(capsule->height(), 2.0f, 1e-3f);
    // Camera height is half the capsule height times the state's camera factor: 2 * 0.5 * 0.8 =
    // 0.8 standing, and 1 * 0.5 * 0.5 = 0.25 once crouched.
    EXPECT_NEAR(motor->cam->transform()->localPosition().y, 2.0f * 0.5f * 0.8f, 1e-3f);

    h.input().PressKey(Engine::KeyCode::LeftControl);
    h.Step();
    EXPECT_EQ(motor->CharState(), PlayerState::Standing);  // on release, not on press
    h.input().ReleaseKey(Engine::KeyCode::LeftControl);
    h.Step();
    EXPECT_EQ(motor->CharState(), PlayerState::Crouch);
    // The state flips at once, but height, camera and speed are given a second to reach their
    // crouch values.
    h.StepSeconds(1.0f);
    EXPECT_NEAR(capsule->height(), 1.0f, 1e-3f);
    EXPECT_NEAR(motor->cam->transform()->localPosition().y, 1.0f * 0.5f * 0.5f, 1e-3f);
    EXPECT_NEAR(motor->CurrentSpeed(), 1.0f, 1e-3f);

    motor->ChangeState();
    EXPECT_EQ(motor->CharState(), PlayerState::Standing);
}

TEST_F(LegacyControllerTest, TheCameraPitchStaysInsideItsLimits) {
    Load();
    controller->_yRot = -15;  // looking down fast, for a long time
    for (int i = 0; i < 100; ++i) {
        h.Step();
        ASSERT_LE(Pitch(), 80.0f + 1e-3f) << "frame " << i;
    }
    // The loop alone would also pass with a camera that did not move, so this checks that the
    // limit is really reached.
    EXPECT_NEAR(Pitch(), 80.0f, 0.5f);
    controller->_yRot = 15;
    for (int i = 0; i < 100; ++i) {
        h.Step();
        ASSERT_GE(Pitch(), -80.0f - 1e-3f) << "frame " << i;
    }
    EXPECT_NEAR(Pitch(), -80.0f, 0.5f);
}

TEST_F(LegacyControllerTest, FacingUpTheStairsClimbsAndLookingDownDescends) {
    Load(kStairs, Vector3(0, 1, 1));
    controller->movementInput = Vector2(0, 1);
    // The volume begins at z 3, 2 units ahead, which takes about a second at speed 2; 200 frames
    // is a 4-second cap that keeps a missed trigger from looping forever.
    for (int i = 0; i < 200 && !motor->Stair; ++i) h.Step();
    ASSERT_NE(motor->Stair.get(), nullptr);
    EXPECT_FALSE(body->useGravity());
    h.Step(2);
    EXPECT_TRUE(motor->CanUseStairs);

    float y = Position().y;
    float z = Position().z;
    h.StepSeconds(1.0f);
    EXPECT_NEAR(Position().y - y, 1.5f, 0.05f);  // straight up at the climbing speed
    // Forward input is still held, yet z must stay put: on the stairs it is turned into height.
    EXPECT_NEAR(Position().z, z, 1e-3f);

    controller->_yRot = -15;  // look down the flight
    h.StepSeconds(0.5f);
    controller->_yRot = 0;
    // The height is read again after the turn, since the body keeps moving while the view swings
    // down. The input is unchanged, so the view alone reverses the direction.
    y = Position().y;
    h.StepSeconds(1.0f);
    EXPECT_TRUE(motor->IsNearCoef());
    EXPECT_NEAR(Position().y - y, -1.5f, 0.05f);
}

TEST_F(LegacyControllerTest, EnteringFromTheSideWaitsUntilBothEndsAreLeft) {
    // Sideways into the volume, inside the bottom end trigger.
    Load(kStairs, Vector3(-3, 1, 3.3), 90);
    controller->movementInput = Vector2(0, 1);
    // At speed 2 this covers at most 3.2 units, from x -3 to no further than 0.2, which is past
    // the volume's edge at x -1 and short of its far side at x 1.
    h.StepSeconds(1.6f);
    ASSERT_NE(motor->Stair.get(), nullptr);
    EXPECT_FALSE(body->useGravity());
    EXPECT_FALSE(motor->CanUseStairs);   // facing 90 degrees off the flight
    EXPECT_FALSE(motor->isUsingStairs);  // the bottom end still holds him
    auto* bottom = Engine::GameObject::Find("Bottom")->GetComponent<GameCore::StairsTrigger>();
    auto* top = Engine::GameObject::Find("Top")->GetComponent<GameCore::StairsTrigger>();
    EXPECT_TRUE(bottom->onTrigger);
    EXPECT_TRUE(top->onTrigger);  // never entered: occupied until first left

    // With the input at zero, the position changes below come from the teleports and not from
    // walking.
    controller->movementInput = Vector2(0, 0);
    body->transform()->set_position(Vector3(0, 1, 3.3));  // into the bottom end
    // A few frames at each spot let the physics step notice the overlap or its end before the
    // flags are read.
    h.Step(3);
    body->transform()->set_position(Vector3(0, 1, 5));  // out of it, mid-flight
    h.Step(3);
    EXPECT_FALSE(bottom->onTrigger);
    EXPECT_TRUE(top->onTrigger);
    // One freed end is not enough; the top still counts as occupied.
    EXPECT_FALSE(motor->isUsingStairs);
    // The top trigger spans y 2.5 to 3.5, and a body at y 1 reaches up to 2, so it has to be
    // raised to touch it.
    body->transform()->set_position(Vector3(0, 2.6f, 6.7f));  // into the top end and out again
    h.Step(3);
    body->transform()->set_position(Vector3(0, 1, 5));
    h.Step(3);
    EXPECT_FALSE(top->onTrigger);
    EXPECT_TRUE(motor->isUsingStairs);

    // The volume ends at z 7. Leaving it must undo the whole stair state: the reference, the
    // disabled gravity and the climbing flag.
    body->transform()->set_position(Vector3(0, 1, 12));  // out of the volume
    h.Step(3);
    EXPECT_EQ(motor->Stair.get(), nullptr);
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(motor->isUsingStairs);
}

}  // namespace
