// Marketing events: the watched-advertisement milestones, play time, launches, retention, the
// first day's match starts, the name builders and the stored dates across a culture change.
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Quests/HintData.h"
#include "PluginsRoot/Network/NetSystem.h"
#include "Statistic/AFAppEvents.h"
#include "Statistic/Statistic.h"
#include "Statistic/StoredDate.h"
#include "Statistic/UserTimer.h"

using namespace GameCore;
using Analytics::AFAppEvents;
using Analytics::Statistic;
using Analytics::StoredDate;

namespace AnalyticsTests {
namespace {

// Saved values outlive a Launch, which replaces the tracker object and nothing else. A test can
// therefore play several sessions, on several days, against one growing save.
class MarketingFixture : public AnalyticsFixture {
protected:
    // Local 2026-01-01 at that hour (the wall clock runs at UTC+0).
    void SetNow(int day, int hour, int minute = 0) {
        h.wallClock().SetUtc(Engine::DateTimeParts{2026, 1, day, hour, minute, 0, 0});
    }
    // One launch: a play-time tracker on its own object, started by one frame.
    UserTimer* Launch() {
        // The previous tracker goes at once rather than at the end of a frame, so it is gone
        // before the next one is created and two launches never overlap.
        if (timerObject_) Engine::Object::DestroyImmediate(timerObject_.get());
        auto* go = Engine::GameObject::Create("UserTimer");
        auto* timer = go->AddComponent<UserTimer>();
        timerObject_.Reset(go);
        // Tests read saved values and sent names straight after Launch, so this frame has to run
        // before it returns. The clock must be set before the call for the same reason.
        h.Step();
        return timer;
    }
    std::vector<std::string> Named(const std::string& prefix) {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match at the start of the name alone, which
        // makes this a starts-with test. The order of sending is kept.
        for (const auto& n : MarketingNames())
            if (n.rfind(prefix, 0) == 0) out.push_back(n);
        return out;
    }
    // Empty until the first Launch, then the object that the next Launch has to remove.
    Engine::Ref<Engine::GameObject> timerObject_;
};

TEST_F(MarketingFixture, WatchedAdvertisementsSendOnlyAtTheirMilestonesOnce) {
    // 41 calls go one past the last milestone, 40, so the final call shows that an ordinary count
    // sends nothing.
    for (int i = 0; i < 41; ++i) Statistic::SendPlayerShowAds();
    std::vector<std::string> expected;
    // Nineteen milestones: every count up to 12, then 15, 17, 20 and steps of five up to 40. The
    // names are compared letter for letter, so the spelling and the trailing space in the text
    // below belong to the expected value.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 17, 20, 25, 30, 35, 40})
        expected.push_back("af_ads_wathed_" + std::to_string(n) + "_itmes ");
    EXPECT_EQ(MarketingNames(), expected);
    EXPECT_EQ(SaveManager::GetInt("User_show_ads"), 41);
    EXPECT_EQ(LoggedCount("Send Event ads"), 19);
    // 14 is not a milestone. Its name is still written to the log although it is missing from the
    // sent names above, so a log line is no proof of sending.
    EXPECT_TRUE(Logged("af_ads_wathed_14_itmes "));
    // A reinstall that kept the markers sends none again.
    SaveManager::SetInt("User_show_ads", 0);
    // The counter goes from 0 to 1, which is a milestone, but its marker was stored in the first
    // round, so the list stays at 19 names.
    Statistic::SendPlayerShowAds();
    EXPECT_EQ(MarketingNames().size(), expected.size());
}

// The parameter is a minute count and the name expected on reaching it. An empty name means that
// the minute sends nothing.
class Uptime : public MarketingFixture, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(Uptime, AMinuteOfPlaySendsItsMilestone) {
    auto [minute, name] = GetParam();
    // Starting one minute short lets a single minute of play reach the target: for 12 the save
    // starts at 11.
    SaveManager::SetInt(UserTimer::TIME_USER_GAME, minute - 1);
    Launch();
    // Quarter-second frames keep the run short, and 0.25 is exact in binary, so these steps add no
    // rounding error near the minute's edge.
    h.set_frameTime(0.25f);
    // The two stretches straddle the boundary: 59.5 s must not complete the minute, and 60.5 s
    // must.
    h.StepSeconds(59.5f);
    EXPECT_TRUE(Named("af_uptime_").empty());
    h.StepSeconds(1.0f);
    EXPECT_EQ(SaveManager::GetInt(UserTimer::TIME_USER_GAME), minute);
    // Tests the first character, so the empty string takes the branch that expects no event.
    if (*name)
        EXPECT_EQ(Named("af_uptime_"), std::vector<std::string>{name});
    else
        EXPECT_TRUE(Named("af_uptime_").empty());
}

INSTANTIATE_TEST_SUITE_P(Marketing, Uptime,
                         ::testing::Values(std::pair{1, "af_uptime_01"}, std::pair{12, "af_uptime_012"},
                                           std::pair{13, ""}, std::pair{15, "af_uptime_015"},
                                           std::pair{30, "af_uptime_030"}),
                         [](const auto& info) { return "Minute" + std::to_string(info.param.first); });

// Both scenes carry an object with the same name and components. The first one counts the launch,
// and the copy that arrives with the second scene must leave the session number at 1.
TEST_F(MarketingFixture, ALaterCopyOfTheApplicationObjectCountsNoLaunch) {
    const char* scene = R"({ "objects": [ { "name": "GameReference", "components": [
        { "type": "GameCore.GameReference" }, { "type": "GameCore.UserTimer" } ] } ] })";
    h.LoadSceneJson(scene, "First");
    h.Step();
    h.LoadSceneJson(scene, "Second");
    // Two frames give the second copy time to start, so a count made by it would show up below.
    h.Step(2);
    EXPECT_EQ(SaveManager::GetInt("Play_session"), 1);
    EXPECT_EQ(Named("af_playsession_"), std::vector<std::string>{"af_playsession_1"});
}

