/*
 * Follows the loading screen from the first frame to the release of the next scene. The target
 * scene is loaded but held until two conditions meet: its progress has reached 0.9 and the
 * start-up kit is no longer awaited. The displayed value trails behind the real one at a limited
 * speed. Several tests disable the screen and call UpdateProgress themselves, so that each call
 * counts as exactly one frame. The last fixture checks the pictures shown during the wait.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameCore/CommonSystem/SceneChanger.h"
#include "LumoTweens/LumoTweener.h"
#include "PluginsRoot/Initializer.h"
#include "SceneFlowFixture.h"
#include "UI/Elements/UIProgressBar.h"
#include "UI/Loading/UILoading.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace SceneFlowTests {

using GameCore::SceneChanger;
using GameCore::UI::UILoading;

class LoadingScreenTest : public SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        // Stored before the application starts, so the value is in place when start-up code runs.
        Engine::PlayerPrefs::SetInt("firstLaunch", 1);
        StartApplication(true);
        screen = Engine::FindObjectOfType<UILoading>();
        ASSERT_NE(screen, nullptr);
    }

    // A missing label gives "?", which fails the comparison instead of dereferencing null.
    std::string Shown() { return screen->progressValue ? screen->progressValue->text() : std::string("?"); }

    UILoading* screen = nullptr;
};

TEST_F(LoadingScreenTest, StartsAtZeroAndFindsItsBar) {
    h.Step();
    EXPECT_EQ(Shown(), "0%");
    ASSERT_TRUE(screen->progressBar);
    EXPECT_FLOAT_EQ(screen->progressBar->Value(), 0.0f);
    EXPECT_TRUE(SceneChanger::IsLoading());
}

TEST_F(LoadingScreenTest, HoldsTheTargetBelowNinetyPercent) {
    // Stops the kit from reporting on its own, so the test decides when the wait ends by invoking
    // OnComplete.
    PluginsRoot::StartUp::Instance()->reportCompletion = false;
    h.Step(3);  // the target is built and held
    ASSERT_TRUE(SceneChanger::sceneAsync());
    screen->set_enabled(false);  // the test drives the screen's frames
    PluginsRoot::Initializer::OnComplete.Invoke();
    ASSERT_FALSE(SceneChanger::isWaitAction());
    // The limit includes 0.9: 0.89 still holds the scene, while 0.9 releases it and raises the
    // real progress to 1. A held load does not pass 0.9 by itself, so waiting for 1 would never
    // end.
    screen->UpdateProgress(0.89f);
    EXPECT_FALSE(SceneChanger::sceneAsync()->allowSceneActivation);
    screen->UpdateProgress(0.9f);
    EXPECT_TRUE(SceneChanger::sceneAsync()->allowSceneActivation);
    EXPECT_FLOAT_EQ(screen->realProgress, 1.0f);
}

TEST_F(LoadingScreenTest, DoesNotReleaseWhileTheKitIsAwaited) {
    PluginsRoot::StartUp::Instance()->reportCompletion = false;
    h.Step(10);
    ASSERT_TRUE(SceneChanger::isWaitAction());
    EXPECT_FALSE(SceneChanger::sceneAsync()->allowSceneActivation);
    screen->set_enabled(false);
    // Even full progress does not release the scene, because the wait for the kit is a separate
    // condition.
    screen->UpdateProgress(1.0f);
    EXPECT_FALSE(SceneChanger::sceneAsync()->allowSceneActivation);
}

TEST_F(LoadingScreenTest, ShownProgressClimbsAtHalfASecondThenTwiceASecondToFull) {
    PluginsRoot::StartUp::Instance()->reportCompletion = false;
    h.Step(3);
    ASSERT_TRUE(SceneChanger::sceneAsync());
    h.StepSeconds(1.0f);  // 0.5 per second toward the held 0.9
    EXPECT_NEAR(screen->visualProgress, 0.5f, 0.02f);
    // Another second at 0.5 would give 1.0, but the value stops at the held target of 0.9, reached
    // after about 1.8 seconds.
    h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(screen->visualProgress, 0.9f);
    EXPECT_EQ(Shown(), "90%");

    screen->set_enabled(false);
    const float frame = h.frameTime();
    float before = screen->visualProgress;
    PluginsRoot::Initializer::OnComplete.Invoke();
    screen->UpdateProgress(0.9f);
    // After the release the speed is 2 per second, so a single call adds twice the frame time.
    EXPECT_NEAR(screen->visualProgress - before, 2 * frame, 1e-4f);
    // Closing the last 0.1 at 2 per second takes about 0.05 seconds. The extra calls show that the
    // value stops at 1 and does not run past it.
    for (int i = 0; i < 60; ++i) screen->UpdateProgress(0.9f);
    EXPECT_FLOAT_EQ(screen->visualProgress, 1.0f);
    EXPECT_EQ(Shown(), "100%");
    EXPECT_FLOAT_EQ(screen->progressBar->Value(), 1.0f);
}

TEST_F(LoadingScreenTest, TheIntermediateLoadingScreenOnlyShowsProgress) {
    ASSERT_TRUE(StepUntilActive("MainMenu", 10));
    // Forgets the scenes loaded during start-up, so the final list holds only this change of
    // scene.
    loaded.clear();
    SceneChanger::LoadSceneAsync(SceneChanger::SceneList::Game);
    ASSERT_TRUE(StepUntilActive("Loading", 10));
    h.Step();
    auto* second = Engine::FindObjectOfType<UILoading>();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(StepUntilActive("Game", 10));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Game"}));
}

// A loading screen with three pictures, each with its own tween; the online kit never answers,
// so the screen stays up while the pictures come.
class LoadingPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tweens do not play on enable, so one that plays was started by the screen. Their
        // objects are children of the screen's object.
        InstallScenes(h, {{"L", R"({ "name": "Loading", "objects": [
              { "id": "screen", "name": "LoadingScreen",
                "components": [ { "type": "GameCore.UI.UILoading", "displayInterval": 0.25 } ] },
              { "id": "a", "name": "A", "parent": "screen", "components": [ { "type": "Lumo.LumoTweener", "_playOnEnable": false } ] },
              { "id": "b", "name": "B", "parent": "screen", "components": [ { "type": "Lumo.LumoTweener", "_playOnEnable": false } ] },
              { "id": "c", "name": "C", "parent": "screen", "components": [ { "type": "Lumo.LumoTweener", "_playOnEnable": false } ] } ] })"},
                          {"M", R"({ "name": "MainMenu", "objects": [] })"}});
        h.SetBuildList({{"Loading", "L"}, {"MainMenu", "M"}});
        Engine::PlayerPrefs::SetInt("firstLaunch", 1);
        h.runtime().LoadSceneNow(0);
        screen = Engine::FindObjectOfType<UILoading>();
        ASSERT_NE(screen, nullptr);
    }

    int Playing() {
        int n = 0;
        for (auto& t : screen->tweeners) n += t->IsPlaying() ? 1 : 0;
        return n;
    }

    Engine::Testing::EngineHarness h;
    UILoading* screen = nullptr;
};

TEST_F(LoadingPicturesTest, EachPictureComesOnceForTwoOrThreeSeconds) {
    h.Step();
    ASSERT_EQ(screen->tweeners.size(), 3u);
    EXPECT_EQ(Playing(), 1) << "the first picture starts with the screen";
    std::map<Lumo::LumoTweener*, int> finished;
    // Listeners are added while the first picture is already playing but not finished, so its end
    // is counted too.
    for (auto& t : screen->tweeners) {
        Lumo::LumoTweener* tween = t.get();
        tween->OnFinish().AddListener([&finished, tween](int) { ++finished[tween]; });
    }
    // Before the kit wait's bound lets the menu in.
    h.StepSeconds(9.5f);
    ASSERT_TRUE(SceneChanger::isWaitAction()) << "the screen is still up";
    for (auto& t : screen->tweeners) {
        EXPECT_TRUE(t->Duration() == 2.0f || t->Duration() == 3.0f) << t->Duration();
        EXPECT_FLOAT_EQ(t->Progress(), 1.0f);
        // A picture that never finished has no entry, and the lookup then creates one with 0, so
        // both a missing and a repeated showing fail here.
        EXPECT_EQ(finished[t.get()], 1) << "shown once";
    }
    EXPECT_EQ(Playing(), 0);
}

TEST_F(LoadingPicturesTest, ATickWithEveryPicturePlayingChangesNothing) {
    h.Step();
    for (auto& t : screen->tweeners) {
        // The screen picks 2 or 3 seconds, so a 7 that survives proves that the tween was not
        // chosen again.
        t->set_Duration(7);
        t->Play(false, 0);
    }
    // Called directly instead of waiting for the interval. With no idle picture left, it must
    // return without restarting one that is playing.
    screen->PickImage();
    for (auto& t : screen->tweeners) EXPECT_FLOAT_EQ(t->Duration(), 7.0f);
}

}  // namespace SceneFlowTests
