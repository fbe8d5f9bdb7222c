// Product-analytics payloads over the analytics fake, the mode, and the kit forwarding.
#include <functional>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"

#include "Data/ExpTable.h"
#include "GameCore/Difficulty/DifficultyData.h"
#include "Statistic/GameMetrics.h"
#include "Statistic/StoredDate.h"
#include "engine/formats/Json.h"

using namespace GameCore;
using Analytics::GameMetrics;
using Engine::Json;

namespace AnalyticsTests {
namespace {

// The payload is kept as text, so the comparison covers nesting, value types and the absence of
// spaces, not just the keys.
struct Sent {
    std::string name;
    std::string payload;  // compact JSON
};

// One row of the table: act runs after the app has been made, and expected lists the events in the
// order they must be reported.
struct PayloadCase {
    const char* label;
    std::function<void(AnalyticsFixture&)> act;
    std::vector<Sent> expected;
};

// Changes the data of the current difficulty, so the app has to exist first. The loss cases use it
// to steer the number in the death key.
void Lives(int lives) {
    DifficultyController::Instance()->GetCurrentDifficultyData()->difficulty.gameConfig.InGameLife = lives;
}

class MetricsFixture : public AnalyticsFixture {
protected:
    // Flattens the fake's reported events into comparable text, oldest first.
    std::vector<Sent> Reported() {
        std::vector<Sent> out;
        for (const auto& e : fakes().analytics.reported()) out.push_back({e.name, e.parameters.Dump()});
        return out;
    }
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside PayloadCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const PayloadCase& c, std::ostream* os) { *os << c.label; }

class Payloads : public MetricsFixture, public ::testing::WithParamInterface<PayloadCase> {};

TEST_P(Payloads, AreReportedAndFlushed) {
    MakeApp();
    GetParam().act(*this);
    std::vector<Sent> got = Reported();
    // The loop indexes both lists, so differing lengths must stop the test here.
    ASSERT_EQ(got.size(), GetParam().expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, GetParam().expected[i].name) << i;
        EXPECT_EQ(got[i].payload, GetParam().expected[i].payload) << i;
    }
    // One flush for each event, and nothing left in the buffer: an event is pushed out at once
    // instead of waiting for a batch.
    EXPECT_EQ(fakes().analytics.flushes(), static_cast<int>(got.size()));
    EXPECT_TRUE(fakes().analytics.buffered().empty());
}

// Moves the stored match start into the past instead of letting time run. With 75, a result sent
// right afterwards measures 75 minutes and lands in the "over 60m" bucket. The tick count is
// stored as decimal text.
void Minutes(AnalyticsFixture& f, int64_t minutes) {
    int64_t start = Analytics::StoredDate::NowLocalTicks() - minutes * Analytics::StoredDate::kTicksPerMinute;
    SaveManager::SetString(GameMetrics::TimeStartKey, std::to_string(start));
    (void)f;
}

// A freshly made app is in tutorial mode, so rows that change nothing expect the "tutorial" key.
// Without a stored install id the user id is -1.
const PayloadCase kPayloads[] = {
    {"GameStartWithoutInstall",
     [](AnalyticsFixture&) { GameMetrics::SendGameStart(); },
     {{"game_start", R"({"tutorial":{"userid":-1}})"}}},
    {"GameStartWithInstall",
     [](AnalyticsFixture&) {
         // Both steps are needed to reach the "Easy" key: with the tutorials done but the first
         // session still running, the mode would remain "tutorial".
         FinishTutorials();
         SaveManager::SetInt(GameMetrics::FirstSession, 0);
         Engine::PlayerPrefs::SetInt("installId", 42);
         GameMetrics::SendGameStart();
     },
     {{"game_start", R"({"Easy":{"userid":42}})"}}},
    {"ItemTwiceInOneModeAgainInAnother",
     [](AnalyticsFixture&) {
         // The repeated pickup is dropped. The third call names the same item as used, which is
         // tracked separately and so gets its own event.
         GameMetrics::SendGameItem("Key_Hall", "");
         GameMetrics::SendGameItem("Key_Hall", "");
         GameMetrics::SendGameItem("", "Key_Hall");
         // Changing the mode makes the same item new again, because what has been reported is
         // remembered per mode.
         FinishTutorials();
         SaveManager::SetInt(GameMetrics::FirstSession, 0);
         GameMetrics::SendGameItem("Key_Hall", "");
         GameMetrics::SendGameItem("Key_Hall", "Scrap");  // the pickup is known: nothing at all
     },
     {{"game_item", R"({"tutorial":{"pickup_id":"Key_Hall"}})"},
      {"game_item", R"({"tutorial":{"use_id":"Key_Hall"}})"},
      {"game_item", R"({"Easy":{"pickup_id":"Key_Hall"}})"}}},
    {"WinAfter75Minutes",
     [](AnalyticsFixture& f) {
         Minutes(f, 75);
         // With the last level at 1 no level has been gained, so the result is the single event of
         // this case.
         SaveManager::SetInt(GameMetrics::LastLevel, 1);
         GameMetrics::SendGameResult(true);
     },
     {{"game_result", R"({"tutorial":{"over 60m":""}})"}}},
    {"WinWithinTheFirstMinute",
     [](AnalyticsFixture& f) {
         // Less than a minute has no bucket label, so the key itself is an empty string.
         Minutes(f, 0);
         SaveManager::SetInt(GameMetrics::LastLevel, 1);
         GameMetrics::SendGameResult(true);
     },
     {{"game_result", R"({"tutorial":{"":""}})"}}},
    {"WinAfter4Minutes",
     [](AnalyticsFixture& f) {
         // Four minutes fall in the middle of the 3-5 bucket.
         Minutes(f, 4);
         SaveManager::SetInt(GameMetrics::LastLevel, 1);
         GameMetrics::SendGameResult(true);
     },
     {{"game_result", R"({"tutorial":{"3-5m":""}})"}}},
    {"LossWithThreeLivesAndNoTries",
     [](AnalyticsFixture&) {
         // The number in the key is one above the configured lives when no tries are stored: 3
         // lives give death_4, and 1 life gives death_2 in the next case.
         Lives(3);
         SaveManager::SetInt(GameMetrics::LastLevel, 1);
         GameMetrics::SendGameResult(false);
     },
     {{"game_result", R"({"tutorial":{"death_4":""}})"}}},
    {"TwoLevelsInOneMatch",
     [](AnalyticsFixture&) {
         Lives(1);
         // The last reported level is 3 and the profile stands at 5, so the result is followed by
         // one event for each level gained, 4 and then 5.
         SaveManager::SetInt(GameMetrics::LastLevel, 3);
         // A profile at level 5.
         auto* go = Engine::GameObject::Create("Profile");
         // The object stays inactive while the component is added, so the profile wakes up with
         // its experience table already in place.
         go->SetActive(false);
         auto* profile = go->AddComponent<GameCore::UserData>();
         profile->expTable = Engine::Resources::Load<GameCore::Data::ExpTable>("config/ExpTable.json");
         go->SetActive(true);
         SetExp(profile->expTable->GetExpForLevel(5));
         // A precondition: if the table did not give level 5, the expected events would be wrong
         // for a reason that has nothing to do with metrics. Within the lambda a failed ASSERT
         // leaves the lambda only.
         ASSERT_EQ(GameCore::UserData::Level(), 5);
         GameMetrics::SendGameResult(false);
     },
     {{"game_result", R"({"tutorial":{"death_2":""}})"},
      {"player_level", R"({"level_4":""})"},
      {"player_level", R"({"level_5":""})"}}},
    {"RateUsClosedAndTwo",
     [](AnalyticsFixture&) {
         // -1 stands for closing the dialog and becomes "pass". Ratings count from zero, so 2 is
         // reported as three stars.
         GameMetrics::SendRateUs(-1);
         GameMetrics::SendRateUs(2);
     },
     {{"rate_us_stars", R"({"pass":""})"}, {"rate_us_stars", R"({"stars_3":""})"}}},
    {"RewardedAndHints",
     [](AnalyticsFixture&) {
         // The second argument is used for start_bonus_item, where it becomes a nested key. For
         // coinsShop it is dropped.
         GameMetrics::SendSimpleRewardedAds("coinsShop", "ignored");
         GameMetrics::SendSimpleRewardedAds("start_bonus_item", "Compass");
         GameMetrics::SendHelpItemForReward("Scrap", GameMetrics::WhereIsIt);
         GameMetrics::SendHelpPuzzleForReward("Piano", GameMetrics::HowToSolve);
         GameMetrics::SendInterstitialAds("PlayerCaught");
     },
     {{"rewarded_ads", R"({"coinsShop":""})"},
      {"rewarded_ads", R"({"start_bonus_item":{"Compass":""}})"},
      {"rewarded_ads", R"({"help_item":{"where_is_it":{"Scrap":""}}})"},
      {"rewarded_ads", R"({"help_puzzle":{"how_to_solve":{"Piano":""}}})"},
      {"interstitial_ads", R"({"PlayerCaught":""})"}}},
    {"ShopSkillsAndTutorial",
     [](AnalyticsFixture&) {
         // The purchase takes its player level from this saved value. No profile is created in
         // this case.
         SaveManager::SetInt("LevelCached", 7);
         GameMetrics::SendItemBuy("lot_1");
         GameMetrics::SendRealStoreBuy();
         // The last argument picks the outer key, skill_2, and the middle one is joined to the
         // name, Luck_3.
         GameMetrics::SendSkillBuy("Luck", 3, 2);
         GameMetrics::SendBeforeTutorial("start");
         GameMetrics::SendTutorialStep(4);
         GameMetrics::SendLevelUp(2);
     },
     {{"item_buy", R"({"lot_1":{"player_level":7}})"},
      {"realstore_buy", R"({"bleakhold.noads.item":""})"},
      {"skill_buy", R"({"skill_2":{"Luck_3":""}})"},
      {"before_tutorial", R"({"start":""})"},
      {"tutorial_step", R"({"tutorial_step_4":""})"},
      {"player_level", R"({"level_2":""})"}}},
    {"AbTestGroup",
     [](AnalyticsFixture&) {
         Engine::PlayerPrefs::SetString("AB_GROUP", "GROUP_A");
         // This id is read from a different key than the install id of game_start, and it is
         // written as a string rather than a number.
         Engine::PlayerPrefs::SetInt("userId", 17);
         GameMetrics::SendAbTestGroup();
     },
     {{"ab_test_group", R"({"GROUP_A":{"user_id":"17"}})"}}},
};

// The labels become test names, so they must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Metrics, Payloads, ::testing::ValuesIn(kPayloads),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MetricsFixture, GameStartAdvancesTheFirstSessionAndStoresTheStart) {
    MakeApp();
    FinishTutorials();
    GameMetrics::SendGameStart();
    // The default of -1 tells a missing value apart from a stored 0. The first start stores 1 and
    // the second one 0, which is what ends the first session.
    EXPECT_EQ(SaveManager::GetInt(GameMetrics::FirstSession, -1), 1);
    EXPECT_EQ(Reported().back().payload, R"({"tutorial":{"userid":-1}})");  // first session: still tutorial
    GameMetrics::SendGameStart();
    EXPECT_EQ(SaveManager::GetInt(GameMetrics::FirstSession, -1), 0);
    EXPECT_EQ(Reported().back().payload, R"({"Easy":{"userid":-1}})");
    // Equality to the tick works because the harness clock stands still while no frame is run.
    EXPECT_EQ(SaveManager::GetString(GameMetrics::TimeStartKey),
              std::to_string(Analytics::StoredDate::NowLocalTicks()));
    Engine::PlayerPrefs::SetInt(GameMetrics::LastLevel, 1);
    GameMetrics::SendGameResult(true);
    // No time has passed since the second start, so the bucket is empty, while the mode is now the
    // real difficulty.
    EXPECT_EQ(Reported().back().payload, R"({"Easy":{"":""}})");
}