// The second argument is not a plain width: with 3, the number 1 becomes 01 rather than 001, while
// 10 becomes 010 and 100 stays as it is. With 2, a two-digit number is left alone.
TEST(TimeOptimaze, PadsToTheUptimeEndings) {
    EXPECT_EQ(UserTimer::TimeOptimaze(1, 3), "01");
    EXPECT_EQ(UserTimer::TimeOptimaze(9, 3), "09");
    EXPECT_EQ(UserTimer::TimeOptimaze(10, 3), "010");
    EXPECT_EQ(UserTimer::TimeOptimaze(25, 3), "025");
    EXPECT_EQ(UserTimer::TimeOptimaze(100, 3), "100");
    EXPECT_EQ(UserTimer::TimeOptimaze(5, 2), "05");
    EXPECT_EQ(UserTimer::TimeOptimaze(10, 2), "10");
}

TEST_F(MarketingFixture, LaunchesOnConsecutiveDaysCountAndAGapEndsRetention) {
    // Each launch is at 10:00, so the later ones are whole multiples of 24 hours from the first
    // and the rule about the first 24 hours does not interfere. Days 2 and 3 give d1 and d2. Day 4
    // is missed, so day 5 ends the series and day 6 cannot revive it.
    SetNow(1, 10);
    Launch();
    SetNow(2, 10);
    Launch();
    SetNow(3, 10);
    Launch();
    SetNow(5, 10);
    Launch();
    SetNow(6, 10);
    Launch();
    EXPECT_EQ(Named("af_retention_"), (std::vector<std::string>{"af_retention_d1", "af_retention_d2"}));
    // -1 marks retention as ended. Session counting is separate and goes on through the gap, up to
    // 5.
    EXPECT_EQ(SaveManager::GetInt("lastDataSave"), -1);
    EXPECT_EQ(Named("af_playsession_"),
              (std::vector<std::string>{"af_playsession_1", "af_playsession_2", "af_playsession_3", "af_playsession_4",
                                        "af_playsession_5"}));
}

TEST_F(MarketingFixture, ALaunchWithinTheFirstDayIsSkippedAndTheNextDaysGapEndsRetention) {
    SetNow(1, 20);
    Launch();
    SetNow(2, 8);  // calendar day 1, but within 24 hours
    Launch();
    // Only 12 hours have passed, so the launch is not counted as day 1 and the stored day stays at
    // 0.
    EXPECT_EQ(SaveManager::GetInt("lastDataSave"), 0);
    // Now 38 hours after the first launch, on calendar day 2. With 0 still stored, day 1 counts as
    // missed, so retention ends without having sent anything.
    SetNow(3, 10);
    Launch();
    EXPECT_TRUE(Named("af_retention_").empty());
    EXPECT_EQ(SaveManager::GetInt("lastDataSave"), -1);
}

