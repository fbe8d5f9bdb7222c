/*
 * Checks the order of component messages and the rules for destroying, finding and cloning
 * objects, by running scenes in an engine harness. The table cases drive probes that append
 * "label:Message" lines to a shared log, which is then compared as a whole, so an extra message
 * fails a case just as a missing one does. The log has to be cleared after any setup whose
 * messages are not under test. The later tests use weak references, counters and lookups instead
 * of the log.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Probes::Log;
using Probes::Probe;

namespace {

struct OrderCase {
    const char* name;
    std::function<void(Testing::EngineHarness&)> act;
    std::vector<std::string> expected;
};

class MessageOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(MessageOrder, FollowsTheFrameRules) {
    // One fixed step per frame keeps the expected lists short.
    Testing::EngineHarness h({.frameTime = 0.02f, .fixedDeltaTime = 0.02f});
    // Cleared after the harness is built, so the comparison starts from an empty log.
    Log().clear();
    GetParam().act(h);
    EXPECT_EQ(Log(), GetParam().expected);
}

// Without an object it creates one named after the label. On an active object Awake and OnEnable
// run before the label is assigned and so are logged as "p"; on an inactive one they wait for
// activation and carry the label.
Probe* Make(const std::string& label, GameObject* go = nullptr) {
    if (!go) go = GameObject::Create(label);
    auto* p = go->AddComponent<Probe>();
    p->label = label;
    return p;
}

const OrderCase kOrderCases[] = {
    {"SceneLoadAwakesEveryoneBeforeAnyStart",
     [](Testing::EngineHarness& h) {
         // The labels come from the scene data, so they are already in place when Awake logs.
         h.LoadSceneJson(R"({"objects":[
            {"id":"a","components":[{"type":"Tests.Probe","label":"a"}]},
            {"id":"b","components":[{"type":"Tests.Probe","label":"b"}]}]})");
         h.Step();
     },
     {"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start", "a:FixedUpdate", "b:FixedUpdate",
      "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
    {"AddComponentRunsAwakeAndOnEnableBeforeReturning",
     [](Testing::EngineHarness&) {
         Make("x");
         Log().push_back("returned");
     },
     {"p:Awake", "p:OnEnable", "returned"}},  // the label is set after AddComponent returns
    {"InstantiateRunsAwakeAndOnEnableButNotStart",
     [](Testing::EngineHarness&) {
         auto* p = Make("t");
         Log().clear();
         // The clone copies the label before its Awake, hence "t:Awake" where a fresh probe logs
         // "p:Awake".
         Instantiate(p->gameObject());
         Log().push_back("returned");
     },
     {"t:Awake", "t:OnEnable", "returned"}},
    {"DisabledInAnotherAwakeStartsOnlyWhenEnabled",
     [](Testing::EngineHarness& h) {
         auto* go = GameObject::Create("g");
         // Keeping the object inactive holds Awake back until both probes exist and the hook is
         // set.
         go->SetActive(false);
         auto* first = Make("first", go);
         auto* second = Make("second", go);
         // Runs between the first probe's Awake and the second's. The second still gets Awake, but
         // neither OnEnable nor Start until it is enabled.
         first->onAwake = [second](Probe&) { second->set_enabled(false); };
         go->SetActive(true);
         h.Step();
         // Separates the two frames. In the second one Start comes before FixedUpdate, so the
         // newly enabled probe takes part in every phase.
         Log().push_back("--");
         second->set_enabled(true);
         h.Step();
     },
     {"first:Awake", "first:OnEnable", "second:Awake", "first:Start", "first:FixedUpdate", "first:Update",
      "first:LateUpdate", "--", "second:OnEnable", "second:Start", "first:FixedUpdate", "second:FixedUpdate",
      "first:Update", "second:Update", "first:LateUpdate", "second:LateUpdate"}},
    {"DeactivationDisablesChildrenAndReactivationSkipsAwake",
     [](Testing::EngineHarness& h) {
         auto* parent = Make("parent");
         auto* child = Make("child");
         child->transform()->SetParent(parent->transform());
         // Gets Awake and Start out of the way, so the cleared log shows only what the two
         // SetActive calls cause. Both run their messages at once, parent before child.
         h.Step();
         Log().clear();
         parent->gameObject()->SetActive(false);
         parent->gameObject()->SetActive(true);
     },
     {"parent:OnDisable", "child:OnDisable", "parent:OnEnable", "child:OnEnable"}},
    {"NeverActiveObjectGetsNoOnDestroy",
     [](Testing::EngineHarness& h) {
         auto* go = GameObject::Create("g");
         go->SetActive(false);
         Make("sleeper", go);
         // The object was never active, so its probe never had Awake; the expected log is empty
         // even though the object is destroyed.
         Object::Destroy(go);
         h.Step();
     },
     {}},
    {"DestroyRunsOnDisableThenOnDestroy",
     [](Testing::EngineHarness& h) {
         auto* p = Make("d");
         h.Step();
         Log().clear();
         Object::Destroy(p->gameObject());
         // Shows that Destroy only makes a request: both messages come after this entry, during
         // the next step.
         Log().push_back("requested");
         h.Step();
     },
     {"requested", "d:OnDisable", "d:OnDestroy"}},
};

INSTANTIATE_TEST_SUITE_P(Core, MessageOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Destroy, RequestedInUpdateIsPresentUntilTheEndOfThePhase) {
    Testing::EngineHarness h;
    auto* victim = Make("victim");
    auto* killer = Make("killer");
    Ref<Probe> ref(victim);
    // Both flags start at the opposite of the expected value, so a hook that never runs fails the
    // test.
    bool presentAfterRequest = false;
    bool presentInLate = true;
    killer->onUpdate = [&](Probe&) {
        Object::Destroy(victim->gameObject());
        presentAfterRequest = static_cast<bool>(ref);
    };
    killer->onLate = [&](Probe&) { presentInLate = static_cast<bool>(ref); };
    h.Step();
    EXPECT_TRUE(presentAfterRequest);
    EXPECT_FALSE(presentInLate);
}

TEST(Destroy, WeakHandleReadsAbsentAndRawPointerTestToo) {
    Testing::EngineHarness h;
    auto* go = GameObject::Create("g");
    Ref<GameObject> ref(go);
    // Destroying the object must also empty a reference to one of its components, here the
    // transform.
    Ref<Transform> t(go->transform());
    EXPECT_TRUE(ref);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(t);
    EXPECT_TRUE(ref == nullptr);
    // The reference equals null and yet can still tell that its target was destroyed.
    EXPECT_TRUE(ref.IsDestroyed());
}

TEST(Destroy, DelayCountsScaledSeconds) {
    Testing::EngineHarness h;
    auto* go = GameObject::Create("g");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    h.StepSeconds(0.4f);
    EXPECT_TRUE(ref);
    // At scale 0 the next second adds nothing to the delay. The count goes 0.4, still 0.4, then
    // 0.6, which passes 0.5 only after the last step.
    Time::set_timeScale(0);
    h.StepSeconds(1.0f);
    EXPECT_TRUE(ref);
    Time::set_timeScale(1);
    h.StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST(Exceptions, AThrowingUpdateIsLoggedAndTheLoopGoesOn) {
    Testing::EngineHarness h;
    Debug::Clear();
    auto* bad = Make("bad");
    auto* good = Make("good");
    // The throwing probe was created first, so its Update comes ahead of the good one, which must
    // still be reached in each of the three frames.
    bad->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    int goodUpdates = 0;
    good->onUpdate = [&](Probe&) { ++goodUpdates; };
    h.Step(3);
    EXPECT_EQ(goodUpdates, 3);
    EXPECT_GE(Debug::ErrorCount(), 3);
}

TEST(Lookups, FindSeesActiveObjectsOnlyAndPaths) {
    Testing::EngineHarness h;
    h.LoadSceneJson(R"({"objects":[
        {"id":"root","name":"House"},
        {"id":"hall","name":"Hall","parent":"root"},
        {"id":"lamp","name":"Lamp","parent":"hall","tag":"Player"},
        {"id":"off","name":"Off","active":false,"tag":"Player"}]})");
    EXPECT_NE(GameObject::Find("Lamp"), nullptr);
    EXPECT_NE(GameObject::Find("House/Hall/Lamp"), nullptr);
    EXPECT_EQ(GameObject::Find("Hall/Lamp"), nullptr);  // a path starts at a root
    EXPECT_EQ(GameObject::Find("Off"), nullptr);
    // Two objects carry the tag, but the inactive one is not counted.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    auto* house = GameObject::Find("House");
    ASSERT_NE(house, nullptr);
    EXPECT_NE(house->transform()->Find("Hall/Lamp"), nullptr);
    // Only the parent is switched off, yet the global search loses Lamp too, because an object
    // counts as active only if its ancestors are.
    GameObject::Find("Hall")->SetActive(false);
    EXPECT_EQ(GameObject::Find("Lamp"), nullptr);
    EXPECT_NE(house->transform()->Find("Hall/Lamp"), nullptr);  // children search includes inactive
}

TEST(Instantiate, CopiesFieldsAndRemapsInsideReferences) {
    Testing::EngineHarness h;
    // References are written as '#' and an object id. They cover three cases: a target outside the
    // template, a child's component, and the template itself as seen from the child.
    h.LoadSceneJson(R"({"objects":[
        {"id":"outside","name":"Outside"},
        {"id":"tmpl","name":"Thing","components":[{"type":"Tests.Probe","label":"a","counter":7,"other":"#outside","peer":"#kid"}]},
        {"id":"kid","name":"Kid","parent":"tmpl","components":[{"type":"Tests.Probe","label":"k","other":"#tmpl"}]}]})");
    auto* original = GameObject::Find("Thing");
    auto* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Thing(Clone)");
    auto* p = copy->GetComponent<Probe>();
    EXPECT_EQ(p->counter, 7);
    EXPECT_EQ(p->other.get(), GameObject::Find("Outside"));           // outside reference kept
    ASSERT_TRUE(p->peer);
    // The cloned probe must point at the cloned child. Comparing the parent proves it, since the
    // original child hangs under the original object.
    EXPECT_EQ(p->peer->gameObject()->transform()->parent(), copy->transform());  // inside remapped
    // The reference from child back to root is remapped as well.
    EXPECT_EQ(p->peer->other.get(), copy);
}

}  // namespace
