/*
 * Checks the animator through small controllers written as JSON: parameters, the moment a write
 * takes effect, state times, events, sub-state machines and poses. Each test builds an animator,
 * sets parameters or plays a state, steps whole frames and reads the state, log or transforms
 * back. Frames of 1/64 s let the tests name the exact frame in which something happens. The
 * parameterised suites run one body over a table of cases. The behaviour log is shared by the
 * whole process, so a test that reads it clears it first.
 */
#include <gtest/gtest.h>

#include "AnimTestUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

using namespace Engine;
using namespace AnimTest;

namespace {

// The transitions here give no duration, so the state changes within one frame. Hold, Spin and
// Hurt have no transitions of their own, so a test can play them and they stay current. Hurt is 2
// s long: one frame of 1/64 s moves its normalised time by 1/128. Walk leaves by time alone, Idle
// and Run by parameters alone.
const char* kLocomotion = R"({
  "parameters": [ {"name": "Go", "type": "Trigger"}, {"name": "Run", "type": "Bool"},
                  {"name": "Speed", "type": "Float"}, {"name": "Hit", "type": "Trigger"} ],
  "layers": [ { "name": "Base Layer", "stateMachine": {
    "defaultState": "Idle",
    "anyStateTransitions": [ {"destination": "Hurt", "canTransitionToSelf": false,
                              "conditions": [ {"mode": "If", "parameter": "Hit"} ]} ],
    "states": [
      {"name": "Idle", "length": 1, "loop": true, "tag": "Calm", "transitions": [
         {"destination": "Walk", "conditions": [ {"mode": "If", "parameter": "Go"} ]},
         {"destination": "Run", "conditions": [ {"mode": "If", "parameter": "Run"},
                                                {"mode": "Greater", "parameter": "Speed", "threshold": 2} ]} ]},
      {"name": "Walk", "length": 1, "transitions": [ {"destination": "Idle", "hasExitTime": true, "exitTime": 1} ]},
      {"name": "Run", "length": 0.5, "loop": true, "transitions": [
         {"destination": "Idle", "conditions": [ {"mode": "IfNot", "parameter": "Run"} ]} ]},
      {"name": "Hold", "length": 0.5},
      {"name": "Spin", "length": 0.5, "loop": true},
      {"name": "Hurt", "length": 2}
    ] } } ] })";

// ---------------------------------------------------------------- parameters and triggers

class AnimatorParameters : public AnimFixture {};

// The two waits make 64 frames, exactly Walk's length of 1 s, so the frame that enters Walk adds
// no time to it. Idle becomes current in the 64th frame and takes the waiting trigger in the next
// one, which shows that one update takes one transition here.
TEST_F(AnimatorParameters, TriggerIsConsumedOnceAndKeptWhileNoTransitionTakesIt) {
    Animator* a = MakeAnimator(kLocomotion);
    Step();
    a->SetTrigger("Go");
    // GetBool also reads a trigger: true while it is set, false once a transition has used it.
    EXPECT_TRUE(a->GetBool("Go"));
    Step();
    EXPECT_TRUE(Is(a, "Walk"));
    EXPECT_FALSE(a->GetBool("Go")) << "the transition consumed it";

    // Walk has no transition on Go: the trigger waits until Idle takes it again.
    a->SetTrigger("Go");
    StepSeconds(0.5f);
    EXPECT_TRUE(Is(a, "Walk"));
    EXPECT_TRUE(a->GetBool("Go"));
    StepSeconds(0.5f);  // Walk reaches its exit time and goes back to Idle
    EXPECT_TRUE(Is(a, "Idle"));
    EXPECT_TRUE(a->GetBool("Go"));
    Step();
    EXPECT_TRUE(Is(a, "Walk"));
    EXPECT_FALSE(a->GetBool("Go"));
}

TEST_F(AnimatorParameters, ResetTriggerCancelsIt) {
    Animator* a = MakeAnimator(kLocomotion);
    Step();
    a->SetTrigger("Go");
    a->ResetTrigger("Go");
    // Three frames give Idle's transition on Go several chances, so a trigger that was only
    // delayed would show.
    Step(3);
    EXPECT_TRUE(Is(a, "Idle"));
}

