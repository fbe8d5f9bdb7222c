// Countdown timers on the scaled and unscaled clocks, and the time-left texts.
#include <gtest/gtest.h>

#include <string>

#include "Fixture.h"
#include "GameCore/Tools/Timer.h"
#include "GameCore/Tools/TimerBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace GameCore;

namespace {

class TimerTest : public FoundationTests::EngineFixture {};

TEST_F(TimerTest, EmptyTimerIsCompleteAndItsFirstPollFinishes) {
    Timer t;
    int finished = 0;
    t.SetOnFinish(Action<>([&] { ++finished; }));
    EXPECT_TRUE(t.IsComplete());
    t.Update();
    // The second poll adds nothing: by default the finish action runs once, as it does with
    // NeedDestroyAction set to true.
    t.Update();
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerTest, UpdatesWhileRunningAndOnlyFinishesOnThePollItEnds) {
    Timer t(1.0f, false);
    int updates = 0, finished = 0;
    t.SetOnUpdate(Action<>([&] { ++updates; }));
    t.SetOnFinish(Action<>([&] { ++finished; }));
    Advance(0.5f);
    t.Update();
    EXPECT_EQ(updates, 1);
    // The two halves add up to the full second, so this poll also checks that a timer with exactly
    // zero left counts as ended.
    Advance(0.5f);
    t.Update();  // ends now: onFinish only
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(finished, 1);
    t.Update();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(updates, 1);
}

TEST_F(TimerTest, FinishRepeatsWhenNotDestroyedAndRunsAgainWhenSetAgain) {
    Timer t(0.25f, false);
    int finished = 0;
    t.SetOnFinish(Action<>([&] { ++finished; }));
    t.NeedDestroyAction = false;
    Advance(0.25f);
    t.Update();
    t.Update();
    EXPECT_EQ(finished, 2);
    // Setting the flag does not count the earlier runs: the next poll runs the action once more,
    // from 2 to 3, and the poll after that does nothing.
    t.NeedDestroyAction = true;
    t.Update();
    t.Update();
    EXPECT_EQ(finished, 3);
    // Adding 10 tells the new action from the old one: 13 means that the new one ran once and the
    // old one did not run again.
    t.SetOnFinish(Action<>([&] { finished += 10; }));  // set again after the end
    t.Update();
    EXPECT_EQ(finished, 13);
}

TEST_F(TimerTest, AddSecondsExtendsARunningTimerAndRestartsAFinishedOne) {
    Timer t(3.0f, false);
    t.AddSeconds(5);
    EXPECT_FLOAT_EQ(t.Left(), 8.0f);
    Advance(8.0f);
    EXPECT_TRUE(t.IsComplete());
    // On a finished timer the length is replaced, not extended: SecondsMax is 5 and not 8 + 5 =
    // 13.
    t.AddSeconds(5);  // a new 5 s countdown from now
    EXPECT_FLOAT_EQ(t.Left(), 5.0f);
    EXPECT_FLOAT_EQ(t.SecondsMax(), 5.0f);
}

TEST_F(TimerTest, PassedKeepsGrowingAfterTheEnd) {
    Timer t(1.0f, false);
    Advance(2.5f);
    // Left stops at 0 and does not go on to -1.5, while Passed is not held to the timer's length
    // of 1 s.
    EXPECT_FLOAT_EQ(t.Left(), 0.0f);
    EXPECT_NEAR(t.Passed(), 2.5f, 1e-4f);
    // The fraction is cut off, so 2.5 gives 2, and the result is still compared as a float.
    EXPECT_FLOAT_EQ(t.PassedInt(), 2.0f);
}

TEST_F(TimerTest, ScaledTimerStandsStillAtTimeScaleZeroUnscaledRunsOn) {
    Timer scaled(2.0f, false), unscaled(2.0f, true);
    Engine::Time::set_timeScale(0);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(scaled.Left(), 2.0f);
    EXPECT_NEAR(unscaled.Left(), 1.0f, 1e-4f);
    // The time scale is a static setting, so it is put back. A failed EXPECT does not leave the
    // test, so this line is reached even then.
    Engine::Time::set_timeScale(1);
}

TEST_F(TimerTest, FormatShowsTheWholeSecondsLeft) {
    // 3725.9 is 3600 + 2 * 60 + 5.9. The fraction is cut and not rounded, so the seconds show 5
    // and not 6.
    Timer t(3725.9f, false);  // 1 h 2 min 5 s (and a fraction)
    // In the string itself each colon follows one backslash, which marks it as literal text.
    // Doubled letters pad to two digits, single ones do not.
    EXPECT_EQ(t.Format("hh\\:mm\\:ss"), "01:02:05");
    EXPECT_EQ(t.Format("m:s"), "2:5");
}

TEST_F(TimerTest, BehaviourPollsItsTimerOncePerFrame) {
    auto* go = Engine::GameObject::Create("timer");
    auto* b = go->AddComponent<TimerBehaviour>();
    Frame();  // nothing held: nothing happens
    // Ten seconds keep the timer running through both frames below, so each poll takes the update
    // path and not the finish path.
    b->timer = std::make_shared<Timer>(10.0f, false);
    int updates = 0;
    b->timer->SetOnUpdate(Action<>([&] { ++updates; }));
    Frame();
    Frame();
    EXPECT_EQ(updates, 2);
}

struct LeftTimeCase {
    int seconds;
    std::string expected;
};

class LeftTime : public FoundationTests::EngineFixture, public ::testing::WithParamInterface<LeftTimeCase> {};

TEST_P(LeftTime, BandsAndParameters) {
    // The leading letter of each term shows which band was chosen and the numbers show which
    // parameters were filled in, so the expected texts depend on these terms alone.
    LoadTerms(
        "Key,English\n"
        "Common.SpecialOffer.TimerD,D {[days]} {[hours]}\n"
        "Common.SpecialOffer.TimerH,H {[hours]} {[minutes]}\n"
        "Common.SpecialOffer.TimerM,M {[minutes]}\n");
    EXPECT_EQ(Timer::GetStringLeftTime(GetParam().seconds), GetParam().expected);
}

// Cases sit on both sides of each limit: 3599 s is 59 min 59 s and gives "M 59", 3600 s gives "H 1
// 0", and 86400 s gives "D 1 0". Smaller units are cut, so 59 s is "M 0". Hours past 24 carry
// over: 3 days and 25 hours make "D 4 1". Zero and negative input give an empty text.
INSTANTIATE_TEST_SUITE_P(Bands, LeftTime,
                         ::testing::Values(LeftTimeCase{-5, ""}, LeftTimeCase{0, ""}, LeftTimeCase{1, "M 0"},
                                           LeftTimeCase{59, "M 0"}, LeftTimeCase{3599, "M 59"},
                                           LeftTimeCase{3600, "H 1 0"}, LeftTimeCase{3661, "H 1 1"},
                                           LeftTimeCase{86399, "H 23 59"}, LeftTimeCase{86400, "D 1 0"},
                                           LeftTimeCase{86400 + 3600 + 60, "D 1 1"},
                                           LeftTimeCase{3 * 86400 + 25 * 3600, "D 4 1"}),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores but no minus
                             // sign, so -5 becomes "Minus5".
                             int v = info.param.seconds;
                             return v < 0 ? "Minus" + std::to_string(-v) : "Seconds" + std::to_string(v);
                         });

}  // namespace
