// The tween component: its three modes at their ends, delays, the unscaled clock, the seven
// entry kinds with their clamps and missing parts, overridden entries, lookups and the finish
// event.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LumoTweens/LumoTweener.h"
#include "LumoTweens/TweenData.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Lumo;
using Engine::Vector3;
using Kind = LumoTweener::TypeEnum;
using Mode = LumoTweener::AnimTypeEnum;

namespace {

// Frames of 0.25 s over a run of 1 s: every progress on the way is exact.
class TweenTest : public ::testing::Test {
protected:
    // Options is static, so it can be called before any member exists. Clearing the log drops what
    // the harness wrote while starting, which lets tests count entries from zero.
    TweenTest() : h(Options()) { Engine::Debug::Clear(); }
    // The time scale is global and several tests set it to 0. Restoring it here also covers tests
    // that fail halfway, so the next one does not start frozen.
    ~TweenTest() override { Engine::Time::set_timeScale(1); }

    // A stopped tweener on a fresh object, with one entry.
    LumoTweener* Make(const TweenData& entry, const char* name = "Tweened") {
        auto* go = Engine::GameObject::Create(name);
        auto* t = go->AddComponent<LumoTweener>();
        // A new tweener plays as soon as it is enabled, so it is stopped before it gets its entry.
        // Otherwise it would already be running when a test sets its mode, delay or clock.
        t->Stop();
        // False appends the entry; true would replace the last one, which throws on an empty list.
        t->AddTween(entry, false);
        return t;
    }
    static TweenData Scale(Vector3 from, Vector3 to) {
        TweenData d(Kind::TweenScale);
        d.fromVector3 = from;
        d.toVector3 = to;
        return d;
    }
    // Records every raise of the finish event.
    static std::vector<int>& Finishes(LumoTweener* t) {
        // Static, so the listener needs no capture and the returned reference stays valid. There
        // is one log for all callers: a second call clears it, and two tweeners in one test would
        // write into the same list.
        static std::vector<int> log;
        log.clear();
        t->OnFinish().AddListener([](int end) { log.push_back(end); });
        return log;
    }

    static Engine::Testing::HarnessOptions Options() {
        Engine::Testing::HarnessOptions o;
        o.frameTime = 0.25f;
        return o;
    }

    Engine::Testing::EngineHarness h;
};

// The tolerance applies to each axis on its own. Rotation tests pass a wider one, since their
// values go through the transform and come back as Euler angles.
void ExpectVec(const Vector3& got, const Vector3& want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

// Where each mode is after a number of frames of a forward play from 0.
struct ModeCase {
    const char* name;
    Mode mode;
    // Each frame moves the progress by 0.25, so four frames make one full run.
    int frames;
    float progress;   // stored progress after the frames
    // 1 runs forward, -1 backward and 0 is stopped, which is also how the test derives the
    // expected IsPlaying.
    int direction;
    float scaleX;     // what was applied last (the scale runs 0 to 4)
    // The end passed to each raise, in order: 1 for the far end, 0 for the start.
    std::vector<int> finishes;
};
// GoogleTest finds this by argument lookup and prints the name in failures instead of the raw
// bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class TweenModes : public TweenTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TweenModes, AtAndAfterTheirEnds) {
    const auto& c = GetParam();
    auto* t = Make(Scale({0, 0, 0}, {4, 4, 4}));
    t->set_AnimType(c.mode);
    auto& finishes = Finishes(t);
    // True resets the progress to the second argument and applies it. With false the tweener goes
    // on from its present progress and the argument has no effect.
    t->Play(true, 0);
    h.Step(c.frames);
    EXPECT_FLOAT_EQ(t->Progress(), c.progress);
    EXPECT_EQ(t->Direction(), c.direction);
    EXPECT_EQ(t->IsPlaying(), c.direction != 0);
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, c.scaleX);
    EXPECT_EQ(finishes, c.finishes);
}

