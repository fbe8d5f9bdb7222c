/*
 * Drives the static SceneChanger through whole scene changes on a headless engine and checks what
 * a caller can observe: the active scene, the loading and waiting flags, and the pending async
 * load. The fixture-based tests start the application in the Loading scene, where the first change
 * also waits for an event from the online kit. Later changes pass through Loading again without
 * that wait. The last tests build their own harness with bare scenes, so no loading screen takes
 * part and the test itself makes each call. Because SceneChanger keeps its state in statics, one
 * test also checks that a new engine run starts with none of it.
 */
#include <gtest/gtest.h>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/BackgroundMixer.h"
#include "GameCore/Audio/СhaseSoundController.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/CommonSystem/SceneChanger.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Quests/UserQuests.h"
#include "GameCore/Shop/Shop.h"
#include "GameCore/User/UserData.h"
#include "PluginsRoot/Initializer.h"
#include "PluginsRoot/Network/NetSystem.h"
#include "PluginsRoot/StartUp.h"
#include "SceneFlowFixture.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

namespace SceneFlowTests {

using GameCore::SceneChanger;
using Scenes = GameCore::SceneChanger::SceneList;

class FirstChangeTest : public SceneFlowFixture {};

// Either kit event ends the wait of the first change.
struct KitAnswer {
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    // A plain function pointer, so the lambdas given as values cannot capture anything; they reach
    // the events through statics.
    void (*raise)();
};

class FirstChangeKitAnswerTest : public SceneFlowFixture, public ::testing::WithParamInterface<KitAnswer> {};

// Runs once per KitAnswer. The kit's own report is switched off by StartApplication(false), so the
// event raised here is what ends the wait.
TEST_P(FirstChangeKitAnswerTest, HoldsTheMenuUntilTheKitAnswers) {
    // Marks the application as launched before, which avoids the four-second wait of a first
    // install and leaves the kit wait as the one under test.
    Engine::PlayerPrefs::SetInt("firstLaunch", 1);
    StartApplication(false);
    // Three seconds are enough to load the target and stay well under the time limit of the kit
    // wait, so the change must still be held.
    h.StepSeconds(3);
    EXPECT_EQ(Active(), "Loading");
    EXPECT_TRUE(SceneChanger::IsLoading());
    EXPECT_TRUE(SceneChanger::isWaitAction());
    ASSERT_TRUE(SceneChanger::sceneAsync());
    // With activation disallowed, the load stops at 0.9; the remaining part belongs to the
    // activation itself.
    EXPECT_FLOAT_EQ(SceneChanger::sceneAsync()->progress(), 0.9f);
    EXPECT_FALSE(SceneChanger::sceneAsync()->allowSceneActivation);

    GetParam().raise();
    // Checked without stepping a frame: the flag drops inside the event call, while the scene
    // switch follows within five frames.
    EXPECT_FALSE(SceneChanger::isWaitAction());
    EXPECT_TRUE(StepUntilActive("MainMenu", 5));
    EXPECT_FALSE(SceneChanger::IsLoading());
    // The wait left both kit events.
    EXPECT_TRUE(PluginsRoot::Initializer::OnComplete.GetInvocationList().empty());
    // Both lists must be empty whichever event fired, because the events are static and a leftover
    // handler would be called again by a later raise.
    EXPECT_TRUE(PluginsRoot::Network::NetSystem::OnFailedSendRequest.GetInvocationList().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Events, FirstChangeKitAnswerTest,
    ::testing::Values(KitAnswer{"InitializerComplete", [] { PluginsRoot::Initializer::OnComplete.Invoke(); }},
                      KitAnswer{"FailedRequest",
                                [] { PluginsRoot::Network::NetSystem::OnFailedSendRequest.Invoke(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins the timing of the automatic report: the wait is visible after the first frame and over
// after the second.
TEST_F(FirstChangeTest, TheKitStandInReportsOnTheFrameAfterTheWaitBegan) {
    Engine::PlayerPrefs::SetInt("firstLaunch", 1);
    StartApplication(true);
    h.Step();  // the loading screen starts the change and the stand-in sees the waiter
    EXPECT_TRUE(SceneChanger::isWaitAction());
    h.Step();
    EXPECT_FALSE(SceneChanger::isWaitAction());
    EXPECT_TRUE(StepUntilActive("MainMenu", 5));
    // StartApplication clears the list after loading the start scene, so the first change adds
    // just its target, without a second Loading entry.
    EXPECT_EQ(loaded, std::vector<std::string>{"MainMenu"});
}

// The missing key is what marks a first install. The target load may begin only when the four
// seconds have passed, here between about 3.9 and 4.1 seconds.
TEST_F(FirstChangeTest, FirstInstallStoresTheFlagThenWaitsFourSeconds) {
    ASSERT_FALSE(Engine::PlayerPrefs::HasKey("firstLaunch"));
    StartApplication(true);
    h.Step();
    // Stored before the wait, and saved.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("firstLaunch", 0), 1);
    h.StepSeconds(3.9f);
    EXPECT_FALSE(SceneChanger::sceneAsync()) << "the target load must not start during the wait";
    EXPECT_EQ(Active(), "Loading");
    h.StepSeconds(0.2f);
    EXPECT_TRUE(SceneChanger::sceneAsync());
    EXPECT_TRUE(StepUntilActive("MainMenu", 5));
}

// The limit is given in frames, so a start that sat through the four-second wait would fail to
// reach the menu in time.
TEST_F(FirstChangeTest, LaterStartsDoNotWaitTheFourSeconds) {
    Engine::PlayerPrefs::SetInt("firstLaunch", 1);
    StartApplication(true);
    EXPECT_TRUE(StepUntilActive("MainMenu", 6));
}

TEST_F(FirstChangeTest, TheWaitIsBoundedOnTheRealClock) {
    Engine::PlayerPrefs::SetInt("firstLaunch", 1);
    StartApplication(false);
    h.Step(3);
    ASSERT_TRUE(SceneChanger::isWaitAction());
    // Scaled time alone never ends it.
    Engine::Time::set_timeScale(0);
    // Moves the real clock by hand while scaled time stands still; the following step lets the
    // waiting code see the new time.
    h.realClock().Advance(9.5);
    h.Step();
    EXPECT_TRUE(SceneChanger::isWaitAction());
    h.realClock().Advance(0.6);
    h.Step();
    EXPECT_FALSE(SceneChanger::isWaitAction());
    // The normal scale is restored before the change is followed to its end.
    Engine::Time::set_timeScale(1);
    EXPECT_TRUE(StepUntilActive("MainMenu", 5));
}

TEST_F(FirstChangeTest, TheBoundCountsFromTheSubscriptionAcrossTheFirstInstallWait) {
    StartApplication(false);
    h.StepSeconds(4.5f);
    ASSERT_TRUE(SceneChanger::isWaitAction());
    h.StepSeconds(5.4f);
    EXPECT_TRUE(SceneChanger::isWaitAction());
    h.StepSeconds(0.2f);
    EXPECT_FALSE(SceneChanger::isWaitAction());
}

class LaterChangeTest : public SceneFlowFixture {
protected:
    // Completes the first change before each test, so the tests start in the menu with the kit
    // wait already used up.
    void SetUp() override {
        SceneFlowFixture::SetUp();
        Engine::PlayerPrefs::SetInt("firstLaunch", 1);
        StartApplication(true);
        ASSERT_TRUE(StepUntilActive("MainMenu", 10));
        // From here on the kit never answers.
        PluginsRoot::StartUp::Instance()->reportCompletion = false;
        // Drops the entries of the first change, so the expected lists hold only what the test
        // itself loads.
        loaded.clear();
    }
};

TEST_F(LaterChangeTest, GoesThroughTheLoadingSceneWithoutWaitingForTheKit) {
    SceneChanger::LoadSceneAsync(Scenes::Game);
    EXPECT_TRUE(SceneChanger::IsLoading());
    // The kit no longer reports by now, so a wait started here would have no answer to end it.
    EXPECT_FALSE(SceneChanger::isWaitAction());
    ASSERT_TRUE(StepUntilActive("Game", 20));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Game"}));
    EXPECT_FALSE(SceneChanger::IsLoading());
    EXPECT_EQ(SceneChanger::CurrentScene(), static_cast<int>(Scenes::Game));
}

// Repeats the call both in the same frame and two frames later, to cover a change that was only
// just requested and one that is under way.
TEST_F(LaterChangeTest, ASecondCallWhileLoadingIsIgnored) {
    SceneChanger::LoadSceneAsync(Scenes::Game);
    SceneChanger::LoadSceneAsync(Scenes::Game);
    h.Step(2);
    SceneChanger::LoadSceneAsync(Scenes::Game);
    ASSERT_TRUE(StepUntilActive("Game", 20));
    // Twenty further frames give a queued duplicate the time to show up as extra entries in the
    // list.
    h.Step(20);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Game"}));
}

// The change passes through Loading again, which is the scene that starts the application. The
// objects kept from the first pass must survive as the single copies, and Inst() must keep its
// pointer.
TEST_F(LaterChangeTest, ASecondGameReferenceRemovesItself) {
    GameCore::GameReference* first = GameCore::GameReference::Inst();
    ASSERT_NE(first, nullptr);
    SceneChanger::LoadSceneAsync(Scenes::Game);
    ASSERT_TRUE(StepUntilActive("Game", 20));
    h.Step();
    EXPECT_EQ(GameCore::GameReference::Inst(), first);
    EXPECT_EQ(CountObjectsNamed("GameReference"), 1);
    EXPECT_EQ(CountObjectsNamed("StartUp"), 1);
    EXPECT_EQ(CountObjectsNamed("SceneChanger"), 1);
}

TEST_F(LaterChangeTest, TheApplicationRootCarriesItsServicesIntoTheMenu) {
    GameCore::GameReference* root = GameCore::GameReference::Inst();
    ASSERT_NE(root, nullptr);
    Engine::GameObject* go = root->gameObject();
    // Being in the scene that is not unloaded is what lets the root outlive the change from
    // Loading to the menu.
    EXPECT_EQ(go->scene(), h.runtime().DontDestroyScene());
    EXPECT_NE(go->GetComponent<GameCore::UserData>(), nullptr);
    EXPECT_NE(go->GetComponent<GameCore::UserQuests>(), nullptr);
    EXPECT_NE(go->GetComponent<GameCore::DifficultyController>(), nullptr);
    EXPECT_NE(go->GetComponentInChildren<GameCore::Shop>(true), nullptr);
    auto* audio = go->GetComponentInChildren<GameCore::AudioManager>(true);
    ASSERT_NE(audio, nullptr);
    // The root's reference must point at the component found in its own hierarchy, not at some
    // other instance.
    EXPECT_EQ(root->audioManager.get(), audio);
    EXPECT_TRUE(root->buffsConfig);
    EXPECT_NE(audio->GetComponentInChildren<GameCore::BackgroundMixer>(true), nullptr);
    EXPECT_NE(audio->GetComponentInChildren<GameCore::СhaseSoundController>(true), nullptr);
    EXPECT_EQ(GameCore::DifficultyController::Instance(), go->GetComponent<GameCore::DifficultyController>());
}

// The build list holds Loading alone, so the index of Game has no entry. The change must then
// clear its loading flag and leave no async load behind, or later calls would be ignored as
// duplicates.
TEST(SceneChangerWithoutScenes, ATargetOutsideTheBuildListEndsTheChange) {
    Engine::Testing::EngineHarness h;
    InstallScenes(h, {{"L", R"({ "name": "Loading", "objects": [] })"}});
    h.SetBuildList({{"Loading", "L"}});
    h.runtime().LoadSceneNow(0);
    SceneChanger::LoadSceneAsync(Scenes::Game);
    h.Step(2);
    EXPECT_FALSE(SceneChanger::IsLoading());
    EXPECT_FALSE(SceneChanger::sceneAsync());
}

TEST(SceneChangerRuns, ANewRunDoesNotSeeTheLastRunsLoad) {
    {
        // Lives in an inner block so that this engine is destroyed, with its load still held,
        // before the next one is built.
        Engine::Testing::EngineHarness h;
        InstallScenes(
            h, {{"L", R"({ "name": "Loading", "objects": [] })"}, {"M", R"({ "name": "MainMenu", "objects": [] })"}});
        h.SetBuildList({{"Loading", "L"}, {"MainMenu", "M"}});
        h.runtime().LoadSceneNow(0);
        // After three frames this call has left both a pending load and an open wait, which are
        // the two leftovers the second run must not see.
        SceneChanger::LoadSceneAsync(Scenes::MainMenu, true, false);
        h.Step(3);
        ASSERT_TRUE(SceneChanger::sceneAsync());
        ASSERT_TRUE(SceneChanger::isWaitAction());
    }
    Engine::Testing::EngineHarness next;
    EXPECT_FALSE(SceneChanger::IsLoading());
    EXPECT_FALSE(SceneChanger::isWaitAction());
    EXPECT_FALSE(SceneChanger::sceneAsync()) << "the held load belonged to the runtime that is gone";
}

class FromLoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A loading scene without a loading screen: only the test drives the change.
        InstallScenes(
            h, {{"L", R"({ "name": "Loading", "objects": [] })"}, {"M", R"({ "name": "MainMenu", "objects": [] })"}});
        h.SetBuildList({{"Loading", "L"}, {"MainMenu", "M"}});
        h.runtime().LoadSceneNow(0);
    }
    Engine::Testing::EngineHarness h;
};

// Shows the order of a change: the request, the async load one frame later, then the release
// through AllowActivation. Without the release, even thirty frames leave scene 0 active.
TEST_F(FromLoadingSceneTest, TheTargetLoadStartsOneFrameLaterAndWaitsForRelease) {
    SceneChanger::LoadSceneAsync(Scenes::MainMenu);
    EXPECT_FALSE(SceneChanger::sceneAsync());
    h.Step();
    ASSERT_TRUE(SceneChanger::sceneAsync());
    h.Step(30);
    EXPECT_EQ(SceneChanger::CurrentScene(), 0) << "only the loading screen releases the target";
    EXPECT_TRUE(SceneChanger::IsLoading());
    SceneChanger::AllowActivation();
    h.Step(2);
    EXPECT_EQ(SceneChanger::CurrentScene(), 1);
    EXPECT_FALSE(SceneChanger::IsLoading());
    // Kept after the change; allowing it again does nothing.
    EXPECT_TRUE(SceneChanger::sceneAsync());
    SceneChanger::AllowActivation();
    h.Step();
    EXPECT_EQ(SceneChanger::CurrentScene(), 1);
}

}  // namespace SceneFlowTests