// One row of the mode rule. In the rows below, Easy and Ghost report "tutorial" until the
// tutorials are done and the first session is over, while Normal and Hard report their own name
// even with the tutorial unfinished.
struct ModeCase {
    DifficultyType difficulty;
    bool tutorialDone;
    bool firstSession;
    const char* mode;
};

class Mode : public MetricsFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Mode, FollowsDifficultyTutorialAndFirstSession) {
    const auto& c = GetParam();
    MakeApp(c.difficulty);
    if (c.tutorialDone) FinishTutorials();
    // Written after the app is made, so each row fixes the first-session flag itself and does not
    // depend on a default.
    SaveManager::SetInt(GameMetrics::FirstSession, c.firstSession ? 1 : 0);
    EXPECT_EQ(GameMetrics::GetMode(), c.mode);
}

INSTANTIATE_TEST_SUITE_P(Metrics, Mode,
                         ::testing::Values(ModeCase{DifficultyType::Ghost, false, false, "tutorial"},
                                           ModeCase{DifficultyType::Ghost, true, false, "Ghost"},
                                           ModeCase{DifficultyType::Ghost, true, true, "tutorial"},
                                           ModeCase{DifficultyType::Easy, false, true, "tutorial"},
                                           ModeCase{DifficultyType::Easy, true, true, "tutorial"},
                                           ModeCase{DifficultyType::Easy, true, false, "Easy"},
                                           ModeCase{DifficultyType::Normal, false, true, "Normal"},
                                           ModeCase{DifficultyType::Hard, false, false, "Hard"}),
                         [](const auto& info) {
                             // Joins the three inputs into a distinct name: the first row becomes
                             // GhostInTutorialLater.
                             const auto& c = info.param;
                             return DifficultyTypeName(c.difficulty) + (c.tutorialDone ? "Done" : "InTutorial") +
                                    (c.firstSession ? "FirstSession" : "Later");
                         });