TEST_F(MarketingFixture, FirstSessionMatchStartsRegisterOnceAndALaterLaunchOnlyOpens) {
    SetNow(1, 10);
    UserTimer* timer = Launch();
    EXPECT_TRUE(timer->isFirstLaunch);
    // Both starts raise the counter, but the registration event goes out for the first one alone.
    GameEventManager::OnStartMatch.Invoke();
    GameEventManager::OnStartMatch.Invoke();
    EXPECT_EQ(SaveManager::GetInt("gameCounter"), 2);
    EXPECT_EQ(Named("af_registration"), std::vector<std::string>{"af_registration"});
    EXPECT_EQ(Named("af_app_opened"), std::vector<std::string>{"af_app_opened"});

    // Two hours later is still the first day but a new session: the match start is counted, yet it
    // registers nothing more.
    SetNow(1, 12);
    timer = Launch();
    EXPECT_FALSE(timer->isFirstLaunch);
    GameEventManager::OnStartMatch.Invoke();
    EXPECT_EQ(SaveManager::GetInt("gameCounter"), 3);
    EXPECT_EQ(Named("af_registration").size(), 1u);

    // 26 hours after the first launch the counter stops moving and stays at 3.
    SetNow(2, 12);  // a later day: match starts are not counted
    Launch();
    GameEventManager::OnStartMatch.Invoke();
    EXPECT_EQ(SaveManager::GetInt("gameCounter"), 3);
}

TEST_F(MarketingFixture, TheFirstSessionEndsAfterHalfAnHourAway) {
    SetNow(1, 10);
    UserTimer* timer = Launch();
    // The time away is measured on the wall clock, so the clock is moved between losing and
    // regaining focus. No frame runs in between. The first absence lasts 20 minutes and keeps the
    // session.
    h.runtime().SetFocus(false);
    SetNow(1, 10, 20);
    h.runtime().SetFocus(true);
    EXPECT_TRUE(timer->isFirstLaunch);
    h.runtime().SetFocus(false);
    // This absence runs from 10:20 to 10:51, 31 minutes, just over the limit.
    SetNow(1, 10, 51);
    h.runtime().SetFocus(true);
    EXPECT_FALSE(timer->isFirstLaunch);
    // Still the first day, but with the first session over a match start no longer registers.
    GameEventManager::OnStartMatch.Invoke();
    EXPECT_TRUE(Named("af_registration").empty());
}

TEST_F(MarketingFixture, DateKeysSurviveACultureChange) {
    h.wallClock().SetCulture("en-US");
    SetNow(1, 22);
    Launch();
    // Kept as the reference text: the later launch under another culture must read it back to the
    // same value.
    std::string written = SaveManager::GetString(UserTimer::FirstTimeLaunchKey);
    EXPECT_EQ(written.substr(0, 20), "2026-01-01T22:00:00.");  // the frame's milliseconds follow
    h.runtime().SetFocus(false);

    h.wallClock().SetCulture("de-DE");
    SetNow(1, 23);
    UserTimer* timer = Launch();
    // One hour after the first launch. This holds only if text stored under en-US can be read
    // under de-DE.
    EXPECT_TRUE(timer->IsFirstDay());
    ASSERT_TRUE(timer->_firstDay.has_value());
    // Writing the parsed value again gives the same characters, so the fraction of a second
    // survives the round trip too.
    EXPECT_EQ(StoredDate::Write(*timer->_firstDay), written);
    auto rolledUp = StoredDate::Read(SaveManager::GetString(UserTimer::KeyTimeOnApplicationRollUp), "de-DE");
    ASSERT_TRUE(rolledUp.has_value());
    // The stored roll-up time lies at the first launch's 22:00, not at the second launch's 23:00,
    // so it was saved under en-US and is read here under de-DE.
    EXPECT_LT(*rolledUp - *timer->_firstDay, StoredDate::kTicksPerSecond);
}

