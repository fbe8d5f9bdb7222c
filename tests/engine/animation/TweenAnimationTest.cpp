/*
 * Exercises a component that plays timed changes on transforms, from start through completion. The
 * fixture gives it one swing of a child object from 0 to 80 degrees over one second, so expected
 * angles follow directly from elapsed time. The tests drive it with Play, PlayBackward and Rewind,
 * step simulated time, and read back the pose, the progress and the completion event. A separate
 * parameterised suite samples the easing shapes at a quarter of the way.
 */
#include <gtest/gtest.h>

#include "AnimTestUtil.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

using namespace Engine;
using namespace AnimTest;

namespace {

// The authored finish callback's target.
class Door : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    TweenAnimation* tween = nullptr;
    void OnTweenFinished() {
        // The text records whether the runner was already disabled at the moment of the call,
        // which a check after the step could not tell apart.
        if (log) log->push_back(tween && !tween->enabled() ? "finished after disabling" : "finished while enabled");
    }
};
// The strings are what an authored call looks up: the component "Tests.Door" and the operation
// "OnTweenFinished" must match the EventCall in the first test.
ENGINE_REGISTER(Door, "Tests.Door").Base("Engine.Behaviour").Op("OnTweenFinished", &Door::OnTweenFinished);

class TweenRunner : public AnimFixture {
protected:
    void SetUp() override {
        go = GameObject::Create("Door");
        leaf = GameObject::Create("Leaf");
        leaf->transform()->SetParent(go->transform(), false);
        tween = go->AddComponent<TweenAnimation>();
        TweenEntry swing;
        // The target names a child of the object holding the component. An entry that leaves it
        // unset acts on that object itself, as the scale tween further down does.
        swing.target = "Leaf";
        swing.property = TweenProperty::LocalEulerAngles;
        swing.from = {0, 0, 0};
        swing.to = {0, 80, 0};
        swing.duration = 1;
        tween->tweens().push_back(swing);
        // Starting disabled lets a test see that Play switches the component on.
        tween->set_enabled(false);
    }
    float Yaw() const { return leaf->transform()->localEulerAngles().y; }
    GameObject *go = nullptr, *leaf = nullptr;
    TweenAnimation* tween = nullptr;
};

// The log fixes the order at completion: the component is disabled, the authored call runs, then
// the code listener, which already sees isPlaying as false.
TEST_F(TweenRunner, CompletingDisablesItselfThenCallsTheAuthoredCallback) {
    std::vector<std::string> log;
    auto* door = go->AddComponent<Door>();
    door->log = &log;
    door->tween = tween;
    EventCall call;
    call.target.Reset(go);
    call.component = "Tests.Door";
    call.method = "OnTweenFinished";
    tween->onComplete.calls.push_back(call);
    tween->onComplete.AddListener([&] { log.push_back(tween->isPlaying() ? "listener: playing" : "listener: done"); });

    tween->Play();
    EXPECT_TRUE(tween->enabled()) << "Play enables the runner";
    StepSeconds(0.5f);
    // Half of one second on a linear swing to 80 gives 40.
    EXPECT_NEAR(Yaw(), 40, 1e-3);
    EXPECT_FLOAT_EQ(tween->progress(), 0.5f);
    EXPECT_TRUE(tween->isPlaying());
    EXPECT_TRUE(log.empty());
    StepSeconds(0.5f);
    EXPECT_NEAR(Yaw(), 80, 1e-3);
    EXPECT_FLOAT_EQ(tween->progress(), 1);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(log, (std::vector<std::string>{"finished after disabling", "listener: done"}));
    // Extra frames after the end must not raise the event again.
    Step(10);
    EXPECT_EQ(log.size(), 2u) << "once per play";
}

TEST_F(TweenRunner, PlaysBackwardFromWhereItStands) {
    int completions = 0;
    tween->onComplete.AddListener([&] { ++completions; });
    tween->Play();
    StepSeconds(1.0f);
    ASSERT_EQ(completions, 1);
    // The swing stands at 80, so a quarter second backward leaves 80 * 0.75 = 60, and progress
    // falls from 1 to 0.75.
    tween->PlayBackward();
    EXPECT_TRUE(tween->isBackward());
    StepSeconds(0.25f);
    EXPECT_NEAR(Yaw(), 60, 1e-3);
    EXPECT_FLOAT_EQ(tween->progress(), 0.75f);
    StepSeconds(0.75f);
    EXPECT_NEAR(Yaw(), 0, 1e-3);
    EXPECT_FLOAT_EQ(tween->progress(), 0);
    EXPECT_FALSE(tween->enabled());
    // Reaching the start while playing backward also counts as a completion.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenRunner, PlayStartsAgainFromTheNewStartValue) {
    tween->Play();
    StepSeconds(0.5f);
    // A door reopened halfway: the swing starts from where the leaf is now.
    tween->SetStartValue({0, Yaw(), 0});
    tween->SetEndValue({0, -80, 0});
    tween->Play();
    Step();
    // One frame moves the leaf by 120 * kFrame. DeltaAngle gives a signed angle, so that -80
    // compares correctly even when the yaw is read as 280.
    EXPECT_NEAR(Mathf::DeltaAngle(0, Yaw()), 40 - 120 * kFrame, 1e-3);
    // A full second on top of the frame already played runs past the end, and the value must stop
    // at -80.
    StepSeconds(1.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, Yaw()), -80, 1e-3);
    EXPECT_FLOAT_EQ(tween->startValue().y, 40);
    EXPECT_FLOAT_EQ(tween->endValue().y, -80);
}