TEST_F(MetricsFixture, UnreachableNetworkReportsToAnalyticsButNotToTheKit) {
    MakeApp();
    // The kit has not been started either, so the order of the checks decides which message
    // appears. Reachability comes first, and the "not initialized" line must stay out of the log.
    net->reachability = Engine::ReachabilityKind::NotReachable;
    GameMetrics::SendLevelUp(3);
    ASSERT_EQ(fakes().analytics.sent().size(), 1u);
    EXPECT_TRUE(Logged("Cannot send an event to MorVekKit, because there is no internet connection"));
    EXPECT_FALSE(Logged("Trying to track event but NetSystem has not been initialized yet!"));
}

TEST_F(MetricsFixture, KitNotStartedIsLoggedAndNothingIsRaised) {
    MakeApp();
    // With the network reachable the check for a started kit is the one that stops the event. The
    // analytics side has received it by then.
    EXPECT_NO_THROW(GameMetrics::SendLevelUp(3));
    EXPECT_EQ(fakes().analytics.sent().size(), 1u);
    EXPECT_TRUE(Logged("Trying to track event but NetSystem has not been initialized yet!"));
    EXPECT_FALSE(Logged("Cannot send an event to MorVekKit, because there is no internet connection"));
}

// Zero and negative minutes give no label. The cases sit on both sides of the edges: 2 and 3, 10
// and 11, 60 and 61. At 30 and 31 the width changes from five minutes to ten.
TEST(MinutesBucket, Edges) {
    const std::pair<long long, const char*> cases[] = {
        {-3, ""},       {0, ""},        {1, "1-2m"},    {2, "1-2m"},    {3, "3-5m"},    {10, "6-10m"},
        {11, "11-15m"}, {16, "16-20m"}, {30, "26-30m"}, {31, "31-40m"}, {60, "51-60m"}, {61, "over 60m"}};
    for (const auto& [m, bucket] : cases) EXPECT_EQ(GameMetrics::MinutesBucket(m), bucket) << m;
}

}  // namespace
}  // namespace AnalyticsTests
