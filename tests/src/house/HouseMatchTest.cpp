// The match in the house: the lobby as the start room, the porch exit, the crawl duct and the
// bathroom's water, with the scene's own player walked by the keyboard.
#include <string>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/OnClickHandler.h"
#include "HouseFixture.h"
#include "UI/Core/UIManager.h"
#include "engine/input/KeyCode.h"

namespace HouseTest {
namespace {

// Counts two game-wide events while the scene runs: the player leaving the start room, and the
// match ending. SetUp subscribes once the base fixture has built the scene, then lets it settle. A
// test places the player with Stand, drives him with WalkForward and compares the counters.
// TearDown unsubscribes before the base fixture is taken down.
class HouseMatch : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        exits = 0;
        finished = 0;
        onExit = GameCore::Action<>([this] { ++exits; });
        // A win adds 1 and a loss adds 100, so one number tells the outcomes apart: 1 is a single
        // win, 2 is a win reported twice, 100 is a loss and 101 is one of each.
        onFinish = GameCore::Action<bool>([this](bool won) { finished += won ? 1 : 100; });
        GameCore::GameEventManager::OnPlayerExitStartRoom.Subscribe(onExit);
        GameCore::GameEventManager::onFinishGame.Subscribe(onFinish);
        h->Step(10);  // spawned and settled in the lobby
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the actions capture this. They have
        // to go before the fixture does, and they are kept as members so that the same objects can
        // be handed back here.
        GameCore::GameEventManager::OnPlayerExitStartRoom.UnSubscribe(onExit);
        GameCore::GameEventManager::onFinishGame.UnSubscribe(onFinish);
        HouseFixture::TearDown();
    }
    // Holds W in the direction the last Stand or walk left him facing. The time covers only the
    // held key; another 25 steps run around it. When crouched, C goes down 15 steps before the
    // walk and comes up 10 steps after it, so he is low before he moves and does not rise on the
    // way.
    void WalkForward(float seconds, bool crouched = false) {
        if (crouched) h->input().PressKey(KeyCode::C);
        h->Step(15);
        h->input().PressKey(KeyCode::W);
        h->StepSeconds(seconds);
        h->input().ReleaseKey(KeyCode::W);
        h->Step(10);
        if (crouched) h->input().ReleaseKey(KeyCode::C);
    }

    int exits = 0, finished = 0;
    GameCore::Action<> onExit;
    GameCore::Action<bool> onFinish;
};

TEST_F(HouseMatch, TheBotWaitsHiddenWhileThePlayerStaysInTheLobby) {
    ASSERT_NE(GameCore::BotStatus::Bot(), nullptr);
    EXPECT_FALSE(GameCore::BotStatus::Bot()->gameObject()->activeSelf());
    EXPECT_EQ(GameCore::UI::UIManager::StateId(), GameCore::UI::ScreenStateEnum::InGame);
    // A second of standing still must not count as leaving, so the exit depends on where the
    // player goes and not on time.
    h->StepSeconds(1.0f);
    EXPECT_EQ(exits, 0);
}

// One way out of the lobby: where the player stands, where he faces in degrees (0 walks towards
// +z, 90 towards +x), how long he walks and whether he crouches.
struct WayOut {
    const char* name;
    Vector3 from;
    float yaw, seconds;
    bool crouched;
};

class StartRoomWays : public HouseMatch, public ::testing::WithParamInterface<WayOut> {};

TEST_P(StartRoomWays, LeavingTheLobbyShowsTheBot) {
    OpenDoor("LobbyDoor");
    Stand(GetParam().from, GetParam().yaw);
    h->Step(5);
    // The starting spot itself must not count as outside; otherwise the single exit expected below
    // would prove nothing about the walk.
    ASSERT_EQ(exits, 0);
    // The bot's random spawn may be on the landing, where it would catch the climber at once.
    GameCore::BotStatus::Bot()->OnFreeze(true);
    WalkForward(GetParam().seconds, GetParam().crouched);
    EXPECT_EQ(exits, 1) << "at " << At().x << ", " << At().y << ", " << At().z;
    EXPECT_TRUE(GameCore::BotStatus::Bot()->gameObject()->activeSelf());
}

