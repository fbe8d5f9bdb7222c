// The advertisement television and its button, and the duct's waiting zone, over the scripted
// ad fake: the swap after the television's time, each result of the rewarded advertisement,
// the interstitial every `time` seconds while the player stays, and a fresh wait after leaving.
#include <string>
#include <vector>

#include "../analytics/AnalyticsFixture.h"
#include "GameCore/InteractiveObject/Ads/TV_Ads.h"
#include "GameCore/InteractiveObject/Ads/TV_AdsButton.h"
#include "GameCore/InteractiveObject/Ads/WaitAds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace TrapsTest {
namespace {

using namespace GameCore;
using GameCore::InteractiveObject::TV_Ads;
using GameCore::InteractiveObject::TV_AdsButton;
using GameCore::InteractiveObject::WaitAds;
using Engine::AdFormat;
using Engine::FakeAdvertisements;
using Engine::GameObject;
using Engine::Vector3;
using Outcome = FakeAdvertisements::ShowOutcome;

// Steps a small scene in simulated time and checks which objects are active, whether a countdown
// is running and how many showings the ad fake has recorded. SetUp loads the scene from JSON,
// starts the ads and looks up the objects. The television tests then wait for the swap and trigger
// the button directly, while the zone tests move a tagged body in and out of a trigger box. The
// outcome of a showing and the premium flag must be set before the advertisement is asked for.
constexpr float kTvTime = 5;
// This and the television's time repeat the "time" values in the scene's JSON and must change
// together with them.
constexpr float kZoneTime = 5;
// Long enough for an in-game advertisement's delay, ping, showing and real-time tail.
constexpr float kAdLength = 4;

class AdsObjects : public AnalyticsTests::AnalyticsFixture {
protected:
    // Added in the constructor, so physics is in the runtime before SetUp loads the trigger box.
    AdsObjects() { h.runtime().AddModule(std::make_unique<Engine::PhysicsWorld>()); }
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The television starts running: its cell is true and the advertisement button is
        // inactive. The zone is a 2 unit cube around (0, 1, 0), so it reaches from -1 to 1 along
        // x.
        h.LoadSceneJson(R"({ "objects": [
          { "name": "GameReference", "components": [ { "type": "GameCore.GameReference" },
              { "type": "GameCore.DifficultyController", "config": "config/DifficultyConfig.json" },
              { "type": "GameCore.Common.InternetConnectionPing", "pingHost": "ping.test" } ] },
          { "id": "tv_active", "name": "TVActive", "components": [ { "type": "GameCore.BoolCellContainer", "Value": true } ] },
          { "id": "tv_orig", "name": "TVButton" },
          { "id": "tv_ads_click", "name": "TVAdsCanClick", "components": [ { "type": "GameCore.BoolCellContainer" } ] },
          { "id": "tv_ads", "name": "TVAdsButton", "active": false, "components": [
              { "type": "GameCore.InteractiveObject.TV_AdsButton", "CanClick": "#tv_ads_click", "OrigButton": "#tv_orig",
                "ActiveTVCell": "#tv_active" } ] },
          { "name": "TV", "components": [ { "type": "GameCore.InteractiveObject.TV_Ads", "isActive": "#tv_active",
              "OrigButton": "#tv_orig", "AdsButton": "#tv_ads", "time": 5 } ] },
          { "name": "WaitZone", "position": [0, 1, 0], "components": [
              { "type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
              { "type": "GameCore.InteractiveObject.WaitAds", "time": 5 } ] } ] })");
        // The scene's objects get one frame before the ads start.
        h.Step();
        StartAds();
        tv = GameObject::Find("TV")->GetComponent<TV_Ads>();
        zone = GameObject::Find("WaitZone")->GetComponent<WaitAds>();
        orig = GameObject::Find("TVButton");
        adsButton = tv->AdsButton.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them.
        ASSERT_TRUE(tv && zone && orig && adsButton);
    }
    void TearDown() override {
        // The premium flag is not part of the scene, so it is cleared here to keep an exempt case
        // from affecting the tests after it.
        UserData::set_IsPremium(false);
        AnalyticsFixture::TearDown();
    }
    bool TvActive() const { return tv->isActive->Cell.value(); }
    // Counts the showings the fake recorded for one placement. A showing that failed is counted
    // too, which the DisplayFailed cases rely on.
    int Shows(const std::string& placement) {
        int n = 0;
        for (const auto& s : fakes().ads.shows()) n += s.placement == placement;
        return n;
    }
    // A body tagged "Player", outside the zone until moved.
    GameObject* PlayerBody() {
        GameObject* go = GameObject::Create("Player");
        go->set_tag("Player");
        // At x = 6 the small box is far outside the zone, whose edge is at x = 1.
        go->transform()->set_position(Vector3(6, 1, 0));
        go->AddComponent<Engine::BoxCollider>()->set_size(Vector3(0.4f, 0.4f, 0.4f));
        auto* rb = go->AddComponent<Engine::Rigidbody>();
        // A kinematic body is not pushed by forces or contacts, so it stays exactly where Enter
        // and Leave put it.
        rb->set_isKinematic(true);
        rb->set_useGravity(false);
        // One frame outside the zone, so that the later move into it is a real entry.
        h.Step();
        return go;
    }
    void Enter(GameObject* body) {
        body->transform()->set_position(Vector3(0, 1, 0));
        h.Step();
    }
    void Leave(GameObject* body) {
        body->transform()->set_position(Vector3(6, 1, 0));
        // Gives the physics a few frames to report the exit before the test goes on.
        h.Step(3);
    }

    TV_Ads* tv = nullptr;
    WaitAds* zone = nullptr;
    GameObject* orig = nullptr;
    GameObject* adsButton = nullptr;
};