// The applied scale is four times the progress, except where a loop wraps: its fourth frame
// applies progress 1, giving scale 4, and only then stores 0. The fifth frame goes to 0.25 and
// applies 1. Ping-pong keeps 1 and turns round, so two more frames give 0.5. Only the One mode
// raises the finish event, and only once, since it stops there.
const ModeCase kModes[] = {
    {"OneMidway", Mode::One, 2, 0.5f, 1, 2, {}},
    {"OneStopsAtItsEnd", Mode::One, 4, 1, 0, 4, {1}},
    {"OneStaysStopped", Mode::One, 8, 1, 0, 4, {1}},
    {"LoopJumpsBackWithoutApplying", Mode::Loop, 4, 0, 1, 4, {}},
    {"LoopGoesOnFromTheStart", Mode::Loop, 5, 0.25f, 1, 1, {}},
    {"LoopSecondRun", Mode::Loop, 8, 0, 1, 4, {}},
    {"PingPongTurnsAtTheEnd", Mode::PingPong, 4, 1, -1, 4, {}},
    {"PingPongComesBack", Mode::PingPong, 6, 0.5f, -1, 2, {}},
    {"PingPongTurnsAtTheStart", Mode::PingPong, 8, 0, 1, 0, {}},
};
INSTANTIATE_TEST_SUITE_P(Tweens, TweenModes, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// A run on the scaled clock that starts while the game's time stands still (a screen that pauses
// the game) sits at the end it starts from: that is not the end it is heading to, so the run
// neither finishes, turns nor wraps there, and goes on once time runs again.
struct FrozenStartCase {
    const char* name;
    Mode mode;
    bool reverse;
    float progress;  // after the frozen frame and two frames of 0.25 s
};
void PrintTo(const FrozenStartCase& c, std::ostream* os) { *os << c.name; }

class TweenFrozenStart : public TweenTest, public ::testing::WithParamInterface<FrozenStartCase> {};

TEST_P(TweenFrozenStart, GoesOnWhenTimeRunsAgain) {
    const auto& c = GetParam();
    auto* t = Make(Scale({0, 0, 0}, {4, 4, 4}));
    t->set_AnimType(c.mode);
    auto& finishes = Finishes(t);
    // Frozen before the play starts, so the first frame has a step of zero and leaves the progress
    // exactly on its starting end.
    Engine::Time::set_timeScale(0);
    if (c.reverse) t->PlayReverse(true, 1);
    else t->Play(true, 0);
    h.Step(1);
    Engine::Time::set_timeScale(1);
    // Two frames of 0.25 s lead from 0 up to 0.5 or from 1 down to 0.5, which is why all the cases
    // expect the same progress.
    h.Step(2);
    EXPECT_FLOAT_EQ(t->Progress(), c.progress);
    EXPECT_EQ(t->Direction(), c.reverse ? -1 : 1);
    EXPECT_TRUE(finishes.empty());
}

const FrozenStartCase kFrozenStarts[] = {
    {"OneForward", Mode::One, false, 0.5f},     {"OneBackward", Mode::One, true, 0.5f},
    {"LoopForward", Mode::Loop, false, 0.5f},   {"LoopBackward", Mode::Loop, true, 0.5f},
    {"PingPongForward", Mode::PingPong, false, 0.5f}, {"PingPongBackward", Mode::PingPong, true, 0.5f},
};
INSTANTIATE_TEST_SUITE_P(Tweens, TweenFrozenStart, ::testing::ValuesIn(kFrozenStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, BackwardLoopJumpsToTheEnd) {
    auto* t = Make(Scale({0, 0, 0}, {4, 4, 4}));
    t->set_AnimType(Mode::Loop);
    t->PlayReverse(true, 1);
    // Four frames lead from 1 down to 0. Scale 0 is applied first and the stored progress then
    // jumps to 1 without being applied, the mirror image of the forward loop.
    h.Step(4);
    EXPECT_FLOAT_EQ(t->Progress(), 1);
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 0);
    h.Step(1);
    EXPECT_FLOAT_EQ(t->Progress(), 0.75f);
}

TEST_F(TweenTest, ReverseFromTheStartFinishesAtZeroOnTheFirstFrameAfterTheDelay) {
    auto* t = Make(Scale({0, 0, 0}, {4, 4, 4}));
    t->set_Delay(0.5f);
    auto& finishes = Finishes(t);
    t->PlayReverse(false, 1);  // no reset: progress stays 0
    h.Step(2);                 // the delay runs out in the second frame
    EXPECT_TRUE(finishes.empty());
    EXPECT_TRUE(t->IsPlaying());
    // The first frame that moves would go from 0 to -0.25. It is held at 0, which is the end a
    // reverse run is heading to, so the run finishes at once and reports 0.
    h.Step(1);
    EXPECT_EQ(finishes, std::vector<int>{0});
    EXPECT_FALSE(t->IsPlaying());
}

TEST_F(TweenTest, DelayAppliesTheStartAtOnceAndTheFrameItEndsDoesNotMove) {
    auto* t = Make(Scale({0, 0, 0}, {4, 4, 4}));
    // A scale that no point of the tween can produce, so the 0 below can only come from Play.
    t->transform()->set_localScale({9, 9, 9});
    t->set_Delay(0.5f);
    t->Play(true, 0);
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 0) << "the reset applies at once";
    h.Step(1);
    EXPECT_FLOAT_EQ(t->Progress(), 0);
    h.Step(1);  // 0.5 s passed: the delay ends in this frame
    EXPECT_FLOAT_EQ(t->Progress(), 0);
    h.Step(1);
    EXPECT_FLOAT_EQ(t->Progress(), 0.25f);
    // The 0 passed here is ignored because reset is false, so progress stays at 0.25. Two frames
    // pass in the new delay and the third moves to 0.5.
    t->Play(false, 0);  // playing again restarts the delay from where it is
    h.Step(2);
    EXPECT_FLOAT_EQ(t->Progress(), 0.25f);
    h.Step(1);
    EXPECT_FLOAT_EQ(t->Progress(), 0.5f);
}