TEST_F(AnimatorParameters, AnyStateTransitionDoesNotRetakeItselfAndLeavesTheTriggerSet) {
    Animator* a = MakeAnimator(kLocomotion);
    Step();
    a->SetTrigger("Hit");
    Step();
    EXPECT_TRUE(Is(a, "Hurt"));
    // Eight frames bring Hurt to 8/64/2 = 0.0625, so a restart would show as a smaller time.
    Step(8);
    float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    a->SetTrigger("Hit");
    Step();
    EXPECT_TRUE(Is(a, "Hurt"));
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before) << "not entered again";
    // The refused transition does not use up the trigger, so it stays set while Hurt plays.
    EXPECT_TRUE(a->GetBool("Hit"));
}

// Run is true both times; only Speed decides. 1.5 fails the threshold of 2 and 2.5 passes it. Once
// Run is false the way back needs no other condition, and Idle cannot enter Run again although
// Speed is still 2.5.
TEST_F(AnimatorParameters, AllConditionsOfATransitionMustHold) {
    Animator* a = MakeAnimator(kLocomotion);
    Step();
    a->SetBool("Run", true);
    a->SetFloat("Speed", 1.5f);
    Step(2);
    EXPECT_TRUE(Is(a, "Idle"));
    a->SetFloat("Speed", 2.5f);
    Step();
    EXPECT_TRUE(Is(a, "Run"));
    a->SetBool("Run", false);
    Step();
    EXPECT_TRUE(Is(a, "Idle"));
}

TEST_F(AnimatorParameters, UnknownOrMistypedParametersAreLoggedOnceAndIgnored) {
    Animator* a = MakeAnimator(kLocomotion);
    // Drops what building the animator may have logged, so that the count below covers the
    // parameter calls alone.
    Debug::Clear();
    a->SetBool("Missing", true);
    a->SetBool("Missing", true);
    // Run is a Bool, so a float write to it is refused and its value stays false.
    a->SetFloat("Run", 2.0f);
    EXPECT_FALSE(a->GetBool("Missing"));
    EXPECT_FALSE(a->GetBool("Run"));
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for other entries.
    for (auto& e : Debug::Entries()) warnings += e.type == LogType::Warning;
    EXPECT_EQ(warnings, 2);  // once for the name Missing, once for Run's kind
}

// ---------------------------------------------------------------- when writes take effect

struct TimingCase {
    const char* name;
    // The write under test, made from inside a component's Update.
    std::function<void(Animator*)> act;
    // The state expected in LateUpdate of the same frame.
    const char* state;
};

class AnimatorTiming : public AnimFixture, public ::testing::WithParamInterface<TimingCase> {};

// Pins the order inside a frame: component Update, then the animator's update, then LateUpdate.
// The act runs in Update, where the animator must still report Idle, and onLate must already see
// the new state. Game code that reads the state right after Play relies on this order.
TEST_P(AnimatorTiming, UpdateWriteIsSeenInTheSameFramesLateUpdateNotBefore) {
    Animator* a = MakeAnimator(kLocomotion);
    Step();
    auto* hooks = GameObject::Create("Hooks")->AddComponent<Hooks>();
    bool actNow = true, idleRightAfter = false, changedInLate = false;
    hooks->onUpdate = [&] {
        if (!actNow) return;
        GetParam().act(a);
        idleRightAfter = Is(a, "Idle");
    };
    hooks->onLate = [&] {
        if (actNow) changedInLate = Is(a, GetParam().state);
        // Cleared after the reading above, so both hooks act in one frame only.
        actNow = false;
    };
    Step();
    EXPECT_TRUE(idleRightAfter) << "nothing changes before the animator's update";
    EXPECT_TRUE(changedInLate) << "the animator's update of the same frame took it";
}