TEST_F(AdsObjects, TheTelevisionSwapsToItsAdvertisementButtonWhenItsTimeIsUp) {
    EXPECT_TRUE(tv->timer().has_value());
    // Checks at 4.8 and 5.2 seconds enclose the 5 second mark with some room for frame rounding.
    h.StepSeconds(kTvTime - 0.2f);
    EXPECT_TRUE(orig->activeSelf());
    EXPECT_FALSE(adsButton->activeSelf());
    h.StepSeconds(0.4f);
    EXPECT_FALSE(orig->activeSelf());
    EXPECT_TRUE(adsButton->activeSelf());
    EXPECT_FALSE(TvActive());
    // The countdown is gone after the swap, so nothing is left to start another cycle. Ten more
    // seconds confirm it.
    EXPECT_FALSE(tv->timer().has_value());
    h.StepSeconds(kTvTime * 2);
    EXPECT_TRUE(adsButton->activeSelf()) << "idle until an advertisement is watched";
}

struct TvCase {
    const char* name;
    bool premium;
    Outcome outcome;
    // Whether the original button and the active cell are expected back after the click.
    bool restored;
};

class TvResult : public AdsObjects, public ::testing::WithParamInterface<TvCase> {};

TEST_P(TvResult, OnlyAFinishedRewardedAdvertisementGivesTheTelevisionBack) {
    UserData::set_IsPremium(GetParam().premium);
    // The fake's answer is set before the button asks for the advertisement.
    fakes().ads.SetShow(AdFormat::Rewarded, GetParam().outcome);
    h.StepSeconds(kTvTime + 0.2f);
    ASSERT_TRUE(adsButton->activeSelf());
    // The button is triggered directly, with no one interacting, so no player is needed in the
    // scene.
    adsButton->GetComponent<TV_AdsButton>()->Action(nullptr);
    h.StepSeconds(kAdLength);
    // A failed or closed advertisement still counts as one showing. An exempt user gets the
    // television back with none.
    EXPECT_EQ(Shows("AdTv"), GetParam().premium ? 0 : 1);
    EXPECT_EQ(orig->activeSelf(), GetParam().restored);
    EXPECT_EQ(adsButton->activeSelf(), !GetParam().restored);
    EXPECT_EQ(TvActive(), GetParam().restored);
    // The cases that stay on the advertisement button end here. For the others the new countdown
    // began during the wait above, so 5.2 more seconds are enough for the second swap.
    if (!GetParam().restored) return;
    // Running again: the cycle starts over.
    h.StepSeconds(kTvTime + 0.2f);
    EXPECT_TRUE(adsButton->activeSelf());
    EXPECT_FALSE(orig->activeSelf());
}