TEST_F(TweenTest, TheChosenClockDrivesTheDelayAndTheRun) {
    auto* scaled = Make(Scale({0, 0, 0}, {4, 4, 4}), "Scaled");
    auto* unscaled = Make(Scale({0, 0, 0}, {4, 4, 4}), "Unscaled");
    unscaled->set_IgnoreTimeScale(true);
    for (auto* t : {scaled, unscaled}) {
        t->set_Delay(0.25f);
        t->Play(true, 0);
    }
    Engine::Time::set_timeScale(0);
    // The unscaled tweener spends one frame on its delay and two on moving, 2 x 0.25 = 0.5. The
    // scaled one gets steps of zero and is still waiting in its delay.
    h.Step(3);
    EXPECT_FLOAT_EQ(scaled->Progress(), 0);
    EXPECT_FLOAT_EQ(unscaled->Progress(), 0.5f);
}

// A looping pulse of 1.75 s whose curve goes 1, 0, 1 over each run: largest at both ends of a
// run, smallest in its middle, on the real clock while the game's time stands still.
TEST_F(TweenTest, LoopingPulseOnTheUnscaledClockWhileTimeIsFrozen) {
    h.set_frameTime(0.21875f);  // an eighth of the run, exact in binary
    // The curve's value picks the place between the two ends, so value 1 gives scale 1.1 and value
    // 0 gives scale 1.
    auto* t = Make(Scale({1, 1, 1}, {1.1f, 1.1f, 1}));
    Engine::AnimationCurve pulse;
    pulse.AddKey(0, 1);
    pulse.AddKey(0.5f, 0);
    pulse.AddKey(1, 1);
    // This test goes through the lower-case setters while others use the capitalised ones, so both
    // spellings have to keep working.
    t->set_curve(pulse);
    t->set_duration(1.75f);
    t->set_animType(Mode::Loop);
    t->set_ignoreTimescale(true);
    Engine::Time::set_timeScale(0);
    t->Play(true, 0);
    ExpectVec(t->transform()->localScale(), {1.1f, 1.1f, 1});
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        // Four frames of an eighth each bring the progress to 0.5, where the curve is 0 and the
        // scale is back at 1.
        h.Step(4);
        ExpectVec(t->transform()->localScale(), {1, 1, 1});
        // The eighth frame applies progress 1 and then wraps to 0. The curve is 1 at both places,
        // so the wrap makes no visible jump.
        h.Step(4);
        ExpectVec(t->transform()->localScale(), {1.1f, 1.1f, 1});
        EXPECT_TRUE(t->IsPlaying());
    }
}

