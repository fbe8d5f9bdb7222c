// The house's footstep surfaces, its forced-surface volumes and the ladder from the living
// room up through the hatch into the bedroom, walked with the scene's own player.
#include "Amble/FootstepAsset.h"
#include "Amble/LadderModule.h"
#include "HouseFixture.h"
#include "engine/input/KeyCode.h"

namespace HouseTest {
namespace {

// Tests put the player somewhere with Stand or walk him there by key, then compare two things: the
// surface name in his current footstep data and the path of the asset it comes from. A
// forced-surface volume changes the asset, while ordinary floors change just the surface within
// one asset.
class HouseFootsteps : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        h->Step(5);
    }
    std::string Surface() {
        // Without data the name is "(none)", so a missing surface shows as a readable mismatch
        // instead of a null access.
        Amble::FootstepAsset::Data* d = player->CurrentFootstepData();
        return d ? d->name : "(none)";
    }
    std::string AssetPath() const { return player->Footstep().Asset() ? player->Footstep().Asset()->path() : "(none)"; }
};

TEST_F(HouseFootsteps, EachFloorSoundsOfItsOwnSurface) {
    struct Case {
        Vector3 feet;
        const char* surface;
    };
    // Feet start 0.05 above the floor, at y 0.05 or 3.05. The point x 8.5, z 6.0 comes twice,
    // carpet upstairs and wood below, so the storey has to count as well as the plan position.
    for (const Case& c : {Case{{3.2f, 0.05f, 3.0f}, "Wood"}, Case{{3.8f, 0.05f, 7.0f}, "Tile"},
                          Case{{9.0f, 0.05f, 2.0f}, "Tile"}, Case{{8.5f, 3.05f, 6.0f}, "Carpet"},
                          Case{{2.8f, 3.05f, 8.2f}, "Carpet"}, Case{{8.5f, 0.05f, 6.0f}, "Wood"}}) {
        Stand(c.feet, 0);
        EXPECT_EQ(Surface(), c.surface) << c.feet.x << ", " << c.feet.y << ", " << c.feet.z;
        EXPECT_EQ(AssetPath(), "config/footsteps/PlayerFootsteps.json");
    }
    // The player still stands on the living room's wood, so the water has to win over the floor.
    player->set_InWater(true);
    player->CameraInWater = true;
    EXPECT_EQ(Surface(), "Swimming");
}

TEST_F(HouseFootsteps, TheStairsAndThePorchForceTheirAssetsWhileThePlayerIsOnThem) {
    // Yaw 0 looks along +z, so W walks him from the foot of the stairs up the flight.
    Stand({0.7f, 0.05f, 1.0f}, 0);
    h->input().PressKey(KeyCode::W);
    h->StepSeconds(1.0f);
    EXPECT_EQ(AssetPath(), "config/footsteps/WoodFootsteps.json") << "on the flight";
    EXPECT_EQ(Surface(), "Wood");
    h->StepSeconds(2.0f);
    h->input().ReleaseKey(KeyCode::W);
    Stand({3.4f, 3.05f, 3.5f}, 0);
    EXPECT_EQ(AssetPath(), "config/footsteps/PlayerFootsteps.json") << "off it on the landing";

    // Negative z is outside the house, whose rooms begin at z 0.1.
    Stand({3.0f, 0.05f, -1.3f}, 0);
    EXPECT_EQ(AssetPath(), "config/footsteps/StapleFootsteps.json") << "on the porch";
    EXPECT_EQ(Surface(), "Staple");
    Stand({3.2f, 0.05f, 3.0f}, 0);
    EXPECT_EQ(AssetPath(), "config/footsteps/PlayerFootsteps.json");
}

TEST_F(HouseFootsteps, TheLadderLeadsUpThroughTheHatchIntoTheBedroomAndBackDown) {
    auto* ladder = player->GetComponent<Amble::LadderModule>();
    ASSERT_NE(ladder, nullptr);
    if (GameObject* bot = GameObject::Find("Bot")) bot->SetActive(false);  // the climb alone
    // At the foot of the ladder, facing the wall, looking up.
    Stand({7.9f, 0.05f, 4.6f}, 180, 60);
    // No key is down yet: standing at the ladder is enough to be on it.
    EXPECT_TRUE(ladder->OnLadder());
    h->input().PressKey(KeyCode::W);
    // Ends 0.3 above the bedroom floor at y 3.0; the frame limit keeps a stuck climb from looping
    // forever.
    for (int i = 0; i < 240 && At().y < 3.3f; ++i) h->Step();
    EXPECT_GT(At().y, 3.3f) << "up through the hatch";
    // W stays down, so the turn alone changes the climb into a walk along +z.
    Look(0, 0);  // turn round onto the bedroom floor
    h->StepSeconds(1.0f);
    h->input().ReleaseKey(KeyCode::W);
    h->Step(30);
    EXPECT_FALSE(ladder->OnLadder());
    // The hatch ends at z 5.1, so 5.5 is well onto the floor.
    EXPECT_GT(At().z, 5.5f);
    EXPECT_NEAR(At().y, kStorey, 0.1f) << "standing in the bedroom";
    EXPECT_TRUE(player->IsGrounded());

    // Back at the hatch, looking down, and down the ladder.
    Stand({7.9f, 3.05f, 5.6f}, 180, -60);
    // From z 5.6 he walks back along -z over the hatch edge at 5.1.
    h->input().PressKey(KeyCode::W);
    for (int i = 0; i < 360 && At().y > 0.2f; ++i) h->Step();
    h->input().ReleaseKey(KeyCode::W);
    EXPECT_LT(At().y, 0.2f) << "down in the living room";
    // These bounds are the hatch opening's z range, so he came down below it.
    EXPECT_GT(At().z, 4.1f);
    EXPECT_LT(At().z, 5.1f);
}

}  // namespace
}  // namespace HouseTest