INSTANTIATE_TEST_SUITE_P(Writes, AnimatorTiming,
                         ::testing::Values(TimingCase{"Play", [](Animator* a) { a->Play("Hold"); }, "Hold"},
                                           TimingCase{"CrossFade", [](Animator* a) { a->CrossFade("Hold", 0); }, "Hold"},
                                           TimingCase{"Parameters",
                                                      [](Animator* a) {
                                                          // Idle needs both to enter Run: the flag true and
                                                          // Speed 3 over the threshold of 2.
                                                          a->SetBool("Run", true);
                                                          a->SetFloat("Speed", 3);
                                                      },
                                                      "Run"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- state info and time

class AnimatorStateInfoTest : public AnimFixture {};

struct TimeCase {
    const char* state;
    // Time played. Divided by length it gives expected: 1.5 s of a 0.5 s state is 3.0.
    float seconds;
    float expected;
    bool loop;
    float length;
};

TEST_F(AnimatorStateInfoTest, NormalizedTimeIsNeitherWrappedNorClamped) {
    const TimeCase cases[] = {
        {"Idle", 2.5f, 2.5f, true, 1.0f},  // looping: whole passes count
        {"Hold", 1.5f, 3.0f, false, 0.5f}, // past its end without a transition
        {"Spin", 0.25f, 0.5f, true, 0.5f},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.state);
        Animator* a = MakeAnimator(kLocomotion);
        // The explicit time 0 starts each state at its beginning, so the frames that follow are
        // the whole of its time.
        a->Play(c.state, 0, 0);
        StepSeconds(c.seconds);
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(c.state));
        EXPECT_FLOAT_EQ(info.normalizedTime, c.expected);
        EXPECT_EQ(info.loop, c.loop);
        EXPECT_FLOAT_EQ(info.length, c.length);
        // Removed at once, so that the animators of earlier cases do not run along in the later
        // ones.
        Object::DestroyImmediate(a->gameObject());
    }
}

// Reads the state without stepping a frame: assigning the controller is enough to enter the
// default state. IsName takes the short name or the path that starts with the layer's name, and
// each form has its own hash.
TEST_F(AnimatorStateInfoTest, NamesHashesAndTags) {
    Animator* a = MakeAnimator(kLocomotion);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Walk"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_TRUE(info.IsTag("Calm"));
    // Outside a transition there is no next state, and the info comes back empty instead of
    // repeating the current one.
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).empty());
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Hurt")));
}

// Play takes effect in the next update, which also advances the state by that frame. Hurt lasts 2
// s, so a frame adds kFrame / 2. From 0.5 the first step gives 0.5 + 1/128, and the second,
// without a time, 0.5 + 2/128. The third starts from 0 and gives 1/128.
TEST_F(AnimatorStateInfoTest, PlayWithATimeStartsThereAndKeepTimeGoesOn) {
    Animator* a = MakeAnimator(kLocomotion);
    a->Play("Hurt", 0, 0.5f);
    Step();
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + kFrame / 2);
    a->Play("Hurt");  // already playing: goes on
    Step();
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + kFrame);
    a->Play("Hurt", -1, 0);  // an explicit time starts it again
    Step();
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, kFrame / 2);
}

TEST_F(AnimatorStateInfoTest, PlayOfAnUnknownStateIsLoggedAndIgnored) {
    Animator* a = MakeAnimator(kLocomotion);
    Step();
    Debug::Clear();
    a->Play("Nowhere");
    Step();
    EXPECT_TRUE(Is(a, "Idle"));
    ASSERT_FALSE(Debug::Entries().empty());
    // The last entry must name the state asked for, so that the log shows which call was wrong.
    EXPECT_NE(Debug::Entries().back().message.find("Nowhere"), std::string::npos);
}

// Leave is true from the start, so the exit time alone holds the transition back. After 0.25 s the
// state is at 0.25, short of 0.5; after 0.5 s it is exactly there and leaves. With no defaultState
// given, the first state listed is the one that starts.
TEST_F(AnimatorStateInfoTest, ExitTimeBelowOneWaitsForItsMomentInThePass) {
    Animator* a = MakeAnimator(R"({
      "parameters": [ {"name": "Leave", "type": "Bool"} ],
      "layers": [ { "stateMachine": { "states": [
        {"name": "Loop", "length": 1, "loop": true, "transitions": [
           {"destination": "Out", "hasExitTime": true, "exitTime": 0.5,
            "conditions": [ {"mode": "If", "parameter": "Leave"} ]} ]},
        {"name": "Out"} ] } } ] })");
    a->SetBool("Leave", true);
    StepSeconds(0.25f);
    EXPECT_TRUE(Is(a, "Loop"));
    StepSeconds(0.25f);
    EXPECT_TRUE(Is(a, "Out"));
}

