// The player's modules: ladders, picking up and pushing loose bodies, and the view bob.
#include <string>

#include "Amble/BobModule.h"
#include "Amble/LadderModule.h"
#include "Amble/PickUpModule.h"
#include "Amble/RigidbodyPushModule.h"
#include "PlayerFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace PlayerTest {
namespace {

// A ladder volume in front of the spawn, against a wall that stops walking forward.
const char* kLadder = R"(,
    { "id": "ladder", "name": "Ladder", "tag": "Ladder", "position": [0, 4, 0.4],
      "components": [ { "type": "Engine.BoxCollider", "size": [2, 8, 1.2], "isTrigger": true } ] },
    { "id": "wall", "name": "Wall", "static": true, "position": [0, 4, 1.1],
      "components": [ { "type": "Engine.BoxCollider", "size": [4, 8, 0.2] } ] })";

class ModulesTest : public PlayerFixture {
protected:
    // The template's module of that kind, or a new one.
    template <class M>
    M* Add() {
        M* m = player->GetComponent<M>();
        return m ? m : player->gameObject()->AddComponent<M>();
    }
    void Look(float pitch) { player->LookAngles = player->TargetLookAngles = Vector2(0, pitch); }
};

TEST_F(ModulesTest, ClimbingALadderUpAndDownAlongTheView) {
    Load(kLadder);
    auto* ladder = Add<Amble::LadderModule>();
    Settle();
    ASSERT_TRUE(ladder->OnLadder());
    float start = Position().y;

    Look(60);
    Hold(KeyCode::W);
    h.StepSeconds(1.0f);
    float top = Position().y;
    EXPECT_GT(top - start, 2.0f);  // about ClimbSpeed x sin 60 per second
    EXPECT_LT(Position().z, 1.0f);

    Release(KeyCode::W);
    h.StepSeconds(0.5f);
    EXPECT_NEAR(Position().y, top, 0.02f);  // no input, no fall: the move is replaced by zero

    Look(-60);
    Hold(KeyCode::W);
    h.StepSeconds(0.5f);
    EXPECT_LT(Position().y, top - 1.0f);
    Release(KeyCode::W);

    ladder->set_Enabled(false);  // a switched-off module leaves the body to gravity
    h.StepSeconds(2.0f);
    EXPECT_LT(Position().y, 0.2f);
}

TEST_F(ModulesTest, LeavingTheLadderVolumeEndsTheClimb) {
    Load(kLadder, Vector3(5, 0.05f, 0));
    auto* ladder = Add<Amble::LadderModule>();
    Settle();
    EXPECT_FALSE(ladder->OnLadder());
    player->TeleportTo(Vector3(0, 0.05f, 0), true);
    Settle();
    EXPECT_TRUE(ladder->OnLadder());
    player->TeleportTo(Vector3(5, 0.05f, 0), true);
    Settle();
    EXPECT_FALSE(ladder->OnLadder());
}

