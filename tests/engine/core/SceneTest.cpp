#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Probe.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Probes::Log;
using Probes::Probe;

namespace {

// A persistent object that removes any later copy of itself.
class Keeper : public Behaviour {
public:
    static inline Ref<Keeper> instance;
    void Awake() override {
        if (instance && instance.get() != this) {
            Object::Destroy(gameObject());
            return;
        }
        instance.Reset(this);
        Object::DontDestroyOnLoad(gameObject());
    }
};
ENGINE_REGISTER(Keeper, "Tests.Keeper");

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        Keeper::instance.Reset();
        docs_["A"] = R"({"objects":[{"id":"a","name":"InA","components":[{"type":"Tests.Probe","label":"a"}]},
                         {"id":"k","name":"Keep","components":[{"type":"Tests.Keeper"},{"type":"Tests.Probe","label":"k"}]}]})";
        docs_["B"] = R"({"objects":[{"id":"b","name":"InB","components":[{"type":"Tests.Probe","label":"b"}]},
                         {"id":"k","name":"Keep","components":[{"type":"Tests.Keeper"},{"type":"Tests.Probe","label":"k2"}]}]})";
        h.SetBuildList({{"A", "A"}, {"B", "B"}});
        h.runtime().SetSceneBuilder([this](const std::string& path, Scene& s) {
            h.loader().BuildSceneFromText(docs_.at(path), path, s);
        });
    }
    Testing::EngineHarness h{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
    std::map<std::string, std::string> docs_;
};

TEST_F(Scenes, HeldActivationStallsAtNinetyPercent) {
    h.runtime().LoadSceneNow(0);
    auto op = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    h.Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
    EXPECT_EQ(GameObject::Find("InB"), nullptr);  // built but not awake
    op->allowSceneActivation = true;
    h.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_NE(GameObject::Find("InB"), nullptr);
    EXPECT_EQ(GameObject::Find("InA"), nullptr);
}

TEST_F(Scenes, ActivationOrderUnloadsThenWakesThenRaisesLoaded) {
    h.runtime().LoadSceneNow(0);
    h.Step();
    Log().clear();
    SceneManager::sceneUnloaded().Add([](Scene* s) { Log().push_back("unloaded " + s->name()); });
    SceneManager::sceneLoaded().Add([](Scene* s, LoadSceneMode) { Log().push_back("loaded " + s->name()); });
    SceneManager::LoadSceneAsync(1);
    h.Step(2);
    // The old scene keeps running while the new one is built.
    auto from = std::find(Log().begin(), Log().end(), "a:OnDisable");
    ASSERT_LE(std::distance(from, Log().end()), static_cast<long>(Log().size()));
    ASSERT_GE(std::distance(from, Log().end()), 8);
    std::vector<std::string> head(from, from + 8);
    EXPECT_EQ(head, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy", "unloaded A", "b:Awake", "b:OnEnable",
                                              "k2:Awake", "k2:OnEnable", "loaded B"}));
}

TEST_F(Scenes, KeptObjectSurvivesAndItsLaterCopyRemovesItself) {
    h.runtime().LoadSceneNow(0);
    h.Step();
    SceneManager::LoadSceneAsync(1);
    h.Step(3);
    EXPECT_NE(GameObject::Find("InB"), nullptr);
    auto keeps = FindObjectsOfType<Keeper>();
    ASSERT_EQ(keeps.size(), 1u);
    EXPECT_EQ(keeps[0]->gameObject()->scene(), h.runtime().DontDestroyScene());
    // The removed copy's other component woke but never started.
    int k2Awake = 0, k2Start = 0;
    for (auto& m : Log()) {
        k2Awake += m == "k2:Awake";
        k2Start += m == "k2:Start";
    }
    EXPECT_EQ(k2Awake, 1);
    EXPECT_EQ(k2Start, 0);
}

TEST_F(Scenes, UnknownBuildIndexLogsAndReturnsNothing) {
    Debug::Clear();
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_EQ(Debug::ErrorCount(), 1);
}

struct LoaderErrorCase {
    const char* name;
    const char* json;
    const char* mentions;
};

class LoaderErrors : public ::testing::TestWithParam<LoaderErrorCase> {};

TEST_P(LoaderErrors, NameTheFileTheObjectAndTheField) {
    Testing::EngineHarness h;
    try {
        h.LoadSceneJson(GetParam().json, "bad.json");
        FAIL() << "no error";
    } catch (const LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("bad.json"), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().mentions), std::string::npos) << m;
    }
}

const LoaderErrorCase kLoaderErrors[] = {
    {"MalformedJson", R"({"objects":[ {"id": )", "malformed JSON"},
    {"UnknownType", R"({"objects":[{"id":"x","components":[{"type":"Nope"}]}]})", "unknown component type 'Nope'"},
    {"UnknownField", R"({"objects":[{"id":"x","components":[{"type":"Tests.Probe","labell":"a"}]}]})", "labell"},
    {"WrongFieldType", R"({"objects":[{"id":"x","components":[{"type":"Tests.Probe","counter":"many"}]}]})", "counter"},
    {"DanglingReference", R"({"objects":[{"id":"x","components":[{"type":"Tests.Probe","other":"#ghost"}]}]})", "#ghost"},
    {"DanglingParent", R"({"objects":[{"id":"x","parent":"ghost"}]})", "object 'x'"},
    {"UnknownOperation",
     R"({"objects":[{"id":"x","components":[{"type":"Tests.Probe","onPoke":[{"target":"#x","component":"Tests.Probe","method":"Explode"}]}]}]})",
     "Explode"},
    {"UnknownObjectMember", R"({"objects":[{"id":"x","colour":"red"}]})", "colour"},
    {"MissingTemplate", R"({"objects":[{"id":"x","template":"templates/none.json"}]})", "templates/none.json"},
};

INSTANTIATE_TEST_SUITE_P(Core, LoaderErrors, ::testing::ValuesIn(kLoaderErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventBindings, AuthoredCallsRunInOrderThenListeners) {
    Testing::EngineHarness h;
    h.LoadSceneJson(R"({"objects":[
        {"id":"t","name":"Target","components":[{"type":"Tests.Probe","label":"t"}]},
        {"id":"s","name":"Source","components":[{"type":"Tests.Probe","label":"s","onPoke":[
            {"target":"#t","component":"Tests.Probe","method":"Add","arg":5},
            {"target":"#t","method":"SetLabel","arg":"renamed"},
            {"target":"#t","component":"Tests.Probe","method":"Poke"}]}]}]})");
    auto* src = GameObject::Find("Source")->GetComponent<Probe>();
    auto* dst = GameObject::Find("Target")->GetComponent<Probe>();
    bool listened = false;
    src->onPoke.AddListener([&] { listened = dst->counter == 6; });
    Log().clear();
    src->onPoke.Invoke();
    EXPECT_EQ(dst->counter, 6);
    EXPECT_EQ(dst->label, "renamed");
    EXPECT_TRUE(listened);
    EXPECT_EQ(Log(), std::vector<std::string>{"renamed:Poke"});
}

}  // namespace