TEST_F(TweenTest, ZeroDurationKeepsAPlayingTweenerStill) {
    auto* t = Make(Scale({0, 0, 0}, {4, 4, 4}));
    // No step can be turned into progress with a duration of zero. The tweener keeps its place and
    // goes on counting as playing, rather than jumping to its end.
    t->set_Duration(0);
    t->Play(true, 0.5f);
    h.Step(4);
    EXPECT_FLOAT_EQ(t->Progress(), 0.5f);
    EXPECT_TRUE(t->IsPlaying());
}

TEST_F(TweenTest, WritingProgressAppliesNothingUntilTheNextApply) {
    auto* t = Make(Scale({0, 0, 0}, {4, 4, 4}));
    t->SetProgress(0.25f);
    // Only stores the value. The scale stays at 0.25 x 4 = 1 until SetProgress applies 0.75 x 4 =
    // 3.
    t->set_Progress(0.75f);
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 1);
    t->SetProgress(t->Progress());
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 3);
    t->SetProgress(7);
    EXPECT_FLOAT_EQ(t->Progress(), 1) << "clamped";
}

TEST_F(TweenTest, EnablingPlaysFromTheStartAndDisablingStops) {
    auto* t = Make(Scale({0, 0, 0}, {4, 4, 4}));
    t->SetProgress(0.5f);
    t->set_enabled(false);
    // Playing on enable is on by default and starts from 0, so the progress of 0.5 set above is
    // lost.
    t->set_enabled(true);
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 0);
    EXPECT_EQ(t->Direction(), 1);
    t->set_enabled(false);
    EXPECT_EQ(t->Direction(), 0);
    t->set_PlayOnEnable(false);
    t->SetProgress(0.5f);
    t->set_enabled(true);
    // With playing on enable switched off, the progress of 0.5 and its scale of 2 survive being
    // enabled.
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 2);
    EXPECT_EQ(t->Direction(), 0);
}

// What each kind writes at a curve value of 2 (a curve overshooting its end): position,
// rotation and scale go past their end, the UI kinds stop at it.
struct KindCase {
    const char* name;
    Kind kind;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class TweenKinds : public TweenTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TweenKinds, OvershootingCurve) {
    auto* go = Engine::GameObject::Create("Widget");
    // The rectangle and the image together give every kind the part it writes to, so one object
    // serves all the cases.
    auto* rect = go->AddComponent<Engine::RectTransform>();
    auto* image = go->AddComponent<Engine::Image>();
    TweenData d(GetParam().kind);
    d.fromVector3 = {0, 0, 0};
    d.toVector3 = {0, 40, 0};
    // Alpha gets ends between 0 and 1; the other float kinds get sizes.
    bool alpha = GetParam().kind == Kind::TweenAlpha;
    d.fromFloat = alpha ? 0.2f : 10;
    d.toFloat = alpha ? 0.6f : 20;
    d.fromColor = {0, 0, 0, 255};
    d.toColor = {100, 200, 50, 255};
    auto* t = go->AddComponent<LumoTweener>();
    t->Stop();
    t->AddTween(d, false);
    // The curve gives 2 at progress 1, so an unclamped value lies as far past its end as the end
    // lies from the start.
    t->set_Curve(Engine::AnimationCurve::Linear(0, 0, 1, 2));
    t->SetProgress(1);
    switch (GetParam().kind) {
        case Kind::TweenPosition:
            // 0 + 40 x 2 = 80. A position is free to overshoot, and with a rectangle present it is
            // written to the anchored position.
            EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 80);
            break;
        case Kind::TweenRotation:
            // The start is the zero vector, so the rotation is interpolated linearly and
            // overshoots in the same way, 40 x 2 = 80.
            ExpectVec(go->transform()->localEulerAngles(), {0, 80, 0}, 1e-3f);
            break;
        case Kind::TweenScale:
            EXPECT_FLOAT_EQ(go->transform()->localScale().y, 80);
            break;
        case Kind::TweenWidth:
            // Unclamped this would be 10 + 10 x 2 = 30.
            EXPECT_FLOAT_EQ(rect->sizeDelta().x, 20);
            EXPECT_FLOAT_EQ(rect->sizeDelta().y, 100) << "height kept";
            break;
        case Kind::TweenHeight:
            EXPECT_FLOAT_EQ(rect->sizeDelta().y, 20);
            EXPECT_FLOAT_EQ(rect->sizeDelta().x, 100) << "width kept";
            break;
        case Kind::TweenColor:
            // Unclamped, red would be 200 and blue 100. Each channel stops at its own end.
            EXPECT_FLOAT_EQ(image->color().r, 100 / 255.0f);
            EXPECT_FLOAT_EQ(image->color().g, 200 / 255.0f);
            EXPECT_FLOAT_EQ(image->color().b, 50 / 255.0f);
            break;
        case Kind::TweenAlpha:
            // Unclamped this would be 0.2 + 0.4 x 2 = 1.
            EXPECT_FLOAT_EQ(image->color().a, 0.6f) << "stops at its end";
            break;
    }
    EXPECT_EQ(Engine::Debug::Entries().size(), 0u);
}

