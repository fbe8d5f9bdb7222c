// The loop calls a behaviour only in the phases its type overrides, and a behaviour added,
// disabled or destroyed during a phase is called or skipped as the frame rules say.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Probes::Log;
using Probes::Probe;

namespace {

// The label is set only after AddComponent has run Awake and OnEnable, so these two are logged as
// "p".
Probe* Make(const std::string& label) {
    auto* p = GameObject::Create(label)->AddComponent<Probe>();
    p->label = label;
    return p;
}

struct PhaseCase {
    const char* name;
    // Runs in the first probe's Update of the second frame; both probes exist by then.
    std::function<void(Probe& first, Probe& second)> inUpdate;
    std::vector<std::string> expected;  // the second frame's log
};

class PhaseChanges : public ::testing::TestWithParam<PhaseCase> {};

// Creates a before b and lets one frame pass, so Awake, OnEnable and Start are over before the log
// is cleared. The case's action then runs inside a's Update in the second frame, while b's Update
// is still to come.
TEST_P(PhaseChanges, AreSeenAsBefore) {
    Testing::EngineHarness h({.frameTime = 0.02f, .fixedDeltaTime = 0.02f});
    Probe* first = Make("a");
    Probe* second = Make("b");
    h.Step();
    Log().clear();
    bool done = false;
    // The hook is set only after the first frame, so the action cannot run early.
    first->onUpdate = [&](Probe& self) {
        if (done) return;
        done = true;
        GetParam().inUpdate(self, *second);
    };
    h.Step();
    EXPECT_EQ(Log(), GetParam().expected);
}

// Since b comes after a, each case shows whether a change made in mid-phase reaches b's pending
// Update. Destroy waits for the end of the phase, so b is still called; DestroyImmediate and
// disabling take effect at once, so b is skipped. A new probe misses the current Update, but gets
// Start before LateUpdate and joins that phase.
const PhaseCase kPhaseCases[] = {
    {"AddedDuringUpdateStartsAndJoinsLateUpdate",
     [](Probe&, Probe&) { Make("c"); },
     // The label is set after AddComponent returns.
     {"a:FixedUpdate", "b:FixedUpdate", "a:Update", "p:Awake", "p:OnEnable", "b:Update", "c:Start", "a:LateUpdate",
      "b:LateUpdate", "c:LateUpdate"}},
    {"DestroyedLaterInTheListIsStillCalledThisPhase",
     [](Probe&, Probe& b) { Object::Destroy(b.gameObject()); },
     {"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "b:OnDisable", "b:OnDestroy", "a:LateUpdate"}},
    {"DestroyedAtOnceIsSkipped",
     [](Probe&, Probe& b) { Object::DestroyImmediate(b.gameObject()); },
     {"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:OnDisable", "b:OnDestroy", "a:LateUpdate"}},
    {"DisabledLaterInTheListIsSkipped",
     [](Probe&, Probe& b) { b.set_enabled(false); },
     {"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:OnDisable", "a:LateUpdate"}},
    {"DisabledAndEnabledAgainIsCalled",
     [](Probe&, Probe& b) {
         // Both messages are logged inside a's Update, and b keeps its turn in the running phase
         // because it is enabled again by the time the loop gets there.
         b.set_enabled(false);
         b.set_enabled(true);
     },
     {"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:OnDisable", "b:OnEnable", "b:Update", "a:LateUpdate",
      "b:LateUpdate"}},
    {"DestroyingItselfFinishesItsCallAndTheOthersRun",
     [](Probe& a, Probe&) { Object::DestroyImmediate(a.gameObject()); },
     {"a:FixedUpdate", "b:FixedUpdate", "a:Update", "a:OnDisable", "a:OnDestroy", "b:Update", "b:LateUpdate"}},
};

INSTANTIATE_TEST_SUITE_P(Core, PhaseChanges, ::testing::ValuesIn(kPhaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

class UpdateOnly : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
// Overrides nothing itself: the base's Update must still be called.
class InheritsUpdate : public UpdateOnly {};
// Has no Update, so its frame message mask must hold the LateUpdate bit alone.
class LateOnly : public Behaviour {
public:
    int lates = 0;
    void LateUpdate() override { ++lates; }
};
// Overrides no frame message, which gives a mask of 0; the component must still be accepted on an
// object.
class Quiet : public Behaviour {};

// Registration gives the type the name under which the tests below look it up and add it.
ENGINE_REGISTER(InheritsUpdate, "Tests.InheritsUpdate").Base("Engine.Behaviour");

TEST(FrameMessages, AreDecidedFromTheTypesDeclarations) {
    // The comparisons are exact: an extra bit in the mask fails just as a missing one does.
    EXPECT_EQ(Behaviour::FrameMessagesOf<UpdateOnly>(), Behaviour::kUpdate);
    EXPECT_EQ(Behaviour::FrameMessagesOf<InheritsUpdate>(), Behaviour::kUpdate);
    EXPECT_EQ(Behaviour::FrameMessagesOf<LateOnly>(), Behaviour::kLateUpdate);
    EXPECT_EQ(Behaviour::FrameMessagesOf<Quiet>(), 0);
    EXPECT_EQ(Behaviour::FrameMessagesOf<Probe>(), Behaviour::kAllFrameMessages);
    const TypeInfo* t = TypeRegistry::Get().Find("Tests.InheritsUpdate");
    ASSERT_NE(t, nullptr);
    // The registry entry must carry the same mask as the template, since a component added by name
    // is created without its C++ type at the call.
    EXPECT_EQ(t->frameMessages, Behaviour::kUpdate);
}

TEST(FrameMessages, InheritedOverridesAreCalledHoweverTheComponentIsAdded) {
    Testing::EngineHarness h;
    GameObject* go = GameObject::Create("g");
    auto* direct = go->AddComponent<InheritsUpdate>();
    // One instance is added by type and one by name, so both ways of creating a component must
    // lead to the same calls.
    auto* byName = dynamic_cast<InheritsUpdate*>(go->AddComponent("Tests.InheritsUpdate"));
    ASSERT_NE(byName, nullptr);
    auto* late = go->AddComponent<LateOnly>();
    go->AddComponent<Quiet>();
    h.Step(3);
    EXPECT_EQ(direct->updates, 3);
    EXPECT_EQ(byName->updates, 3);
    EXPECT_EQ(late->lates, 3);
    // Switched off and on, it is called again in order.
    direct->set_enabled(false);
    // Only byName is updated in this frame: it goes to 4 while direct stays at 3. The next frame
    // brings them to 5 and 4.
    h.Step();
    direct->set_enabled(true);
    h.Step();
    EXPECT_EQ(direct->updates, 4);
    EXPECT_EQ(byName->updates, 5);
}

}  // namespace
