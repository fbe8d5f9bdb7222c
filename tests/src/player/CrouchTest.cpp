/*
 * Drives a loaded player through held and latched crouching and checks body height, camera height,
 * refusals and the events raised. Each test loads the scene with a crouch option, where 0 answers
 * to the held key and 1 to the toggle call, then steps the engine so that heights can settle. A
 * static beam across the walk serves as the low ceiling that stops the player from standing up.
 * Messages and pose changes arrive through static UI events, and crouch changes through the
 * player's own event; the fixture collects all three in vectors that the tests compare.
 */
#include <string>
#include <vector>

#include "GameCore/Events/UIEventManager.h"
#include "GameCore/Tools/LexiLoc.h"
#include "PlayerFixture.h"

namespace PlayerTest {
namespace {

// A beam across the walk, its underside 1.2 above the floor: between the crouching (0.8) and
// the standing (1.7) height. The player starts 2.5 in front of it.
const char* kBeam = R"(, { "id": "beam", "name": "Beam", "static": true, "position": [0, 1.7, 0],
    "components": [ { "type": "Engine.BoxCollider", "size": [6, 1, 1] } ] })";
// The beam is 1 deep around z 0, so its near face is at z -0.5 and the walk towards it runs along
// +z.
const Vector3 kBeforeBeam(0, 0.05f, -2.5f);

class CrouchTest : public PlayerFixture {
protected:
    // The two actions are kept as members because the destructor has to pass the same ones to
    // UnSubscribe.
    CrouchTest() {
        messages = GameCore::Action<std::string>([this](const std::string& m) { shown.push_back(m); });
        poses = GameCore::Action<bool>([this](bool p) { poseEvents.push_back(p); });
        GameCore::UIEventManager::OnIngameMessage.Subscribe(messages);
        GameCore::UIEventManager::OnPlayerPoseChanged.Subscribe(poses);
    }
    // The UI events are static and outlive the fixture, while the callbacks capture this. Left
    // subscribed, they would write into destroyed vectors during a later test.
    ~CrouchTest() override {
        GameCore::UIEventManager::OnIngameMessage.UnSubscribe(messages);
        GameCore::UIEventManager::OnPlayerPoseChanged.UnSubscribe(poses);
    }
    // Merges the crouch option into the scene as a settings override. The player exists only after
    // Load, so his own event is subscribed here and not in the constructor; anything raised during
    // loading is not recorded.
    Player* LoadWithOption(int option) {
        Load(kBeam, kBeforeBeam,
             R"({ "movementSettings": { "crouchSettings": { "crouchToggle": )" + std::to_string(option) + " } } }");
        player->OnCrouch.Subscribe(GameCore::Action<bool>([this](bool c) { crouchEvents.push_back(c); }));
        Settle();
        return player;
    }
    // Walks forward until the body is under the beam's middle.
    void WalkUnderTheBeam() {
        Hold(KeyCode::W);
        // The limit of 300 steps ends the loop when the beam blocks a body that is too tall; the
        // asserts below then report it instead of the test hanging.
        for (int i = 0; i < 300 && Position().z < 0; ++i) h.Step();
        Release(KeyCode::W);
        // The body needs some steps to come to rest after the key is released. The window from
        // -0.3 to 0.5 makes sure it has not slid out from under the beam. A failed assert leaves
        // this helper but not the calling test.
        h.Step(30);
        ASSERT_GT(Position().z, -0.3f);
        ASSERT_LT(Position().z, 0.5f);
    }
    // The beam's far face is at z 0.5, so z 2 is clear of it, and the 60 steps after that leave
    // time for the body and camera to rise.
    void WalkOut() {
        Hold(KeyCode::W);
        for (int i = 0; i < 300 && Position().z < 2.0f; ++i) h.Step();
        Release(KeyCode::W);
        h.Step(60);
    }

    GameCore::Action<std::string> messages;
    GameCore::Action<bool> poses;
    std::vector<std::string> shown;
    std::vector<bool> poseEvents;
    std::vector<bool> crouchEvents;
};

// The key is released while the beam is overhead, so the wish to stand is there but the room is
// not. The body must stay at 0.8 with no refusal message, and rise without further input once it
// has walked out.
TEST_F(CrouchTest, AHeldCrouchStaysDownUnderALowCeilingWithoutAMessage) {
    LoadWithOption(0);  // CrouchHoldOnly
    Hold(KeyCode::C);
    h.Step(60);
    EXPECT_TRUE(player->IsCrouching());
    EXPECT_NEAR(player->CurrentHeight, 0.8f, 0.01f);
    EXPECT_NEAR(player->CurrentCameraHeight, 0.6f, 0.01f);
    WalkUnderTheBeam();
    Release(KeyCode::C);
    h.Step(60);
    EXPECT_TRUE(player->IsCrouching());  // the beam keeps the body down
    EXPECT_NEAR(player->CurrentHeight, 0.8f, 0.01f);
    // CanCrouch answers false here although the player is already down, because the beam blocks
    // the change of stance.
    EXPECT_FALSE(player->CanCrouch());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(crouchEvents.empty());  // the held crouch is not the latched one
    WalkOut();
    EXPECT_FALSE(player->IsCrouching());
    EXPECT_NEAR(player->CurrentHeight, 1.7f, 0.01f);
    EXPECT_NEAR(player->CurrentCameraHeight, 1.5f, 0.01f);
}