TEST_F(TweenRunner, RewindShowsTheStartAtOnceWithoutCallback) {
    int completions = 0;
    tween->onComplete.AddListener([&] { ++completions; });
    tween->Play();
    StepSeconds(0.5f);
    tween->Rewind();
    // Read before stepping, because Rewind has to write the start pose itself.
    EXPECT_NEAR(Yaw(), 0, 1e-3);
    EXPECT_FALSE(tween->isPlaying());
    StepSeconds(1.0f);
    EXPECT_NEAR(Yaw(), 0, 1e-3);
    EXPECT_EQ(completions, 0);
}

// The scale tween lasts 0.25 + 2 * 0.5 = 1.25 seconds and outlasts the swing's 1, so it sets
// animationLength. duration() stays at 1, as it leaves out delays and loops.
TEST_F(TweenRunner, LengthCountsDelaysAndLoopsOfTheLongestTween) {
    TweenEntry grow;
    grow.property = TweenProperty::LocalScale;
    grow.from = {1, 1, 1};
    grow.to = {2, 2, 2};
    grow.duration = 0.5f;
    grow.delay = 0.25f;
    grow.loops = 2;
    tween->tweens().push_back(grow);
    EXPECT_FLOAT_EQ(tween->duration(), 1);
    EXPECT_FLOAT_EQ(tween->animationLength(), 1.25f);
    tween->Play();
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1) << "still in its delay";
    // The time is now 0.5, so the first loop is 0.25 into its 0.5 seconds and the scale is halfway
    // from 1 to 2.
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.5f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1) << "second loop starts over";
    // The time reaches 1.25, where the second loop ends at full scale and nothing is left to play.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2);
    EXPECT_FALSE(tween->isPlaying());
}

TEST_F(TweenRunner, TimeScaleZeroFreezesIt) {
    tween->Play();
    StepSeconds(0.25f);
    Time::set_timeScale(0);
    StepSeconds(1.0f);
    EXPECT_NEAR(Yaw(), 20, 1e-3);
    EXPECT_TRUE(tween->isPlaying());
    // The scale is set through a static call and not on the fixture's objects, so the test puts it
    // back.
    Time::set_timeScale(1);
}

TEST_F(TweenRunner, WithoutTweensItLogsAndCompletesAtOnce) {
    tween->tweens().clear();
    int completions = 0;
    tween->onComplete.AddListener([&] { ++completions; });
    // Clears earlier messages so that the count covers the SetStartValue call alone.
    Debug::Clear();
    tween->SetStartValue({1, 2, 3});
    EXPECT_EQ(Debug::ErrorCount(), 1);
    // With nothing to run, the play must still finish and notify, otherwise code waiting for
    // completion would hang.
    tween->Play();
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->enabled());
}

struct EaseCase {
    const char* name;
    Ease ease;
    float expected;  // eased progress at a quarter of the way
};

class TweenEase : public AnimFixture, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(TweenEase, ShapesTheProgress) {
    auto* go = GameObject::Create("Mover");
    auto* t = go->AddComponent<TweenAnimation>();
    TweenEntry e;
    e.property = TweenProperty::LocalPosition;
    e.to = {4, 0, 0};
    e.ease = GetParam().ease;
    // The keys hold time, value and the two tangents. Slope 2 throughout makes a straight line to
    // 2, so time 0.25 gives 0.5 and x = 4 * 0.5 = 2.
    e.curve = AnimationCurve({{0, 0, 2, 2}, {1, 2, 2, 2}});  // the Curve case overshoots to twice the way
    t->tweens().push_back(e);
    t->Play();
    StepSeconds(0.25f);
    EXPECT_NEAR(go->transform()->localPosition().x, 4 * GetParam().expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Eases, TweenEase,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.25f}, EaseCase{"InQuad", Ease::InQuad, 0.0625f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.4375f},
                                           EaseCase{"InOutQuad", Ease::InOutQuad, 0.125f},
                                           EaseCase{"InCubic", Ease::InCubic, 0.015625f},
                                           EaseCase{"InOutSine", Ease::InOutSine, 0.1464466f},
                                           EaseCase{"Curve", Ease::Curve, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
