/*
 * Builds interface components by hand in an empty scene and checks how each one opens, closes or
 * reacts to the end of the game. Results are read straight after each call from active flags,
 * canvas state and tween direction; only the dialog bubble is also stepped, to see that a forced
 * close leaves nothing playing.
 */
#include <gtest/gtest.h>

#include "GameCore/Events/GameEventManager.h"
#include "LumoTweens/LumoTweener.h"
#include "UI/Bubble/DialogReplic.h"
#include "UI/Core/UISimpleElement.h"
#include "UI/Screens/UIGameOverScreen.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"

namespace SceneFlowTests {

using GameCore::UI::Core::UISimpleElement;

class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override { h.LoadSceneJson(R"({ "name": "S", "objects": [] })"); }
    Engine::Testing::EngineHarness h;
};

TEST_F(InterfaceTest, ASimpleElementTogglesItsObjectOrOnlyItsCanvas) {
    auto* plain = Engine::GameObject::Create("Plain")->AddComponent<UISimpleElement>();
    plain->Close();
    EXPECT_FALSE(plain->gameObject()->activeSelf());
    plain->Open();
    EXPECT_TRUE(plain->gameObject()->activeSelf());

    auto* go = Engine::GameObject::Create("WithCanvas");
    auto* canvas = go->AddComponent<Engine::Canvas>();
    auto* element = go->AddComponent<UISimpleElement>();
    element->useCanvas = true;
    element->Close();
    EXPECT_TRUE(go->activeSelf()) << "a closed canvas element keeps its object and its work";
    EXPECT_FALSE(canvas->enabled());
    // The object is switched off from outside, so Open has to reactivate it as well as enable the
    // canvas; the canvas alone would stay invisible.
    go->SetActive(false);
    element->Open();
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_TRUE(canvas->enabled());
}

TEST_F(InterfaceTest, ADialogBubbleIgnoresARepeatedOpenOrClose) {
    auto* go = Engine::GameObject::Create("Bubble");
    auto* tween = go->AddComponent<Lumo::LumoTweener>();
    auto* bubble = go->AddComponent<DialogReplic>();
    bubble->ReplicTween = tween;
    // A start in the middle tells playing on from restarting: a restart would show 0 here instead
    // of 0.4.
    tween->SetProgress(0.4f);
    int finished = 0;
    tween->OnFinish().AddListener([&](int) { ++finished; });

    bubble->Open();
    EXPECT_TRUE(bubble->IsOpen());
    EXPECT_EQ(tween->Direction(), 1);
    EXPECT_FLOAT_EQ(tween->Progress(), 0.4f) << "plays on from where it stands";
    // Stopping sets the direction to 0, so if a repeated Open started the tween again it would
    // show as 1. The same trick is used for Close below, with -1.
    tween->Stop();
    bubble->Open();
    EXPECT_EQ(tween->Direction(), 0) << "a second open changes nothing";

    bubble->Close();
    EXPECT_FALSE(bubble->IsOpen());
    EXPECT_EQ(tween->Direction(), -1);
    tween->Stop();
    bubble->Close();
    EXPECT_EQ(tween->Direction(), 0);

    bubble->Open();
    // Unlike Close, this does not play backwards: progress drops to 0 and the tween stops within
    // the call.
    bubble->ForceClose();
    EXPECT_FALSE(bubble->IsOpen());
    EXPECT_FLOAT_EQ(tween->Progress(), 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    h.Step(120);
    EXPECT_EQ(finished, 0) << "opening cleared the finish listeners";
}

TEST_F(InterfaceTest, TheGameOverScreenShowsTheBannerOfTheEnding) {
    auto* screen = Engine::GameObject::Create("GameOver")->AddComponent<GameCore::UI::UIGameOverScreen>();
    screen->winTape = Engine::GameObject::Create("Win");
    screen->looseTape = Engine::GameObject::Create("Lose");
    screen->Init();
    GameCore::GameEventManager::onFinishGame.Invoke(true);
    EXPECT_TRUE(screen->winTape->activeSelf());
    EXPECT_FALSE(screen->looseTape->activeSelf());
    // Each ending sets both banners, so a second event replaces the first result instead of
    // leaving the two showing together.
    GameCore::GameEventManager::onFinishGame.Invoke(false);
    EXPECT_FALSE(screen->winTape->activeSelf());
    EXPECT_TRUE(screen->looseTape->activeSelf());
    screen->DeInit();
    // The losing banner is up, so a screen that still listened would swap it for the winning one.
    GameCore::GameEventManager::onFinishGame.Invoke(true);
    EXPECT_TRUE(screen->looseTape->activeSelf()) << "no longer listening after DeInit";
}

}  // namespace SceneFlowTests