TEST_F(CrouchTest, ALatchedCrouchRefusesToStandUnderALowCeilingWithTheMessage) {
    LoadWithOption(1);  // CrouchToggleOnly
    player->ChangeStateCrouch();
    h.Step(60);
    EXPECT_TRUE(player->CrouchToggled());
    EXPECT_TRUE(player->IsCrouching());
    WalkUnderTheBeam();
    // This call asks to stand up under the beam. It must leave the flag set and show one message.
    player->ChangeStateCrouch();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GameCore::LexiLoc::Localized("Player.CantCrouch"));
    EXPECT_TRUE(player->CrouchToggled());
    WalkOut();
    player->ChangeStateCrouch();
    EXPECT_FALSE(player->CrouchToggled());
    // Three calls were made but two events are expected: the refused one in the middle raises
    // neither the crouch event nor the pose event.
    EXPECT_EQ(crouchEvents, (std::vector<bool>{true, false}));
    EXPECT_EQ(poseEvents, (std::vector<bool>{true, false}));
    h.Step(60);
    EXPECT_NEAR(player->CurrentHeight, 1.7f, 0.01f);
}

// The player stays at his spawn in front of the beam, so the lock alone causes the refusals.
// ChangeStateCrouch and ForceUp are each refused with a message, which makes two, and the same
// ForceUp succeeds once the lock is off.
TEST_F(CrouchTest, ALockedCrouchIsAlwaysRefused) {
    LoadWithOption(1);
    player->ChangeStateCrouch();
    player->LockCrouch = true;
    player->ChangeStateCrouch();
    player->ForceUp();
    EXPECT_TRUE(player->CrouchToggled());
    EXPECT_EQ(shown.size(), 2u);
    player->LockCrouch = false;
    player->ForceUp();
    EXPECT_FALSE(player->CrouchToggled());
}

TEST_F(CrouchTest, ForcingTheCrouchSnapsTheCapsuleWhileTheCameraSinks) {
    LoadWithOption(1);
    player->ForceChangeCrouchState();
    EXPECT_TRUE(player->CrouchToggled());
    // No step has run since the forced change, so the body height and the controller's capsule
    // must already be 0.8, while the camera is still at its standing 1.5.
    EXPECT_FLOAT_EQ(player->CurrentHeight, 0.8f);
    EXPECT_FLOAT_EQ(player->Controller()->height(), 0.8f);
    EXPECT_FLOAT_EQ(player->CurrentCameraHeight, 1.5f);
    // After a single step the camera must be strictly between 1.5 and 0.6, which proves it moves
    // gradually and does not jump.
    h.Step();
    EXPECT_LT(player->CurrentCameraHeight, 1.5f);
    EXPECT_GT(player->CurrentCameraHeight, 0.6f);
    h.Step(60);
    EXPECT_NEAR(player->Main().camera->transform()->localPosition().y, 0.6f, 0.01f);
}

// The player is down through the held key while the latched flag is off. ForceUp acts on the flag,
// so it must neither raise an event nor lift the body.
TEST_F(CrouchTest, ForceUpWithTheFlagOffChangesNothing) {
    LoadWithOption(0);
    Hold(KeyCode::C);
    h.Step(30);
    player->ForceUp();
    EXPECT_FALSE(player->CrouchToggled());
    EXPECT_TRUE(player->IsCrouching());
    EXPECT_TRUE(crouchEvents.empty());
}

TEST_F(CrouchTest, WithHoldOnlyTheLatchedFlagRaisesEventsAndPicksTheBodyPointsButDoesNotCrouch) {
    LoadWithOption(0);
    auto& info = player->BotColliderInfo();
    // The address of the standing set is taken before the flag changes; the later checks compare
    // addresses to see which set is selected.
    const auto* standing = &info.TargetTransform();
    player->ChangeStateCrouch();
    h.Step(30);
    EXPECT_FALSE(player->IsCrouching());
    EXPECT_NEAR(player->CurrentHeight, 1.7f, 0.01f);
    EXPECT_EQ(crouchEvents, (std::vector<bool>{true}));
    EXPECT_NE(&info.TargetTransform(), standing);
    ASSERT_EQ(info.TargetTransform().MiddlePoints.size(), 3u);
    EXPECT_EQ(info.TargetTransform().MiddlePoints[0]->name(), "Head");
    // The held crouch does not change the points: the latched flag decides.
    player->ChangeStateCrouch();
    // The second ChangeStateCrouch has cleared the flag, so now the body is crouched but the
    // standing set with its four middle points must stay selected.
    Hold(KeyCode::C);
    h.Step(30);
    EXPECT_TRUE(player->IsCrouching());
    EXPECT_EQ(&info.TargetTransform(), standing);
    EXPECT_EQ(info.TargetTransform().MiddlePoints.size(), 4u);
}

}  // namespace
}  // namespace PlayerTest
