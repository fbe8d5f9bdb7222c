// What the player sees through the house's virtual cameras: the bot's catch, the fire death's
// two cameras, and his own view given back after a respawn with his look working.
#include <memory>
#include <vector>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/FSM/Killing.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/InteractiveObject/Trap/BonfireDeath.h"
#include "GameCore/VirtualCamera/VirtualCameraCollection.h"
#include "HouseFixture.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/timeline/CameraBrain.h"
#include "engine/timeline/VirtualCamera.h"

namespace HouseTest {
namespace {

using GameCore::VirtualCameraCollection;
using GameCore::VirtualCamType;

// Compares two points by their distance, with the tolerance itself still accepted. It returns an
// assertion result so that a failure prints both points and not just "false".
inline ::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    if ((a - b).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not near (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

// Holds the player's camera and the brain that places it while a virtual camera is live, and
// records the result of each finished game. The tests compare the real camera with the view worked
// out from the player's position and look.
class HouseCameras : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        // Subscribed before the house is stepped, so no finish can be missed. The handler writes
        // into this fixture, so TearDown removes it from the static event first.
        onFinish = GameCore::Action<bool>([this](bool won) { finishes.push_back(won); });
        GameCore::GameEventManager::onFinishGame.Subscribe(onFinish);
        h->Step(10);  // spawned and settled in the lobby
        eye = player->Main().camera.get();
        ASSERT_NE(eye, nullptr);
        brain = eye->GetComponent<CameraBrain>();
        ASSERT_NE(brain, nullptr) << "the player's camera has the brain";
    }
    void TearDown() override {
        GameCore::GameEventManager::onFinishGame.UnSubscribe(onFinish);
        HouseFixture::TearDown();
    }
    Transform* Eye() const { return eye->transform(); }
    // Where the player's own view is: at his eye height, turned by his look.
    Vector3 OwnEyePosition() const {
        return player->transform()->position() + Vector3(0, player->Main().cameraHeight, 0);
    }
    Vector3 OwnLookDirection() const {
        // LookAngles.x is the turn and LookAngles.y the tilt, positive upward. The tilt is negated
        // because a positive rotation about x points forward down.
        return Quaternion::Euler(-player->LookAngles.y, player->LookAngles.x, 0) * Vector3::forward;
    }
    // Checks that nothing is left over from a virtual camera: the brain has let go, the local and
    // world positions and the direction are the player's own, and the field of view is back at 60.
    void ExpectOwnView() {
        EXPECT_FALSE(brain->IsPlacing());
        EXPECT_TRUE(Near(Eye()->localPosition(), Vector3(0, player->Main().cameraHeight, 0)));
        EXPECT_TRUE(Near(Eye()->position(), OwnEyePosition()));
        EXPECT_TRUE(Near(Eye()->forward(), OwnLookDirection()));
        EXPECT_FLOAT_EQ(eye->fieldOfView(), 60);
    }
    Vector3 HeadOf(const char* name) const { return GameObject::Find(name)->transform()->position(); }

    Engine::Camera* eye = nullptr;
    CameraBrain* brain = nullptr;
    std::vector<bool> finishes;
    GameCore::Action<bool> onFinish;
};

TEST_F(HouseCameras, WithNoVirtualCameraLiveThePlayerSeesThroughHisOwnEyesAndLooksRound) {
    ExpectOwnView();
    InputManager::SetMouseInput(Vector2(4, 1));
    h->Step(20);
    // Stops the input and runs two more steps, so the comparison is not made in the middle of a
    // mouse movement.
    InputManager::SetMouseInput(Vector2(0, 0));
    h->Step(2);
    // Makes sure the look really turned; otherwise the second check would only repeat the first.
    ASSERT_GT(player->LookAngles.x, 1.0f);
    ExpectOwnView();
}

TEST_F(HouseCameras, TheCatchShowsTheBotsKillingCameraAndTheRespawnGivesThePlayerHisOwnView) {
    Character::Bot* bot = GameCore::BotStatus::Bot();
    ASSERT_NE(bot, nullptr);
    Engine::VirtualCamera* killing = VirtualCameraCollection::GetCamera(VirtualCamType::Killing);
    ASSERT_NE(killing, nullptr);
    EXPECT_TRUE(killing->transform()->IsChildOf(bot->transform())) << "carried by the bot";
    EXPECT_FALSE(killing->enabled()) << "off until a catch";

    // The player stands in the lobby, the bot in front of him.
    player->TeleportTo(Rooms().front().Spot() + Vector3(0, 0.05f, 0), true);
    h->Step(5);
    bot->gameObject()->SetActive(true);
    bot->Teleport(Rooms().front().Spot() + Vector3(0, 0, 1.5f));
    h->Step(2);
    // The active bot standing 1.5 in front of the player does not change the view by itself; the
    // Killing state does.
    ExpectOwnView();
    bot->ChangeState(std::make_shared<FMS::Killing>(), false);
    // One step has to be enough: the positions are compared right after it, so a slow blend from
    // the player's eye would fail.
    h->Step();
    ASSERT_EQ(brain->ActiveVirtualCamera(), killing);
    EXPECT_TRUE(Near(Eye()->position(), killing->transform()->position()));
    Vector3 toPlayer = (GameObject::FindWithTag("Player")->transform()->Find("BodyPoints/Stay/Head")->position() -
                        Eye()->position())
                           .normalized();
    EXPECT_TRUE(Near(Eye()->forward(), toPlayer)) << "looking at the caught player";
    // A dot product of -0.5 is an angle of 120 degrees, so the view may turn away from the bot's
    // own direction but not straight back against it.
    EXPECT_GT(Vector3::Dot(Eye()->forward(), bot->transform()->forward()), -0.5f) << "from the bot's side";
    EXPECT_GT((Eye()->position() - OwnEyePosition()).magnitude(), 1.0f) << "not the player's own eye";

    // Through the fades to the caught screen and the respawn.
    bool gaveBack = false;
    for (int i = 0; i < 60 * 40 && !(player->enabled() && GameCore::UI::Adapter::AdaptersConfig::Inst()->ControlEnabled());
         ++i) {
        h->Step();
        // Catches the first step in which the brain has let the camera go. The bot must already be
        // hidden in that same step, or the player would see it from his own eye.
        if (!gaveBack && !brain->IsPlacing()) {
            gaveBack = true;
            EXPECT_FALSE(bot->gameObject()->activeInHierarchy()) << "the view comes back as the bot is hidden";
        }
    }
    // Exactly one finish, and a lost one. A second event from the same catch would make the list
    // longer and fail.
    ASSERT_EQ(finishes, std::vector<bool>{false});
    ASSERT_TRUE(player->enabled()) << "respawned";
    EXPECT_TRUE(gaveBack);
    h->Step(2);
    ExpectOwnView();
    EXPECT_FALSE(killing->isActiveAndEnabled());

    // His look turns the view again (the controls' adapter feeds it; here it is steered directly).
    const Vector3 before = Eye()->forward();
    // Only the target is set, because the look moves toward it over time; the two seconds that
    // follow give it time to turn.
    player->TargetLookAngles = player->LookAngles + Vector2(40, 15);
    h->StepSeconds(2.0f);
    // Taking the offset off the target gives the old angles back, so this measures how far the
    // look has turned. The whole turn would be about 42.7 degrees.
    ASSERT_GT(Vector2::Distance(player->LookAngles, player->TargetLookAngles - Vector2(40, 15)), 10.0f);
    // 0.999 is the cosine of about 2.6 degrees, so the camera has to turn by more than that.
    EXPECT_LT(Vector3::Dot(before, Eye()->forward()), 0.999f) << "the look moved the camera";
    ExpectOwnView();
}

TEST_F(HouseCameras, AFireDeathShowsTheShakingCameraAtTheEyeThenTheDeadCameraOverTheBody) {
    auto* pit = GameObject::Find("GardenFirePit")->GetComponent<GameCore::InteractiveObject::BonfireDeath>();
    ASSERT_NE(pit, nullptr);
    Engine::VirtualCamera* shaking = VirtualCameraCollection::GetCamera(VirtualCamType::BonefireShaking);
    Engine::VirtualCamera* dead = VirtualCameraCollection::GetCamera(VirtualCamType::BonefireDead);
    player->TeleportTo({16.0f, 0.05f, 2.5f}, true);
    player->TargetLookAngles = Vector2(30, 10);
    // Setting the current angles to the target leaves the look at rest, so the direction saved
    // below stays the right one to compare with when the shaking camera takes over.
    player->LookAngles = player->TargetLookAngles;
    const Vector3 look = OwnLookDirection();

    std::vector<Engine::VirtualCamera*> shown;
    bool shakingChecked = false, deadChecked = false;
    for (int i = 0; i < 60 * 3; ++i) {
        h->Step();
        Engine::VirtualCamera* live = brain->ActiveVirtualCamera();
        // Notes a camera only when it differs from the last one, so the list is the order of
        // changes and not one entry per step.
        if (shown.empty() || shown.back() != live) shown.push_back(live);
        // Compares only in the first step this camera is live, before the shaking can carry it
        // away from the player's view.
        if (live == shaking && !shakingChecked) {
            shakingChecked = true;
            EXPECT_TRUE(Near(Eye()->position(), OwnEyePosition())) << "the shaking camera holds the eye";
            EXPECT_TRUE(Near(Eye()->forward(), look, 1e-2f)) << "and the player's view";
        }
        if (live == dead && !deadChecked) {
            deadChecked = true;
            Transform* head = GameObject::FindWithTag("Player")->transform()->Find("BodyPoints/Stay/Head");
            Transform* hips = GameObject::FindWithTag("Player")->transform()->Find("BodyPoints/Stay/Hips");
            // The offset is in the head's own axes, 1.2 up and 0.8 back, and is turned by the
            // head's rotation so that it follows the way the body lies.
            Vector3 at = head->position() + head->rotation() * Vector3(0, 1.2f, -0.8f);
            EXPECT_TRUE(Near(Eye()->position(), at)) << "above and behind the head";
            EXPECT_TRUE(Near(Eye()->forward(), (hips->position() - at).normalized())) << "looking down at the body";
        }
    }
    EXPECT_TRUE(pit->IsStarted());
    // Null stands for the player's own view, which must still be showing after the first step. A
    // flicker or a return to an earlier camera would add an entry and fail.
    EXPECT_EQ(shown, (std::vector<Engine::VirtualCamera*>{nullptr, shaking, dead}));
}

}  // namespace
}  // namespace HouseTest
