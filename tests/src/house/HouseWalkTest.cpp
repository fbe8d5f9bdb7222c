#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "HouseFixture.h"
#include "engine/input/KeyCode.h"

namespace HouseTest {
namespace {

// The scene's own player, walked with the keyboard through the house's input adapter.
class HouseWalk : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        h->Step(5);  // spawned and settled
    }
    void WalkForward(float seconds) {
        h->input().PressKey(KeyCode::W);
        h->StepSeconds(seconds);
        h->input().ReleaseKey(KeyCode::W);
        h->Step(10);
    }
};

TEST_F(HouseWalk, StandingThePlayerStopsAtTheLowBeamAndCrouchingPassesUnderIt) {
    Stand({3.4f, 0.05f, 4.6f}, 0);
    WalkForward(1.5f);
    EXPECT_LT(At().z, 5.84f - body.radius + 0.02f) << "stopped by the beam";

    h->input().PressKey(KeyCode::C);
    h->Step(20);
    EXPECT_TRUE(player->IsCrouching());
    WalkForward(2.5f);
    EXPECT_GT(At().z, 6.6f) << "under the beam into the kitchen";
    EXPECT_NEAR(At().y, 0.0f, 0.1f);
    h->input().ReleaseKey(KeyCode::C);
}

TEST_F(HouseWalk, ThePlayerClimbsTheStairsToTheLanding) {
    // The bot waits at a random spawn point and comes out when the player leaves the lobby; one
    // on the landing would meet him on the stairs, which is the chase's business, not the climb's.
    ASSERT_NE(GameCore::BotStatus::Bot(), nullptr);
    GameCore::BotStatus::Bot()->OnFreeze(true);
    Stand({0.7f, 0.05f, 1.0f}, 0);
    WalkForward(4.5f);  // at the match's normal game speed
    EXPECT_GT(At().z, 6.0f);
    EXPECT_NEAR(At().y, kStorey, 0.1f) << "on the landing";
    EXPECT_TRUE(player->IsGrounded());
}

TEST_F(HouseWalk, ThePlayerWalksFromTheLobbyThroughTheDoorwayIntoTheCorridor) {
    OpenDoor("LobbyDoor");
    Stand({3.5f, 0.05f, 3.0f}, 90);
    WalkForward(1.5f);
    EXPECT_GT(At().x, 5.5f) << "through the lobby's doorway";
    EXPECT_NEAR(At().z, 3.0f, 0.05f);
}

TEST_F(HouseWalk, AClosedDoorStopsThePlayerInTheDoorway) {
    Stand({3.5f, 0.05f, 3.0f}, 90);
    WalkForward(1.5f);
    EXPECT_LT(At().x, 5.0f) << "stopped by the lobby's door";
}

}  // namespace
}  // namespace HouseTest