// The expected value is 0.5 s times timeScale times speed: DoubleSpeed gives 0.5 * 1 * 2 = 1,
// HalfTimeScale 0.5 * 0.5 * 1 = 0.25.
struct ClockCase {
    const char* name;
    float timeScale;
    float speed;
    float expected;  // normalised time of a 1 s loop after 0.5 s of frames
};

class AnimatorClock : public AnimFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimatorClock, AdvancesByScaledTimeTimesSpeed) {
    Animator* a = MakeAnimator(kLocomotion);
    Time::set_timeScale(GetParam().timeScale);
    a->set_speed(GetParam().speed);
    // Idle is 1 s long, so its normalised time equals the seconds the animator has advanced.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, GetParam().expected);
    Time::set_timeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Clocks, AnimatorClock,
                         ::testing::Values(ClockCase{"Normal", 1, 1, 0.5f}, ClockCase{"TimeScaleZeroFreezes", 0, 1, 0},
                                           ClockCase{"SpeedZeroFreezes", 1, 0, 0}, ClockCase{"DoubleSpeed", 1, 2, 1},
                                           ClockCase{"HalfTimeScale", 0.5f, 1, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DisableCase {
    const char* name;
    bool keep;
    // State and Run value expected right after enabling again, before another frame runs.
    const char* stateAfter;
    bool runAfter;
};

class AnimatorDisable : public AnimFixture, public ::testing::WithParamInterface<DisableCase> {};

// Hold has no transitions, so setting Run cannot move it, and the state and the parameter are
// checked apart. Without keep, both fall back to the controller's defaults: Idle and false.
TEST_P(AnimatorDisable, DisablingForgetsStateUnlessKept) {
    Animator* a = MakeAnimator(kLocomotion);
    a->set_keepAnimatorStateOnDisable(GetParam().keep);
    a->Play("Hold");
    a->SetBool("Run", true);
    Step();
    a->set_enabled(false);
    Step();
    a->set_enabled(true);
    EXPECT_TRUE(Is(a, GetParam().stateAfter));
    EXPECT_EQ(a->GetBool("Run"), GetParam().runAfter);
}

INSTANTIATE_TEST_SUITE_P(Keep, AnimatorDisable,
                         ::testing::Values(DisableCase{"Forgets", false, "Idle", false},
                                           DisableCase{"Keeps", true, "Hold", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeping the state makes the time readable after disabling. The second 0.25 s must add nothing,
// so the value stays at the 0.25 reached before.
TEST_F(AnimatorStateInfoTest, DisabledAnimatorStandsStill) {
    Animator* a = MakeAnimator(kLocomotion);
    a->set_keepAnimatorStateOnDisable(true);
    StepSeconds(0.25f);
    a->set_enabled(false);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

// ---------------------------------------------------------------- animation events

class EventReceiver : public Behaviour {
public:
    std::vector<std::string> got;
    void Step(const std::string& s) { got.push_back(s); }
};

// Has the same operation name with a float argument, so one event can reach both receivers and
// give each its own parameter.
class FloatReceiver : public Behaviour {
public:
    std::vector<float> got;
    void Step(float v) { got.push_back(v); }
};

ENGINE_REGISTER(EventReceiver, "Tests.EventReceiver").Base("Engine.Behaviour").Op("Step", &EventReceiver::Step);
ENGINE_REGISTER(FloatReceiver, "Tests.FloatReceiver").Base("Engine.Behaviour").Op("Step", &FloatReceiver::Step);

// Event times are fractions of the state's length: 0.5 in Short falls at 0.125 s. Once lists its
// events out of time order, and they must still fire as start, then once. Its event at 0 checks
// that the very beginning of a state counts as passed.
const char* kEvents = R"({
  "layers": [ { "stateMachine": { "defaultState": "Loop", "states": [
    {"name": "Loop", "length": 1, "loop": true,
     "events": [ {"time": 0.5, "function": "Step", "stringParameter": "loop", "floatParameter": 0.5} ]},
    {"name": "Once", "length": 1,
     "events": [ {"time": 0.5, "function": "Step", "stringParameter": "once"},
                 {"time": 0, "function": "Step", "stringParameter": "start"} ]},
    {"name": "Short", "length": 0.25, "loop": true,
     "events": [ {"time": 0.5, "function": "Step", "stringParameter": "short"} ]}
  ] } } ] })";

struct EventCase {
    const char* name;
    const char* state;
    // Length of one frame in seconds; frames is how many are run.
    float frame;
    int frames;
    std::vector<std::string> expected;
};

// Serves TEST_P and TEST_F alike. The TEST_F bodies must not call GetParam, which is valid only in
// a parameterised test.
class AnimationEvents : public AnimFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimationEvents, FireOncePerPass) {
    Animator* a = MakeAnimator(kEvents);
    auto* r = a->gameObject()->AddComponent<EventReceiver>();
    a->Play(GetParam().state);
    Step(GetParam().frames, GetParam().frame);
    EXPECT_EQ(r->got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, AnimationEvents,
    ::testing::Values(EventCase{"LoopingTwiceFiresTwice", "Loop", 1.0f / 64, 128, {"loop", "loop"}},
                      EventCase{"OneShotFiresOnceEvenLongAfterItsEnd", "Once", 1.0f / 64, 192, {"start", "once"}},
                      EventCase{"FrameSkippingOverTheTimeStillFires", "Once", 0.3f, 2, {"start", "once"}},
                      // 1.2 passes a frame: the event is passed 1, 1, then 2 times.
                      EventCase{"LongFramesFireOncePerPassCrossed", "Short", 0.3f, 3, {"short", "short", "short", "short"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationEvents, EveryDeclaringComponentHearsItWithItsOwnArgumentKind) {
    Animator* a = MakeAnimator(kEvents);
    auto* strings = a->gameObject()->AddComponent<EventReceiver>();
    auto* floats = a->gameObject()->AddComponent<FloatReceiver>();
    floats->set_enabled(false);  // disabled components hear events too
    // The 32 frames end exactly on the event's time of 0.5, so an event at the end of a frame's
    // span belongs to that frame.
    StepSeconds(0.5f);
    EXPECT_EQ(strings->got, std::vector<std::string>{"loop"});
    EXPECT_EQ(floats->got, std::vector<float>{0.5f});
}

TEST_F(AnimationEvents, AnEventWithoutReceiverIsLoggedOnce) {
    Animator* a = MakeAnimator(kEvents);
    Debug::Clear();
    // Two seconds pass the event twice, yet one warning is expected, so a looping state does not
    // fill the log.
    StepSeconds(2.0f);
    int warnings = 0;
    for (auto& e : Debug::Entries()) warnings += e.message.find("no receiver") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Is(a, "Loop"));
}

// ---------------------------------------------------------------- sub-state machines and behaviours

std::vector<std::string>& BehaviourLog() {
    static std::vector<std::string> log;
    return log;
}

// Chooses the attack from inside the controller. On entering the sub-state machine it writes its
// pick to AttackID, and the entry transitions read that parameter afterwards to find the first
// state.
class PickAttack : public StateMachineBehaviour {
public:
    int pick = 0;
    int entered = 0;
    // Filled from the "fields" of the behaviour in the controller, so kAttack sets pick to 1.
    void Fields(FieldVisitor& f) override { f("pick", pick); }
    void OnStateMachineEnter(Animator* a, int) override {
        a->SetInteger("AttackID", pick);
        BehaviourLog().push_back("machine enter");
    }
    void OnStateMachineExit(Animator*, int) override { BehaviourLog().push_back("machine exit"); }
    void OnStateEnter(Animator*, const AnimatorStateInfo& info, int) override {
        // Counted in each copy, unlike the shared log, so a test can tell which animator's copy
        // was called.
        ++entered;
        BehaviourLog().push_back(std::string("enter ") + (info.IsName("Bite") ? "Bite" : info.IsName("Claw") ? "Claw" : "?"));
    }
    void OnStateExit(Animator*, const AnimatorStateInfo& info, int) override {
        BehaviourLog().push_back(std::string("exit ") + (info.IsName("Bite") ? "Bite" : info.IsName("Claw") ? "Claw" : "?"));
    }
};
ENGINE_STATE_BEHAVIOUR(PickAttack, "Tests.PickAttack");

// Claw is the sub-state machine's default, and Bite is reached only if AttackID is 1 when the
// entry transitions are checked. AttackID starts at 0 and the behaviour writes 1, so arriving in
// Bite proves that it ran first. Both attacks leave through the exit after 0.5 s.
const char* kAttack = R"({
  "parameters": [ {"name": "Attack", "type": "Trigger"}, {"name": "AttackID", "type": "Int"} ],
  "layers": [ { "stateMachine": {
    "defaultState": "Idle",
    "states": [ {"name": "Idle", "loop": true, "transitions": [
                  {"destination": "Attack", "conditions": [ {"mode": "If", "parameter": "Attack"} ]} ]} ],
    "stateMachines": [ {
      "name": "Attack", "defaultState": "Claw",
      "behaviours": [ {"type": "Tests.PickAttack", "fields": {"pick": 1}} ],
      "entryTransitions": [ {"destination": "Bite",
                             "conditions": [ {"mode": "Equals", "parameter": "AttackID", "threshold": 1} ]} ],
      "states": [
        {"name": "Claw", "length": 0.5, "transitions": [ {"exit": true, "hasExitTime": true, "exitTime": 1} ]},
        {"name": "Bite", "length": 0.5, "transitions": [ {"exit": true, "hasExitTime": true, "exitTime": 1} ]} ] } ]
  } } ] })";

class SubStateMachines : public AnimFixture {};

// The layer has no name in kAttack and is addressed as "Base Layer". Claw must not appear in the
// log, since the entry goes straight to Bite. On the way out the machine's exit is reported before
// the state's. Idle lies outside the sub-state machine, so the behaviour does not hear it.
TEST_F(SubStateMachines, EntryBehaviourSteersTheEntryAndHearsItsStates) {
    BehaviourLog().clear();
    Animator* a = MakeAnimator(kAttack);
    Step();
    a->SetTrigger("Attack");
    Step();
    EXPECT_TRUE(Is(a, "Base Layer.Attack.Bite"));
    EXPECT_EQ(a->GetInteger("AttackID"), 1);
    EXPECT_EQ(BehaviourLog(), (std::vector<std::string>{"machine enter", "enter Bite"}));

    BehaviourLog().clear();
    StepSeconds(0.5f);  // Bite ends and leaves through the exit: back to the layer's entry
    EXPECT_TRUE(Is(a, "Idle"));
    EXPECT_EQ(BehaviourLog(), (std::vector<std::string>{"machine exit", "exit Bite"}));
}

// The controller is shared, but each animator gets its own copy of the behaviour with the same
// pick of 1. Only the first animator is triggered, so the counts of 1 and 0 show that a call on
// one copy leaves the other alone.
TEST_F(SubStateMachines, EachAnimatorHasItsOwnBehaviourCopies) {
    auto controller = Load(kAttack);
    auto* a = GameObject::Create("A")->AddComponent<Animator>();
    auto* b = GameObject::Create("B")->AddComponent<Animator>();
    a->set_runtimeAnimatorController(controller);
    b->set_runtimeAnimatorController(controller);
    Step();
    a->SetTrigger("Attack");
    Step();
    PickAttack* pa = a->GetBehaviour<PickAttack>();
    PickAttack* pb = b->GetBehaviour<PickAttack>();
    ASSERT_TRUE(pa && pb);
    EXPECT_NE(pa, pb);
    EXPECT_EQ(pa->pick, 1);
    EXPECT_EQ(pb->pick, 1);
    EXPECT_EQ(pa->entered, 1);
    EXPECT_EQ(pb->entered, 0);
}

// ---------------------------------------------------------------- clips and crossfades

class AnimatorPose : public AnimFixture {
protected:
    // Builds Root with the children Arm and Light, and Hand under Arm. Clips name objects by their
    // path from the animator's object, so with the animator on Root the hand is "Arm/Hand".
    void SetUp() override {
        root = GameObject::Create("Root");
        arm = GameObject::Create("Arm");
        arm->transform()->SetParent(root->transform(), false);
        hand = GameObject::Create("Hand");
        hand->transform()->SetParent(arm->transform(), false);
        light = GameObject::Create("Light");
        light->transform()->SetParent(root->transform(), false);
    }
    GameObject *root = nullptr, *arm = nullptr, *hand = nullptr, *light = nullptr;
};

// The keys give a time, a value and slopes. The slopes match a straight line, so halfway the hand
// is at x = 1 and the root at 45 degrees. An empty path means the animator's own object. The
// hand's y of 5 has no curve and must survive.
TEST_F(AnimatorPose, ClipKeysTheObjectAndItsChildrenByPath) {
    hand->transform()->set_localPosition({0, 5, 0});
    MakeAnimator(R"({ "layers": [ { "stateMachine": { "states": [
      {"name": "Reach", "length": 1, "clip": { "curves": [
        {"path": "Arm/Hand", "property": "localPosition.x", "curve": [[0, 0, 2, 2], [1, 2, 2, 2]]},
        {"path": "", "property": "localEulerAngles.y", "curve": [[0, 0, 90, 90], [1, 90, 90, 90]]},
        {"path": "Light", "property": "active", "curve": [[0, 1], [0.5, 1], [0.75, 0]]} ] } } ] } } ] })",
                               root);
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(hand->transform()->localPosition(), {1, 5, 0})) << "unkeyed values stay";
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 45, 1e-3);
    // The active curve is still 1 at its key at 0.5 and has reached 0 by 0.75, so the light is on
    // here and off at the end.
    EXPECT_TRUE(light->activeSelf());
    StepSeconds(1.0f);  // a one-shot clip holds its last keys
    EXPECT_TRUE(Near(hand->transform()->localPosition(), {2, 5, 0}));
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 90, 1e-3);
    EXPECT_FALSE(light->activeSelf());
}