// A new kind needs a row here and a case in the switch above. Without the case, only the check for
// an empty log would run for it.
const KindCase kKinds[] = {
    {"Position", Kind::TweenPosition}, {"Rotation", Kind::TweenRotation}, {"Scale", Kind::TweenScale},
    {"Width", Kind::TweenWidth},       {"Height", Kind::TweenHeight},     {"Color", Kind::TweenColor},
    {"Alpha", Kind::TweenAlpha},
};
INSTANTIATE_TEST_SUITE_P(Tweens, TweenKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, PositionWithoutARectangleMovesTheLocalPosition) {
    TweenData d(Kind::TweenPosition);
    d.fromVector3 = {1, 2, 3};
    d.toVector3 = {3, 6, 9};
    auto* t = Make(d);
    // Halfway on each axis: 1 + 2 / 2 = 2, 2 + 4 / 2 = 4 and 3 + 6 / 2 = 6.
    t->SetProgress(0.5f);
    ExpectVec(t->transform()->localPosition(), {2, 4, 6});
}

TEST_F(TweenTest, RotationInterpolatesOnTheSphereAndLinearlyFromAZeroEnd) {
    // The two ends are equally long and at right angles, which tells the methods apart: a straight
    // line between them would pass through (40, 40, 0), the arc passes through about (56.57,
    // 56.57, 0).
    TweenData sphere(Kind::TweenRotation);
    sphere.fromVector3 = {0, 80, 0};
    sphere.toVector3 = {80, 0, 0};
    auto* t = Make(sphere);
    t->SetProgress(0.5f);
    float s = 80 / std::sqrt(2.0f);  // the direction halfway, the length kept
    ExpectVec(t->transform()->localEulerAngles(), {s, s, 0}, 1e-3f);

    TweenData zero(Kind::TweenRotation);
    // A zero vector has no direction to turn from, so this case falls back to a straight line, and
    // half of 90 is 45.
    zero.fromVector3 = {0, 0, 0};
    zero.toVector3 = {0, 90, 0};
    auto* z = Make(zero, "FromZero");
    z->SetProgress(0.5f);
    ExpectVec(z->transform()->localEulerAngles(), {0, 45, 0}, 1e-3f);
}