TEST_F(MarketingFixture, TheDevicesOwnDateTextIsReadToo) {
    // An afternoon time, so that a culture with a 12-hour clock must keep its PM, and a whole
    // second, so that formats without fractions lose nothing.
    int64_t moment = *StoredDate::Read("2026-03-05T18:04:09", "en-US");
    for (const char* culture : {"en-US", "de-DE", "ru-RU", "ja-JP"}) {
        std::string text = StoredDate::WriteDevice(moment, culture);
        EXPECT_EQ(StoredDate::Read(text, culture), moment) << culture << " " << text;
    }
    // The same moment with the month first in US text and the day first in German text, so the
    // culture decides how 3 and 5 are read.
    EXPECT_EQ(StoredDate::Read("3/5/2026 6:04:09 PM", "en-US"), moment);
    EXPECT_EQ(StoredDate::Read("05.03.2026 18:04:09", "de-DE"), moment);
    // A date that does not exist gives no value instead of rolling over into March.
    EXPECT_FALSE(StoredDate::Read("31.02.2026 18:04:09", "de-DE"));
    EXPECT_FALSE(StoredDate::Read("yesterday", "en-US"));
}

TEST_F(MarketingFixture, AnUnreadableFirstLaunchIsALaterDayAndIsKept) {
    // Stored before the launch, so the tracker finds a first-launch value that it cannot parse. It
    // then treats the day as a later one and leaves the text alone.
    SaveManager::SetString(UserTimer::FirstTimeLaunchKey, "not a date");
    SetNow(1, 10);
    UserTimer* timer = Launch();
    EXPECT_FALSE(timer->IsFirstDay());
    EXPECT_FALSE(timer->isFirstLaunch);
    EXPECT_EQ(SaveManager::GetString(UserTimer::FirstTimeLaunchKey), "not a date");
    EXPECT_TRUE(Named("af_retention_").empty());
    // Retention is neither advanced nor ended: the value is 0, not the -1 of an ended series.
    EXPECT_EQ(SaveManager::GetInt("lastDataSave"), 0);
}

TEST_F(MarketingFixture, DailyChestsCountByTheWholeDate) {
    h.wallClock().SetUtc(Engine::DateTimeParts{2026, 3, 5, 9, 0, 0, 0});
    EXPECT_EQ(Statistic::SendCountOpenedChestInDay(), "af_open_daily_chest_1");
    h.wallClock().SetUtc(Engine::DateTimeParts{2026, 3, 5, 21, 0, 0, 0});
    EXPECT_EQ(Statistic::SendCountOpenedChestInDay(), "af_open_daily_chest_2");
    // 5 April shares its day of the month with 5 March. Comparing that number alone would carry on
    // to 3, so the restart at 1 shows that the month counts as well.
    h.wallClock().SetUtc(Engine::DateTimeParts{2026, 4, 5, 9, 0, 0, 0});
    EXPECT_EQ(Statistic::SendCountOpenedChestInDay(), "af_open_daily_chest_1");
    // The call returns the event's name but sends nothing to the marketing side.
    EXPECT_TRUE(MarketingNames().empty());
}

TEST_F(MarketingFixture, NameBuildersAndTheDifficultyText) {
    MakeApp(DifficultyType::Normal);
    EXPECT_EQ(Statistic::GetStringDifficulty(), "Normal_False");
    // Quest names come out entirely in lower case, difficulty included, whereas the item names
    // further down keep their capitals.
    EXPECT_EQ(AFAppEvents::SetStartQuestEvent("Q_Hall"), "af_quest_q_hall_start_q_hall_normal_false");
    EXPECT_EQ(AFAppEvents::SetCompliteQuestEvent("Q1"), "af_quest_q1_complete_q1_normal_false");
    HintData hint;
    hint.HintQuestId = "Q1";
    // Hint indexes count from zero and names from one: index 1 gives _2_ here, and index 2 gives
    // _3_ for the item.
    hint.hintIndex = 1;
    EXPECT_EQ(AFAppEvents::SetOpenHintQuestEvent(hint), "af_quest_q1_2_hint_q1_normal_false");
    EXPECT_EQ(AFAppEvents::SetOpenHintItemEvent(Item::ItemType::Scrap, 2), "af_item_Scrap_3_hint_Scrap_Normal_False");
    EXPECT_EQ(AFAppEvents::GetLevelUpEvent(3), "af_lvl_3");
    EXPECT_EQ(AFAppEvents::RateUsGetEventMessage(5), "af_rate_5");
    EXPECT_EQ(AFAppEvents::ProposedRandomItem(BuffId::Compass), "af_proposed_random_item_Compass");
    EXPECT_EQ(AFAppEvents::SetRandomItem(BuffId::HearingAid), "af_set_random_item_HearingAid");
    EXPECT_EQ(AFAppEvents::SPECIAL_OFFER_BUY(), "af_special_offer_buy_poor");
    EXPECT_EQ(Statistic::SendWithDifficulty(AFAppEvents::ESCAPED), "af_escaped_Normal_False");
    EXPECT_EQ(Statistic::SendSkillLevelUp(15), "af_open_skill_chest_15");
    // A level without a milestone answers an empty string, while 15 and 30 give a name.
    EXPECT_EQ(Statistic::SendSkillLevelUp(13), "");
    EXPECT_EQ(Statistic::SendSkillLevelUp(30), "af_open_skill_chest_30");

    // In Ghost the text carries the name of the last opened difficulty, and the flag after it
    // turns to True.
    DifficultyController::Instance()->currentType = DifficultyType::Ghost;
    EXPECT_EQ(Statistic::GetStringDifficulty(), DifficultyTypeName(DifficultyController::LastOpenData()) + "_True");
    EXPECT_TRUE(MarketingNames().empty());
}