// The first frame changes the scale from 1 to 2, so the counter is read after it. In the next five
// frames the clip gives the same 2, and a write of an unchanged value would raise the counter.
TEST_F(AnimatorPose, RestingPoseWritesNothing) {
    MakeAnimator(R"({ "layers": [ { "stateMachine": { "states": [
      {"name": "Still", "loop": true, "clip": { "curves": [
        {"path": "Arm", "property": "localScale.y", "curve": [[0, 2], [1, 2]]} ] } } ] } } ] })",
                 root);
    Step();
    uint64_t before = Transform::ChangeCounter();
    Step(5);
    EXPECT_EQ(Transform::ChangeCounter(), before);
    EXPECT_FLOAT_EQ(arm->transform()->localScale().y, 2);
}

// A holds x at 0 and B at 2, so x shows the blend weight directly. The frame that takes the
// trigger starts the blend, and 0.25 s later it is half of 0.5 s: 0 * 0.5 + 2 * 0.5 = 1. A stays
// the current state until the blend ends, and only then does B replace it.
TEST_F(AnimatorPose, CrossfadeReportsTheNextStateAndBlendsThePoses) {
    Animator* a = MakeAnimator(R"({
      "parameters": [ {"name": "Go", "type": "Trigger"} ],
      "layers": [ { "stateMachine": { "states": [
        {"name": "A", "loop": true, "clip": { "curves": [ {"path": "Arm", "property": "localPosition.x", "curve": [[0, 0], [1, 0]]} ] },
         "transitions": [ {"destination": "B", "duration": 0.5, "conditions": [ {"mode": "If", "parameter": "Go"} ]} ]},
        {"name": "B", "loop": true, "clip": { "curves": [ {"path": "Arm", "property": "localPosition.x", "curve": [[0, 2], [1, 2]]} ] }}
      ] } } ] })",
                               root);
    Step();
    a->SetTrigger("Go");
    Step();
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(Is(a, "A"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));
    StepSeconds(0.25f);
    EXPECT_NEAR(arm->transform()->localPosition().x, 1.0f, 1e-4);
    StepSeconds(0.25f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(Is(a, "B"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).empty());
    EXPECT_NEAR(arm->transform()->localPosition().x, 2.0f, 1e-4);
}

