/*
 * Drives scene loading, object lifetime and authored event calls with scenes written as JSON text,
 * then checks what is alive, in which order components were called and what the errors say. In the
 * Scenes fixture a build index leads to a path, the path to a text in a map, and the text to the
 * loader. Order is read from the shared probe log, which tests clear just before the part they
 * compare. The remaining tests use a harness of their own, or a bare runtime where the harness's
 * behaviour on a failed load would differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Probe.h"
#include "../common/TempDir.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Probes::Log;
using Probes::Probe;

namespace {

// A persistent object that removes any later copy of itself.
class Keeper : public Behaviour {
public:
    // Static, so it outlasts scenes and tests; the fixture resets it before each test.
    static inline Ref<Keeper> instance;
    void Awake() override {
        if (instance && instance.get() != this) {
            Object::Destroy(gameObject());
            // Without this return the copy would take over the reference and be kept across loads
            // too.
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
        // Both scenes hold an object "k" named "Keep". Its probe is labelled "k" here and "k2" in
        // scene B, so that the log tells the original from the copy.
        docs_["A"] = R"({"objects":[{"id":"a","name":"InA","components":[{"type":"Tests.Probe","label":"a"}]},
                         {"id":"k","name":"Keep","components":[{"type":"Tests.Keeper"},{"type":"Tests.Probe","label":"k"}]}]})";
        docs_["B"] = R"({"objects":[{"id":"b","name":"InB","components":[{"type":"Tests.Probe","label":"b"}]},
                         {"id":"k","name":"Keep","components":[{"type":"Tests.Keeper"},{"type":"Tests.Probe","label":"k2"}]}]})";
        // The position in this list is the build index: 0 is A and 1 is B.
        h.SetBuildList({{"A", "A"}, {"B", "B"}});
        // The text is looked up when a scene is built, not here, so a test can add one to the map
        // later. A path without a text makes at() throw.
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
    // Set before the first step, so the load has no chance to activate.
    op->allowSceneActivation = false;
    // Other tests here finish a load in two steps, so after five it is the hold that keeps the
    // progress at 0.9.
    h.Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
    EXPECT_EQ(GameObject::Find("InB"), nullptr);  // built but not awake
    op->allowSceneActivation = true;
    // The scene is already built, so one step is enough to swap the two.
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
    // The listeners write to the same log as the probes, which puts scene events and component
    // calls into one sequence.
    SceneManager::sceneUnloaded().Add([](Scene* s) { Log().push_back("unloaded " + s->name()); });
    SceneManager::sceneLoaded().Add([](Scene* s, LoadSceneMode) { Log().push_back("loaded " + s->name()); });
    SceneManager::LoadSceneAsync(1);
    h.Step(2);
    // The old scene keeps running while the new one is built.
    auto from = std::find(Log().begin(), Log().end(), "a:OnDisable");
    ASSERT_LE(std::distance(from, Log().end()), static_cast<long>(Log().size()));
    // If the line was not found the distance is 0, and the test stops here before from + 8 could
    // run past the end of the log.
    ASSERT_GE(std::distance(from, Log().end()), 8);
    std::vector<std::string> head(from, from + 8);
    // The lines of "k" are missing because its object was moved out of scene A and is not unloaded
    // with it. "k2" still wakes and is enabled, although the Keeper beside it asks for the
    // object's destruction in Awake.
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
    // The one left is the original, since only the first Keeper moves its object to this scene.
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
    // The build list has two entries, so 7 is past its end.
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_EQ(Debug::ErrorCount(), 1);
}

struct LoaderErrorCase {
    const char* name;
    const char* json;
    // A piece of text that the error message must contain besides the file name.
    const char* mentions;
};

class LoaderErrors : public ::testing::TestWithParam<LoaderErrorCase> {};

TEST_P(LoaderErrors, NameTheFileTheObjectAndTheField) {
    Testing::EngineHarness h;
    try {
        h.LoadSceneJson(GetParam().json, "bad.json");
        // Reached only when the broken scene loads without complaint. An exception of another type
        // is not caught below and fails the test as well.
        FAIL() << "no error";
    } catch (const LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("bad.json"), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().mentions), std::string::npos) << m;
    }
}

// Each row breaks one thing in a small scene. The number rows sit past a limit: 1e400 is beyond a
// double (about 1.8e308), 1e300 beyond a float (about 3.4e38), and 3e9 and 4294967296 beyond a
// 32-bit int (2147483647). The last of these is 2^32, which would wrap to 0 if it were merely cut
// to 32 bits. A dangling parent is reported by the child that names it.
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
    {"NumberPastADouble", R"({"objects":[{"id":"x","position":[1e400,0,0]}]})", "1e400"},
    {"IntegerFieldPastItsRange", R"({"objects":[{"id":"x","components":[{"type":"Tests.Probe","counter":1e30}]}]})",
     "field 'counter': number out of range"},
    {"IntegerFieldPastInt", R"({"objects":[{"id":"x","components":[{"type":"Tests.Probe","counter":4294967296}]}]})",
     "field 'counter': number out of range"},
    {"CallArgumentPastAnInt",
     R"({"objects":[{"id":"x","components":[{"type":"Tests.Probe","onPoke":[{"target":"#x","component":"Tests.Probe","method":"Add","arg":3e9}]}]}]})",
     "the argument of 'Add' is out of range"},
    {"CallArgumentPastAFloat",
     R"({"objects":[{"id":"x","components":[{"type":"Tests.Probe","onPoke":[{"target":"#x","component":"Tests.Probe","method":"Add","arg":1e300}]}]}]})",
     "number out of range"},
    {"LayerPastTheLast", R"({"objects":[{"id":"x","layer":40}]})", "'layer' must be from 0 to 31"},
};

TEST(LoaderDepth, NestingPastTheLimitIsAnErrorNotACrash) {
    Testing::EngineHarness h;
    // The brackets are balanced, so depth is the only fault: 200000 levels against a limit of 256.
    // Recursion without a limit could exhaust the stack on such text.
    std::string deep = R"({"objects":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    try {
        h.LoadSceneJson(deep, "deep.json");
        FAIL() << "no error";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("deep.json: malformed JSON: JSON nested deeper than 256 levels"), std::string::npos)
            << e.what();
    }
}

// A scene that fails after its first objects were built: nothing of it is woken or kept, the
// scene before it stays as it was, and the error reaches the caller.
TEST_F(Scenes, FailingOnTheSecondObjectLeavesThePreviousSceneAsItWas) {
    // "first" is complete and built before "second" fails on a text in its integer field, so there
    // is something to take back.
    docs_["Bad"] = R"({"objects":[{"id":"first","name":"First","components":[{"type":"Tests.Probe","label":"first"}]},
                        {"id":"second","components":[{"type":"Tests.Probe","counter":"many"}]}]})";
    // Inserting "Bad" at index 1 moves B to index 2.
    h.SetBuildList({{"A", "A"}, {"Bad", "Bad"}, {"B", "B"}});
    Scene* a = h.runtime().LoadSceneNow(0);
    h.Step(1);
    Log().clear();
    auto op = SceneManager::LoadSceneAsync(1);
    // The index is valid, so an operation is returned; the failure shows up in it during the steps
    // that follow.
    ASSERT_NE(op, nullptr);
    h.Step(2);
    // A failed load also counts as done, so a caller has to look at error() to tell it from a
    // success.
    EXPECT_TRUE(op->isDone());
    // The message narrows down from file to object, component and field.
    EXPECT_NE(op->error().find("Bad: object 'second': component 'Tests.Probe': field 'counter'"), std::string::npos) << op->error();
    EXPECT_EQ(h.runtime().ActiveScene(), a);
    // Only A is listed: the half-built scene is gone, and the scene that holds kept objects is not
    // counted here.
    EXPECT_EQ(h.runtime().Scenes().size(), 1u);
    EXPECT_NE(GameObject::Find("InA"), nullptr);
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    // rfind with position 0 can match only at the start, which makes this a "does not begin with"
    // check.
    for (const std::string& line : Log()) EXPECT_EQ(line.rfind("first:", 0), std::string::npos) << line;
    EXPECT_NE(h.runtime().LastLoadError().find("Bad"), std::string::npos);
    EXPECT_FALSE(h.runtime().QuitRequested());  // tests and tools go on; the game stops

    // The next load that works clears the error.
    h.runtime().LoadSceneNow(2);
    EXPECT_TRUE(h.runtime().LastLoadError().empty());
    EXPECT_NE(GameObject::Find("InB"), nullptr);
}

TEST_F(Scenes, LoadNowThrowsAndKeepsTheActiveScene) {
    docs_["Bad"] = R"({"objects":[{"id":"first","name":"First"},{"id":"second","components":[{"type":"Nope"}]}]})";
    h.SetBuildList({{"A", "A"}, {"Bad", "Bad"}});
    Scene* a = h.runtime().LoadSceneNow(0);
    // The immediate load has no operation to carry an error, so it throws to its caller.
    EXPECT_THROW(h.runtime().LoadSceneNow(1), LoadError);
    EXPECT_EQ(h.runtime().ActiveScene(), a);
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    // Further frames must not activate anything left over from the failed load.
    h.Step(2);
    EXPECT_EQ(h.runtime().ActiveScene(), a);
}

// A template that fails half-way leaves nothing in the template holder; once mended it loads.
TEST(TemplateFailure, TakesBackWhatItBuiltAndIsReadAfreshLater) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "templates");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load.
    auto write = [&](const std::string& text) { std::ofstream(dir.path() / "templates" / "T.json") << text; };
    // The root is built before its child fails on the unknown type, which gives the loader a
    // partial template to remove.
    write(R"({"objects":[{"id":"root","name":"TRoot"},{"id":"child","parent":"root","components":[{"type":"Nope"}]}]})");
    Testing::EngineHarness h{{.assetsRoot = dir.path().string()}};
    const char* scene = R"({"objects":[{"id":"t","template":"templates/T.json"}]})";
    EXPECT_THROW(h.LoadSceneJson(scene, "S.json"), LoadError);
    EXPECT_EQ(h.runtime().TemplateScene()->rootCount(), 0);
    write(R"({"objects":[{"id":"root","name":"TRoot"},{"id":"child","parent":"root"}]})");
    // The same path is asked for again, so a remembered failure or a cached half-built template
    // would show here.
    ASSERT_NE(h.LoadSceneJson(scene, "S.json"), nullptr);
    EXPECT_NE(GameObject::Find("TRoot"), nullptr);
    // A template that works stays in the holder as one root, with the child below it.
    EXPECT_EQ(h.runtime().TemplateScene()->rootCount(), 1);
}

TEST(LoadErrorStop, TheGameModeEndsTheRunOnAFailedSceneChange) {
    ManualRealClock real;
    ManualWallClock wall;
    RuntimeOptions o;
    o.realClock = &real;
    o.wallClock = &wall;
    // This option makes the difference: in the fixture's runtime a failed load leaves
    // QuitRequested false.
    o.stopOnLoadError = true;
    Runtime rt(o);
    rt.SetBuildList({{"Good", "Good"}, {"Bad", "Bad"}});
    // The builder throws by itself, so the test depends on no JSON or loader.
    rt.SetSceneBuilder([](const std::string& path, Scene&) {
        if (path == "Bad") throw LoadError("Bad: object 'x': broken");
    });
    rt.LoadSceneNow(0);
    EXPECT_FALSE(rt.QuitRequested());
    // This only asks for the change; the builder runs, and fails, inside the next Frame.
    SceneManager::LoadScene(1);
    rt.Frame(0.02f);
    EXPECT_TRUE(rt.QuitRequested());
    EXPECT_EQ(rt.LastLoadError(), "Scene load failed: Bad: object 'x': broken");
    // The run is ending for it: a load that still works on the way out keeps the error.
    rt.LoadSceneNow(0);
    EXPECT_EQ(rt.LastLoadError(), "Scene load failed: Bad: object 'x': broken");
}

INSTANTIATE_TEST_SUITE_P(Core, LoaderErrors, ::testing::ValuesIn(kLoaderErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// The middle call names no component and still has to find SetLabel on the target. Add brings the
// counter from 0 to 5 and Poke to 6.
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
    // Reads the counter while the event is running, so it is true only if the authored calls came
    // before the listener.
    src->onPoke.AddListener([&] { listened = dst->counter == 6; });
    // Loading has already logged the lifecycle lines of both probes.
    Log().clear();
    src->onPoke.Invoke();
    EXPECT_EQ(dst->counter, 6);
    EXPECT_EQ(dst->label, "renamed");
    EXPECT_TRUE(listened);
    // The rename comes before Poke in the list, so Poke logs under the new label.
    EXPECT_EQ(Log(), std::vector<std::string>{"renamed:Poke"});
}

}  // namespace