TEST_F(MarketingFixture, AHintIndexOfThreeIsAnError) {
    MakeApp();
    HintData hint;
    hint.hintIndex = 3;
    // Caught by hand because the message is compared as well. FAIL catches the case where the call
    // returns normally.
    try {
        AFAppEvents::SetOpenHintQuestEvent(hint);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Нету столько подсказок");
    }
    // The item builder also refuses a negative index.
    EXPECT_THROW(AFAppEvents::SetOpenHintItemEvent(Item::ItemType::Scrap, -1), std::invalid_argument);
}

TEST_F(MarketingFixture, OnceOnlyEventsStoreTheirMarkerFirstAndDroppedOnesGoNowhere) {
    // Neither of the first two calls reaches the attribution fake. Of the two level calls only the
    // first does, because its stored marker stops the second, which leaves one event in all.
    Statistic::Send("af_leave_game");
    Statistic::SendUnique("af_lvl_2");
    Statistic::SendAchivedLevel(DifficultyType::Easy);
    Statistic::SendAchivedLevel(DifficultyType::Easy);
    // Must stop the test on failure, since the next line indexes the list.
    ASSERT_EQ(fakes().attribution.events().size(), 1u);
    const auto& e = fakes().attribution.events()[0];
    EXPECT_EQ(e.name, "af_level_achieved");
    ASSERT_TRUE(e.values.has_value());
    EXPECT_EQ(e.values->at("level complited"), "Easy");
    EXPECT_EQ(SaveManager::GetInt("af_level_achieved"), 1);
    // SendUnique leaves no marker under the event's name, unlike the level event above.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("af_lvl_2"));
    Statistic::SendMarketing("af_purchase");
    // A plain marketing event carries no values at all, as opposed to an empty set.
    EXPECT_FALSE(fakes().attribution.events().back().values.has_value());
}

TEST_F(MarketingFixture, TheHeldQueueEmptiesWhenTheOlderKitsQueueSucceeds) {
    Statistic::Send("warm-up");  // the first use subscribes
    Statistic::statisticEvents().push_back({"held", {}});
    int raised = 0;
    // Starts at a value the queue cannot have here, so the 0 checked below must come from the
    // handler.
    size_t seen = 99;
    // Kept in a variable because the same object is needed to unsubscribe. It captures locals by
    // reference, so it must be removed before the test ends.
    Action<const Statistic::Queue&> watch([&](const Statistic::Queue& q) {
        ++raised;
        seen = q.size();
    });
    Statistic::TestQUEUESTATISTIC.Subscribe(watch);
    PluginsRoot::Network::NetSystem::onConnectionRestored.Invoke();
    Statistic::TestQUEUESTATISTIC.UnSubscribe(watch);
    EXPECT_EQ(raised, 1);
    // The watcher is handed a queue that is already empty, so the held event is gone before the
    // notification goes out.
    EXPECT_EQ(seen, 0u);
    EXPECT_TRUE(Statistic::statisticEvents().empty());
}

}  // namespace
}  // namespace AnalyticsTests