// The states here have no clips, so the crossfade runs on the states alone. Its length is in
// seconds: one frame starts it, and 0.25 s later Hurt is current with no next state left.
TEST_F(AnimatorPose, CrossFadeInFixedTimeIsATransition) {
    Animator* a = MakeAnimator(kLocomotion);
    Step();
    a->CrossFadeInFixedTime("Hurt", 0.25f);
    Step();
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Hurt"));
    StepSeconds(0.25f);
    EXPECT_TRUE(Is(a, "Hurt"));
    EXPECT_FALSE(a->IsInTransition(0));
}

// At weight 0.5 the upper layer takes x halfway from 0 to 2, which is 1; at weight 1 it gives 2.
// The layer has no curve for y, so the base layer's 3 shows through at either weight.
TEST_F(AnimatorPose, UpperLayerOverridesByItsWeight) {
    Animator* a = MakeAnimator(R"({ "layers": [
      { "name": "Base", "stateMachine": { "states": [ {"name": "Low", "loop": true, "clip": { "curves": [
        {"path": "Arm", "property": "localPosition.x", "curve": [[0, 0], [1, 0]]},
        {"path": "Arm", "property": "localPosition.y", "curve": [[0, 3], [1, 3]]} ] } } ] } },
      { "name": "Upper", "defaultWeight": 0.5, "stateMachine": { "states": [ {"name": "High", "loop": true, "clip": { "curves": [
        {"path": "Arm", "property": "localPosition.x", "curve": [[0, 2], [1, 2]]} ] } } ] } } ] })",
                               root);
    Step();
    EXPECT_TRUE(Near(arm->transform()->localPosition(), {1, 3, 0}));
    EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
    a->SetLayerWeight(1, 1);
    Step();
    EXPECT_TRUE(Near(arm->transform()->localPosition(), {2, 3, 0}));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Upper.High"));
}