TEST_F(TweenTest, ColourChannelsAreCutToWholeValuesAndClampedBelow) {
    auto* go = Engine::GameObject::Create("Image");
    auto* image = go->AddComponent<Engine::Image>();
    TweenData d(Kind::TweenColor);
    d.fromColor = {0, 255, 10, 255};
    d.toColor = {255, 0, 10, 0};
    auto* t = go->AddComponent<LumoTweener>();
    t->Stop();
    t->AddTween(d, false);
    t->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(image->color().r, 127 / 255.0f) << "127.5 is cut, not rounded";
    EXPECT_FLOAT_EQ(image->color().g, 127 / 255.0f);
    EXPECT_FLOAT_EQ(image->color().b, 10 / 255.0f);
    // At progress 0.2 the curve gives -0.8. Red would be -204 and is held at its start of 0. Alpha
    // runs downwards from 255, so it would rise to 459 and is held at 255, which reads as 1.
    t->set_Curve(Engine::AnimationCurve::Linear(0, -1, 1, 0));  // below the start end
    t->SetProgress(0.2f);
    EXPECT_FLOAT_EQ(image->color().r, 0);
    EXPECT_FLOAT_EQ(image->color().a, 1);
}

TEST_F(TweenTest, AlphaPrefersTheGroupAndKeepsTheGraphicsColour) {
    TweenData d(Kind::TweenAlpha);
    d.fromFloat = 1;
    d.toFloat = 0;

    auto* grouped = Engine::GameObject::Create("Grouped");
    auto* group = grouped->AddComponent<Engine::CanvasGroup>();
    auto* groupedImage = grouped->AddComponent<Engine::Image>();
    auto* t1 = grouped->AddComponent<LumoTweener>();
    t1->Stop();
    t1->AddTween(d, false);
    // The object has both a group and an image. Only the group takes the 0.75; writing both would
    // fade the image twice.
    t1->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(groupedImage->color().a, 1);

    auto* plain = Engine::GameObject::Create("Plain");
    auto* image = plain->AddComponent<Engine::Image>();
    // Three different channel values, so that an alpha write which rebuilt the colour from
    // defaults would show.
    image->set_color({0.2f, 0.4f, 0.6f, 1});
    auto* t2 = plain->AddComponent<LumoTweener>();
    t2->Stop();
    t2->AddTween(d, false);
    t2->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(image->color().a, 0.75f);
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);
    EXPECT_FLOAT_EQ(image->color().b, 0.6f);
}

TEST_F(TweenTest, AnEntryMissingItsUiPartIsSkippedAndTheOthersApply) {
    // The entries are, by index, colour 0, alpha 1, width 2 and scale 3. The later GetTween calls
    // depend on this order.
    auto* t = Make(TweenData(Kind::TweenColor), "Bare");
    t->AddTween(TweenData(Kind::TweenAlpha), false);
    t->AddTween(TweenData(Kind::TweenWidth), false);
    t->AddTween(Scale({0, 0, 0}, {2, 2, 2}), false);
    // Cleared just before the apply, so that only this one pass is counted.
    Engine::Debug::Clear();
    t->SetProgress(1);
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 2);
    int warnings = 0;
    for (auto& e : Engine::Debug::Entries()) warnings += e.type == Engine::LogType::Warning;
    EXPECT_EQ(warnings, 2) << "colour and alpha warn; width looks again quietly";

    // Width finds a rectangle added later; colour finds a graphic added later.
    auto* rect = t->gameObject()->AddComponent<Engine::RectTransform>();
    auto* image = t->gameObject()->AddComponent<Engine::Image>();
    // The entries that were skipped look for their part again at the next apply, so a missing part
    // is not remembered as missing for good. New ends make the writes visible.
    t->GetTween(2)->toFloat = 30;
    t->GetTween(0)->toColor = {0, 0, 0, 255};
    t->SetProgress(1);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 30);
    EXPECT_FLOAT_EQ(image->color().r, 0);
}