// The name becomes part of the gtest test name, so it must be unique and made of letters and
// digits without spaces.
INSTANTIATE_TEST_SUITE_P(House, StartRoomWays,
                         ::testing::Values(WayOut{"CorridorDoorway", {3.5f, 0.05f, 3.0f}, 90, 2.0f, false},
                                           WayOut{"UnderTheLowBeam", {3.4f, 0.05f, 4.6f}, 0, 3.5f, true},
                                           WayOut{"UpTheStairs", {0.7f, 0.05f, 1.0f}, 0, 4.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HouseMatch, ThePorchsFarEndWinsTheMatch) {
    OpenDoor("FrontDoor");
    Stand({3.0f, 0.05f, 1.0f}, 180);
    WalkForward(2.5f);
    // He starts at z = 1 facing 180, towards -z, so passing -1.5 means more than 2.5 m walked, out
    // through the front door.
    EXPECT_LT(At().z, -1.5f);
    EXPECT_EQ(finished, 1) << "won once";
    EXPECT_EQ(GameCore::UI::UIManager::StateId(), GameCore::UI::ScreenStateEnum::Cutscene) << "the Win film";
}

TEST_F(HouseMatch, ACrouchingPlayerCrawlsThroughTheDuctIntoTheLivingRoom) {
    // The duct's inside is at least 0.9 m high: the crouched body fits, the standing one does not.
    const int solid = NotPlayer() & ~(1 << LayerMask::NameToLayer("Ignore Raycast"));
    const float r = 0.44f;
    // CheckCapsule takes the centres of the end spheres, so the radius is taken off each end. Here
    // they lie at 0.46 and 0.48, a body from 0.02 to 0.92. The second check has its upper centre
    // at 0.76 and reaches up to 1.2. Starting at 0.02 keeps the floor from counting as a hit.
    EXPECT_FALSE(Physics::CheckCapsule(Vector3(10.65f, 0.02f + r, 4.0f), Vector3(10.65f, 0.92f - r, 4.0f), r, solid))
        << "0.9 m of room inside";
    EXPECT_TRUE(Physics::CheckCapsule(Vector3(10.65f, 0.02f + r, 4.0f), Vector3(10.65f, 1.2f - r, 4.0f), r, solid));
    Stand({10.65f, 0.05f, 2.6f}, 0);
    WalkForward(1.5f);
    EXPECT_LT(At().z, 3.4f) << "standing, the duct's roof stops him";
    EXPECT_FALSE(player->InVentilation());
    WalkForward(0.6f, true);
    EXPECT_FALSE(player->InVentilation()) << "the closed hatch keeps him out";
    // The lever beside the duct opens its hatch for a while.
    GameObject::Find("DuctLever")->GetComponent<GameCore::InteractiveObject::OnClickHandler>()->Action(nullptr);
    h->Step(3);
    EXPECT_EQ(GameObject::Find("DuctHatch"), nullptr) << "open";
    // The same crouched walk of 0.6 s as before the lever, continued from where he stopped, so the
    // open hatch is the only thing that lets him in this time.
    WalkForward(0.6f, true);
    EXPECT_TRUE(player->InVentilation()) << "inside the duct at " << At().z;
    WalkForward(1.2f, true);
    EXPECT_GT(At().z, 4.8f) << "out in the living room";
    EXPECT_FALSE(player->InVentilation());
    h->StepSeconds(12.0f);
    EXPECT_NE(GameObject::Find("DuctHatch"), nullptr) << "shut again after the lever's time";
}

TEST_F(HouseMatch, TheBathroomsWaterPutsThePlayerInWater) {
    Stand({9.5f, 0.05f, 1.8f}, 0);
    h->Step(5);
    EXPECT_TRUE(player->InWater());
    EXPECT_FALSE(player->IsSwimming()) << "the camera stays above it";
    // The same player is moved out of the water, which shows that the flag is cleared again and
    // not only set.
    Stand({9.0f, 0.05f, 3.3f}, 0);
    h->Step(5);
    EXPECT_FALSE(player->InWater());
}

}  // namespace
}  // namespace HouseTest