// Curves are tied to objects when the animator binds, not looked up by path each frame. The child
// added after the first frame therefore keeps its scale of 1 until Rebind searches again.
TEST_F(AnimatorPose, RebindFindsChildrenAddedLater) {
    Animator* a = MakeAnimator(R"({ "layers": [ { "stateMachine": { "states": [
      {"name": "Grow", "loop": true, "clip": { "curves": [
        {"path": "Late", "property": "localScale.x", "curve": [[0, 3], [1, 3]]} ] } } ] } } ] })",
                               root);
    Step();
    GameObject* late = GameObject::Create("Late");
    late->transform()->SetParent(root->transform(), false);
    Step();
    EXPECT_FLOAT_EQ(late->transform()->localScale().x, 1);
    a->Rebind();
    Step();
    EXPECT_FLOAT_EQ(late->transform()->localScale().x, 3);
}

// Frames still run at time scale 0, but the state does not advance, so z stays at 0.25. With the
// scale back at 1, a single frame must move it on to 17/64, which shows that the pose was held and
// not lost.
TEST_F(AnimatorPose, TimeScaleZeroHoldsThePose) {
    MakeAnimator(R"({ "layers": [ { "stateMachine": { "states": [
      {"name": "Swing", "length": 1, "loop": true, "clip": { "curves": [
        {"path": "Arm", "property": "localPosition.z", "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]} ] } } ] } } ] })",
                 root);
    StepSeconds(0.25f);
    float z = arm->transform()->localPosition().z;
    Time::set_timeScale(0);
    Step(10);
    EXPECT_FLOAT_EQ(arm->transform()->localPosition().z, z);
    Time::set_timeScale(1);
    Step();
    EXPECT_GT(arm->transform()->localPosition().z, z);
}

}  // namespace