TEST_F(TweenTest, OverriddenEntryRunsOverItsPartOnItsOwnTarget) {
    auto* other = Engine::GameObject::Create("Other");
    TweenData d = Scale({0, 0, 0}, {4, 4, 4});
    d.Override = true;
    d.overrideData.target = other->transform();
    // The entry's own progress is (progress - 0.5) / (1 - 0.5), held at 0 below the left edge. At
    // 0.75 this gives 0.5 and so a scale of 2.
    d.overrideData.leftEdge = 0.5f;
    d.overrideData.rightEdge = 1;
    auto* t = Make(d);
    struct Step {
        float progress, scale;
    } steps[] = {{0, 0}, {0.25f, 0}, {0.5f, 0}, {0.75f, 2}, {1, 4}};
    for (auto s : steps) {
        SCOPED_TRACE(s.progress);
        t->SetProgress(s.progress);
        EXPECT_FLOAT_EQ(other->transform()->localScale().x, s.scale);
    }
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 1) << "the tweener's own object is left alone";

    // Equal edges leave a span of zero to divide by, so this case has to be handled apart from the
    // formula.
    t->GetTween(0)->overrideData.leftEdge = 1;  // equal edges: always the curve's start
    t->SetProgress(1);
    EXPECT_FLOAT_EQ(other->transform()->localScale().x, 0);
    t->GetTween(0)->overrideData.target = nullptr;  // no target: the tweener's own object
    // With edges at 0 and 1 the entry covers the whole run again, so progress 1 gives the full
    // scale of 4.
    t->GetTween(0)->overrideData.leftEdge = 0;
    t->SetProgress(1);
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 4);
}

TEST_F(TweenTest, GetTweenByTagAndIndexAndReplacingTheLast) {
    TweenData a = Scale({0, 0, 0}, {1, 1, 1});
    a.tag = "Mover";
    auto* t = Make(a);
    TweenData b(Kind::TweenPosition);
    b.tag = "Mover";
    t->AddTween(b, false);
    TweenData c(Kind::TweenRotation);
    c.tag = "Spin";
    // Returns the stored entry rather than the local one, so a caller can change it after adding.
    TweenData* added = t->AddTween(c, false);

    EXPECT_EQ(t->GetTween("Mover"), t->GetTween(0)) << "the first with the tag";
    EXPECT_EQ(t->GetTween("Mover")->Type(), Kind::TweenScale);
    EXPECT_EQ(t->GetTween("Spin"), added);
    EXPECT_EQ(t->GetTween("mover"), nullptr) << "tags are compared exactly";
    EXPECT_EQ(t->GetTween(""), nullptr);
    EXPECT_EQ(t->GetTween(3), nullptr);
    EXPECT_EQ(t->GetTween(-1), nullptr);

    // The last entry, tagged "Spin", gives up its place. The count stays at 3 and its tag can no
    // longer be found.
    TweenData* replaced = t->AddTween(Scale({0, 0, 0}, {8, 8, 8}), true);
    EXPECT_EQ(t->TweenCount(), 3);
    EXPECT_EQ(t->GetTween("Spin"), nullptr);
    EXPECT_EQ(t->GetTween(2), replaced);

    // A found entry's ends are the ones the tweener applies.
    t->GetTween("Mover")->toVector3 = {6, 6, 6};
    // The entry at index 0 writes 6 x 0.5 = 3 and the one at index 2 then overwrites it with 8 x
    // 0.5 = 4.
    t->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 4) << "entries apply in order, the last scale wins";

    auto* empty = Engine::GameObject::Create("Empty")->AddComponent<LumoTweener>();
    // There is no last entry to replace, and the tweener throws instead of quietly appending.
    EXPECT_THROW(empty->AddTween(a, true), std::out_of_range);
}

TEST_F(TweenTest, OnFinishRaisesBothEndsWhenAListenerMovesTheProgressAndTheRunStillEnds) {
    auto* t = Make(Scale({0, 0, 0}, {4, 4, 4}));
    std::vector<std::string> order;
    t->OnFinish().AddListener([&](int end) {
        order.push_back("first:" + std::to_string(end));
        // Moving the progress during the raise for 0 does not cut that raise short: the second
        // listener still hears 0. The check for the far end comes afterwards, sees the new
        // progress of 1 and raises again.
        if (end == 0) t->set_Progress(1);
    });
    t->OnFinish().AddListener([&](int end) {
        order.push_back("second:" + std::to_string(end));
        // This starts a forward run from inside the event. The tweener stops after its listeners
        // have returned, so that stop wins over the restart.
        if (end == 1) t->Play(false, 0);  // playing again from a listener
    });
    // One frame leads from 0.25 down to 0, the end a reverse run is heading to.
    t->PlayReverse(true, 0.25f);
    h.Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first:0", "second:0", "first:1", "second:1"}));
    EXPECT_FALSE(t->IsPlaying()) << "a one-shot run stops after its listeners";

    t->OnFinish().RemoveAllListeners();
    order.clear();
    t->Play(true, 0.75f);
    // Reaches 1 and finishes with no listener left. The emptied event is still raised without
    // trouble and the old log stays empty.
    h.Step(1);
    EXPECT_TRUE(order.empty());
}