// The exempt case is set to fail on purpose: had an advertisement been asked for, the television
// would not have come back.
INSTANTIATE_TEST_SUITE_P(Results, TvResult,
                         ::testing::Values(TvCase{"Watched", false, Outcome::Watched, true},
                                           TvCase{"ClosedEarly", false, Outcome::ClosedEarly, false},
                                           TvCase{"DisplayFailed", false, Outcome::Fail, false},
                                           TvCase{"PremiumExempt", true, Outcome::Fail, true}),
                         [](const ::testing::TestParamInfo<TvCase>& info) { return std::string(info.param.name); });

TEST_F(AdsObjects, LeavingTheWaitingZoneEarlyShowsNothingAndAReEntryWaitsAfresh) {
    GameObject* body = PlayerBody();
    Enter(body);
    EXPECT_TRUE(zone->timer().has_value());
    // Leaves after 4 of the 5 seconds. If the wait went on or was only paused outside, the next 5
    // seconds or the early part of the second visit would set it off.
    h.StepSeconds(kZoneTime - 1);
    Leave(body);
    EXPECT_FALSE(zone->timer().has_value());
    h.StepSeconds(kZoneTime);
    Enter(body);
    h.StepSeconds(kZoneTime - 1);
    EXPECT_TRUE(zone->timer().has_value()) << "a fresh wait, not the first one's rest";
    // One second of the wait is left, and the other three are for the advertisement to show. A
    // second one would need another full wait, so the count is exactly 1.
    h.StepSeconds(kAdLength);
    EXPECT_EQ(Shows("ventilationAdvertising"), 1);
}

TEST_F(AdsObjects, SomethingElseInTheZoneStartsNoWait) {
    GameObject* crate = PlayerBody();
    // The body is the same as the player's in all but its tag, so the tag alone decides that no
    // wait starts.
    crate->set_tag("Untagged");
    Enter(crate);
    EXPECT_FALSE(zone->timer().has_value());
}

// There is no expected result as in TvCase, because each outcome leads to the next wait. Only
// premium changes the count.
struct ZoneCase {
    const char* name;
    bool premium;
    Outcome outcome;
};

class ZoneResult : public AdsObjects, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneResult, AStayingPlayerGetsAnInterstitialEveryTimeSecondsPlusItsLengthWhateverTheResult) {
    UserData::set_IsPremium(GetParam().premium);
    fakes().ads.SetShow(AdFormat::Interstitial, GetParam().outcome);
    GameObject* body = PlayerBody();
    Enter(body);
    // At 4.8 seconds the countdown still runs and nothing has been shown. The next step goes to
    // 5.2, just past the end of the wait.
    h.StepSeconds(kZoneTime - 0.2f);
    EXPECT_TRUE(zone->timer().has_value());
    EXPECT_EQ(Shows("ventilationAdvertising"), 0);
    h.StepSeconds(0.4f);
    if (GetParam().premium) {
        // Answered at once: the next wait has begun.
        ASSERT_TRUE(zone->timer().has_value());
        // The wait ended about 0.2 seconds ago, so a countdown that began again at once has passed
        // less than 0.5.
        EXPECT_LT(zone->timer()->Passed(), 0.5f);
    } else {
        EXPECT_FALSE(zone->timer().has_value()) << "no countdown while the advertisement is asked for";
        h.StepSeconds(kAdLength);
        EXPECT_EQ(Shows("ventilationAdvertising"), 1);
        ASSERT_TRUE(zone->timer().has_value()) << "any result starts the next wait";
    }
    // Nine more seconds cover the next wait and its advertisement, so the count goes from 1 to 2
    // while the player has not moved.
    h.StepSeconds(kZoneTime + kAdLength);
    EXPECT_EQ(Shows("ventilationAdvertising"), GetParam().premium ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Results, ZoneResult,
                         ::testing::Values(ZoneCase{"Watched", false, Outcome::Watched},
                                           ZoneCase{"DisplayFailed", false, Outcome::Fail},
                                           ZoneCase{"PremiumExempt", true, Outcome::Watched}),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TrapsTest