// A floating body in front of the camera, 1 unit ahead at eye height.
std::string Body(float mass, bool kinematic) {
    return R"(,
    { "id": "crate", "name": "Crate", "position": [0, 1.5, 1.0],
      "components": [ { "type": "Engine.BoxCollider", "size": [0.4, 0.4, 0.4] },
                      { "type": "Engine.Rigidbody", "useGravity": false, "mass": )" +
           std::to_string(mass) + R"(, "isKinematic": )" + (kinematic ? "true" : "false") + " } ] }";
}

TEST_F(ModulesTest, PicksUpOnlyLightLooseBodiesAndDropsOnTheSecondPress) {
    struct Case {
        float mass;
        bool kinematic;
        bool taken;
    };
    for (const Case& c : {Case{5.0f, false, true}, Case{5.01f, false, false}, Case{1.0f, true, false}}) {
        SCOPED_TRACE(std::to_string(c.mass) + (c.kinematic ? " kinematic" : ""));
        Load(Body(c.mass, c.kinematic));
        auto* pick = Add<Amble::PickUpModule>();
        Settle();
        Tap(KeyCode::G);
        EXPECT_EQ(pick->Target() != nullptr, c.taken);
        if (!c.taken) continue;
        h.StepSeconds(1.0f);
        // Steered towards the point MaxPickupDistance ahead of the camera.
        Vector3 held = Engine::GameObject::Find("Crate")->transform()->position();
        EXPECT_NEAR(held.z, 2.0f, 0.2f);
        EXPECT_NEAR(held.y, 1.5f, 0.2f);
        Tap(KeyCode::G);
        EXPECT_EQ(pick->Target(), nullptr);
    }
}

TEST_F(ModulesTest, PushingMovesALooseBodyAndStandingStillDoesNot) {
    Load(R"(,
    { "id": "box", "name": "Box", "position": [0, 0.5, 1.2],
      "components": [ { "type": "Engine.BoxCollider", "size": [1, 1, 1] },
                      { "type": "Engine.Rigidbody", "mass": 2 } ] })");
    Add<Amble::RigidbodyPushModule>();
    Settle(30);
    Engine::Transform* box = Engine::GameObject::Find("Box")->transform();
    float rest = box->position().z;
    h.StepSeconds(0.5f);
    EXPECT_NEAR(box->position().z, rest, 0.01f);
    Hold(KeyCode::W);
    h.StepSeconds(1.5f);
    EXPECT_GT(box->position().z, rest + 0.3f);
}

TEST_F(ModulesTest, BobFollowsSpeedAndALandingKicksThePitch) {
    Load("", Vector3(0, 0.05f, -15));
    auto* bob = Add<Amble::BobModule>();
    bob->BobY = Engine::AnimationCurve({Engine::Keyframe(0, 1, 0, 0), Engine::Keyframe(100, 1, 0, 0)});
    Settle();
    Engine::Transform* camera = player->Main().camera->transform();
    h.StepSeconds(0.5f);
    EXPECT_EQ(bob->BobTime(), 0.0f);  // standing still freezes the bob
    EXPECT_NEAR(camera->localPosition().y, player->CurrentCameraHeight, 1e-4f);

    Hold(KeyCode::W);
    h.StepSeconds(1.0f);
    EXPECT_GT(bob->BobTime(), 0.0f);
    EXPECT_NEAR(bob->NormalizedSpeed(), 0.5f, 0.02f);  // walking is half the sprint speed
    // The offset of this frame rides on the camera's placement.
    EXPECT_NEAR(camera->localPosition().y, player->CurrentCameraHeight + 0.1f * 0.5f * bob->BobGlobalMult(), 0.01f);
    Release(KeyCode::W);
    h.StepSeconds(1.0f);

    player->TeleportTo(Position() + Vector3(0, 1.5f, 0), true);  // a fall of about 5 units per second
    for (int i = 0; i < 120 && !player->JustLanded(); ++i) h.Step();
    ASSERT_TRUE(player->JustLanded());
    EXPECT_GT(bob->TargetLandingBobY(), 4.5f);
    EXPECT_GT(bob->CurLandingBobY(), 0.0f);
    h.StepSeconds(1.0f);
    EXPECT_EQ(bob->TargetLandingBobY(), 0.0f);  // decays at 10 degrees per second of target
}

TEST_F(ModulesTest, TheAuthoredPickUpAndCrouchToggleButtonsAreKeysGAndZ) {
    Load("", Vector3(0, 0.05f, 0), R"({ "movementSettings": { "crouchSettings": { "crouchToggle": 1 } } })");
    Settle();
    Hold(KeyCode::G);
    h.Step();
    EXPECT_TRUE(Engine::Input::GetButtonDown("Pick Up"));
    Release(KeyCode::G);
    Tap(KeyCode::Z);
    EXPECT_TRUE(player->CrouchToggle());
    h.Step(30);
    EXPECT_TRUE(player->IsCrouching());
    Tap(KeyCode::Z);
    EXPECT_FALSE(player->CrouchToggle());
}

}  // namespace
}  // namespace PlayerTest
