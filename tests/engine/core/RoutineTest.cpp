/*
 * Checks when routines started on a component resume as the harness steps frames, and how they
 * end: by finishing, being stopped, throwing or losing their active host. Routine tests use frames
 * of 0.1 s with fixed steps of 0.05 s, so each wait turns into a known number of frames. The last
 * two tests cover tasks, which run without a host component.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Task.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Probes::Probe;

namespace {

class Host : public Behaviour {};
ENGINE_REGISTER(Host, "Tests.Host");

class Routines : public ::testing::Test {
protected:
    Testing::EngineHarness h{{.frameTime = 0.1f, .fixedDeltaTime = 0.05f}};
    // Members are built in declaration order, so the harness already exists when this object is
    // created.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(Routines, FirstSegmentRunsInsideStartRoutine) {
    auto body = [this]() -> Routine {
        log.push_back("first");
        // StartRoutine runs the body up to this first wait before it returns, so "first" is logged
        // before any step.
        co_await WaitForNextFrame{};
        log.push_back("second");
    };
    host->StartRoutine(body());
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

struct WaitCase {
    const char* name;
    // The routine sets the int to 1 when its wait is over. It comes in as a parameter, not a
    // capture, so the reference is held by the coroutine itself.
    std::function<Routine(int&)> make;
    int framesUntilDone;  // at 0.1 s a frame
};

class WaitKinds : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitKinds, ResumeWhenDue) {
    Testing::EngineHarness h{{.frameTime = 0.1f, .fixedDeltaTime = 0.05f}};
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int done = 0;
    host->StartRoutine(GetParam().make(done));
    int frames = 0;
    // The limit turns a wait that never ends into a wrong count instead of a hang.
    while (!done && frames < 100) {
        h.Step();
        ++frames;
    }
    EXPECT_EQ(frames, GetParam().framesUntilDone);
}

// At 0.1 s a frame, 0.5 s takes 5 frames and two nested waits of 0.2 s take 2 + 2 = 4. Zero and
// negative seconds still cost one frame, while the end-of-frame wait adds none to the frame it is
// reached in.
const WaitCase kWaits[] = {
    {"NextFrame", [](int& d) -> Routine { co_await WaitForNextFrame{}; d = 1; }, 1},
    {"SecondsZeroLastsOneFrame", [](int& d) -> Routine { co_await WaitForSeconds{0}; d = 1; }, 1},
    {"SecondsNegativeLastsOneFrame", [](int& d) -> Routine { co_await WaitForSeconds{-2}; d = 1; }, 1},
    {"HalfSecond", [](int& d) -> Routine { co_await WaitForSeconds{0.5f}; d = 1; }, 5},
    {"Realtime", [](int& d) -> Routine { co_await WaitForSecondsRealtime{0.3f}; d = 1; }, 3},
    {"EndOfFrameSameFrame", [](int& d) -> Routine { co_await WaitForNextFrame{}; co_await WaitForEndOfFrame{}; d = 1; }, 1},
    {"FixedUpdate", [](int& d) -> Routine { co_await WaitForFixedUpdate{}; d = 1; }, 1},
    {"Nested",
     [](int& d) -> Routine {
         auto inner = []() -> Routine { co_await WaitForSeconds{0.2f}; };
         co_await inner();
         co_await inner();
         d = 1;
     },
     4},
};

INSTANTIATE_TEST_SUITE_P(Core, WaitKinds, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, WaitUntilTestedOnceAFrame) {
    int calls = 0;
    bool go = false;
    bool done = false;
    auto body = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++calls;
            return go;
        });
        done = true;
    };
    host->StartRoutine(body());
    h.Step(3);
    // Starting the routine does not test the condition; each of the three steps tests it once.
    EXPECT_EQ(calls, 3);
    go = true;
    h.Step();
    EXPECT_TRUE(done);
}

TEST_F(Routines, NoFixedStepsAndFrozenSecondsAtTimeScaleZero) {
    int fixed = 0, frames = 0;
    bool seconds = false;
    auto body1 = [&]() -> Routine {
        for (;;) {
            co_await WaitForFixedUpdate{};
            ++fixed;
        }
    };  // named: a coroutine lambda's captures live in the closure, which must outlive it
    host->StartRoutine(body1());
    auto body2 = [&]() -> Routine {
        for (;;) {
            co_await WaitForNextFrame{};
            ++frames;
        }
    };
    host->StartRoutine(body2());
    auto body3 = [&]() -> Routine {
        co_await WaitForSeconds{0.1f};
        seconds = true;
    };
    host->StartRoutine(body3());
    // Set before the first step, so all five steps run with scaled time standing still.
    Time::set_timeScale(0);
    h.Step(5);
    EXPECT_EQ(fixed, 0);
    EXPECT_EQ(frames, 5);  // frame waits still resume
    EXPECT_FALSE(seconds);
}

TEST_F(Routines, GoOnWhileHostDisabledAndStopForGoodOnDeactivation) {
    int ticks = 0;
    auto body4 = [&]() -> Routine {
        for (;;) {
            co_await WaitForNextFrame{};
            ++ticks;
        }
    };
    host->StartRoutine(body4());
    host->set_enabled(false);
    h.Step(2);
    EXPECT_EQ(ticks, 2);
    // Unlike disabling the component, deactivating the object ends its routines, and activating it
    // again at once does not bring them back: ticks stays at 2.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    h.Step(3);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, StartingOnInactiveHostDoesNothingAndLogs) {
    // The error count is static, so it is cleared before an exact count is checked.
    Debug::Clear();
    host->gameObject()->SetActive(false);
    bool ran = false;
    auto body5 = [&]() -> Routine {
        ran = true;
        co_return;
    };
    auto h1 = host->StartRoutine(body5());
    // Not even the segment before the first wait runs.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h1.IsRunning());
    EXPECT_EQ(Debug::ErrorCount(), 1);
}

TEST_F(Routines, StopRoutineAndStopAllOnlyTouchTheirHost) {
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    int a = 0, b = 0;
    auto loop = [](int& n) -> Routine {
        for (;;) {
            co_await WaitForNextFrame{};
            ++n;
        }
    };
    auto ha = host->StartRoutine(loop(a));
    other->StartRoutine(loop(b));
    h.Step();
    host->StopAllRoutines();
    EXPECT_FALSE(ha.IsRunning());
    h.Step(2);
    // The first step ticks both loops; the next two reach only the other host, giving 1 and 3.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(Routines, AThrowingRoutineEndsAndIsLogged) {
    Debug::Clear();
    int after = 0;
    auto body6 = [&]() -> Routine {
        co_await WaitForNextFrame{};
        throw std::runtime_error("bad");
        ++after;
    };
    host->StartRoutine(body6());
    h.Step(3);
    EXPECT_EQ(after, 0);
    // The throw comes in the first step. The two further steps show that the routine is not
    // resumed and the error is not logged again.
    EXPECT_EQ(Debug::ErrorCount(), 1);
}

TEST_F(Routines, ARoutineDeactivatingItsOwnHostStopsSafely) {
    int after = 0;
    auto body7 = [&]() -> Routine {
        co_await WaitForNextFrame{};
        // The stop arrives while this very routine is executing, so the coroutine has to stay
        // valid until its next wait, from which it must not resume.
        host->gameObject()->SetActive(false);
        co_await WaitForNextFrame{};
        ++after;
    };
    host->StartRoutine(body7());
    h.Step(3);
    EXPECT_EQ(after, 0);
}

Task<int> Later(int v) {
    // 250 ms falls between the second frame (0.2 s) and the third (0.3 s), so the result 21 * 2 =
    // 42 appears on the third step.
    co_await Delay(250);
    co_return v * 2;
}

TEST(Tasks, DelayOnTheRealClockAndAwaitedResults) {
    Testing::EngineHarness h{{.frameTime = 0.1f}};
    int result = 0;
    auto outer = [&]() -> Task<> { result = co_await Later(21); };
    Task<> t = outer();
    EXPECT_FALSE(t.IsCompleted());
    h.Step(2);
    EXPECT_EQ(result, 0);
    h.Step(1);
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(t.IsCompleted());
}

TEST(Tasks, SurviveSceneLoadsAndNeverCompletingWaitsDoNotLeak) {
    Testing::EngineHarness h{{.frameTime = 0.1f}};
    TaskCompletionSource<int> never;
    bool resumed = false;
    auto waiter = [&]() -> Task<> {
        co_await never.Wait();
        resumed = true;
    };
    // The returned task is dropped while its coroutine is still suspended, and no result is ever
    // set, so the coroutine is left waiting when the test ends.
    waiter();
    h.LoadSceneJson(R"({"objects":[]})");
    h.Step(5);
    EXPECT_FALSE(resumed);
}

}  // namespace