// Authored in a scene: entries, colours as channel lists, and finish calls that run before the
// code's listeners.
TEST_F(TweenTest, AuthoredTweenerLoadsAndCallsItsFinishBinding) {
    // Type 5 takes colour ends and type 3 drives the width. The duration of 0.5 s makes the run
    // two frames long. The finish binding calls Stop on the tweener that is raising the event.
    h.LoadSceneJson(R"({"objects":[
        {"id":"fade","name":"Fade","components":[
            {"type":"Engine.RectTransform"}, {"type":"Engine.Text"},
            {"type":"Lumo.LumoTweener", "_duration": 0.5, "_playOnEnable": true,
             "_tweenDataList": [
                {"type": 5, "tag": "tint", "fromColor": [255, 0, 0, 255], "toColor": [0, 0, 255, 255]},
                {"type": 3, "fromFloat": 10, "toFloat": 30}],
             "_onFinish": [{"target": "#fade", "component": "Lumo.LumoTweener", "method": "Stop"}]}]}]})");
    auto* go = Engine::GameObject::Find("Fade");
    ASSERT_TRUE(go);
    auto* t = go->GetComponent<LumoTweener>();
    auto* image = go->GetComponent<Engine::Graphic>();
    // Loading the scene already enabled the tweener, so the colour stands at its red start before
    // any frame is stepped.
    EXPECT_FLOAT_EQ(image->color().r, 1) << "enabling applied the start";
    ASSERT_TRUE(t->GetTween("tint"));
    EXPECT_EQ(t->GetTween("tint")->toColor, (Engine::Color32{0, 0, 255, 255}));
    auto& finishes = Finishes(t);
    h.Step(2);
    // The authored Stop runs first, and the listener added from code must still hear the finish,
    // exactly once.
    EXPECT_EQ(finishes, std::vector<int>{1});
    EXPECT_FLOAT_EQ(image->color().b, 1);
    EXPECT_FLOAT_EQ(go->GetComponent<Engine::RectTransform>()->sizeDelta().x, 30);
}

struct BadTweenData {
    const char* name;
    // The text of one entry, spliced in as the only member of the tweener's list.
    const char* entry;
    // A piece of text the error message must contain, so that an author can find the faulty field.
    const char* mentions;
};
void PrintTo(const BadTweenData& c, std::ostream* os) { *os << c.name; }

class TweenLoadErrors : public TweenTest, public ::testing::WithParamInterface<BadTweenData> {};

TEST_P(TweenLoadErrors, NameTheField) {
    std::string json = std::string(R"({"objects":[{"id":"t","components":[{"type":"Lumo.LumoTweener",
        "_tweenDataList": [)") + GetParam().entry + "]}]}]}";
    try {
        h.LoadSceneJson(json, "bad.json");
        // Reached only when the load succeeds. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "no error";
    } catch (const Engine::LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find(GetParam().mentions), std::string::npos) << m;
    }
}

// Each row breaks one rule: a kind number past those in use, three colour channels instead of
// four, a channel one above the largest byte, and a member name the entry does not know. The last
// one shows that unknown members are refused rather than ignored.
const BadTweenData kBadTweenData[] = {
    {"UnknownKind", R"({"type": 7})", "type"},
    {"ShortColour", R"({"type": 5, "fromColor": [1, 2, 3]})", "fromColor"},
    {"ChannelAbove255", R"({"type": 5, "toColor": [0, 0, 256, 0]})", "toColor"},
    {"UnknownMember", R"({"type": 0, "form": [0, 0, 0]})", "form"},
};
INSTANTIATE_TEST_SUITE_P(Tweens, TweenLoadErrors, ::testing::ValuesIn(kBadTweenData),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
