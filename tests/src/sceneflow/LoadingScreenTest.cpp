#include <gtest/gtest.h>

#include <string>

#include "GameCore/CommonSystem/SceneChanger.h"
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
        Engine::PlayerPrefs::SetInt("firstLaunch", 1);
        StartApplication(true);
        screen = Engine::FindObjectOfType<UILoading>();
        ASSERT_NE(screen, nullptr);
    }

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
    PluginsRoot::StartUp::Instance()->reportCompletion = false;
    h.Step(3);  // the target is built and held
    ASSERT_TRUE(SceneChanger::sceneAsync());
    screen->set_enabled(false);  // the test drives the screen's frames
    PluginsRoot::Initializer::OnComplete.Invoke();
    ASSERT_FALSE(SceneChanger::isWaitAction());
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
    screen->UpdateProgress(1.0f);
    EXPECT_FALSE(SceneChanger::sceneAsync()->allowSceneActivation);
}

TEST_F(LoadingScreenTest, ShownProgressClimbsAtHalfASecondThenTwiceASecondToFull) {
    PluginsRoot::StartUp::Instance()->reportCompletion = false;
    h.Step(3);
    ASSERT_TRUE(SceneChanger::sceneAsync());
    h.StepSeconds(1.0f);  // 0.5 per second toward the held 0.9
    EXPECT_NEAR(screen->visualProgress, 0.5f, 0.02f);
    h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(screen->visualProgress, 0.9f);
    EXPECT_EQ(Shown(), "90%");

    screen->set_enabled(false);
    const float frame = h.frameTime();
    float before = screen->visualProgress;
    PluginsRoot::Initializer::OnComplete.Invoke();
    screen->UpdateProgress(0.9f);
    EXPECT_NEAR(screen->visualProgress - before, 2 * frame, 1e-4f);
    for (int i = 0; i < 60; ++i) screen->UpdateProgress(0.9f);
    EXPECT_FLOAT_EQ(screen->visualProgress, 1.0f);
    EXPECT_EQ(Shown(), "100%");
    EXPECT_FLOAT_EQ(screen->progressBar->Value(), 1.0f);
}

TEST_F(LoadingScreenTest, TheIntermediateLoadingScreenOnlyShowsProgress) {
    ASSERT_TRUE(StepUntilActive("MainMenu", 10));
    loaded.clear();
    SceneChanger::LoadSceneAsync(SceneChanger::SceneList::Game);
    ASSERT_TRUE(StepUntilActive("Loading", 10));
    h.Step();
    auto* second = Engine::FindObjectOfType<UILoading>();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(StepUntilActive("Game", 10));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Game"}));
}

}  // namespace SceneFlowTests
