/*
 * Drives two static entry points and watches what live components do in response. A camera-state
 * event turns the canvases of the covers on when the camera is off and off when it is on. A fade
 * request reaches a service loaded from scene JSON, which runs the request's callbacks before the
 * call returns, so those tests need no frame steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameCore/CommonSystem/CameraRenderDisabler.h"
#include "UI/BlackOut/UIBlackOut.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"

namespace SceneFlowTests {

using GameCore::Action;
using GameCore::CameraRenderDisabler;
using GameCore::UI::UIBlackOut;
using GameCore::UI::UIBlackOutSettings;

class CoverTest : public ::testing::Test {
protected:
    CameraRenderDisabler* AddCover(const std::string& name) {
        auto* go = Engine::GameObject::Create(name);
        auto* canvas = go->AddComponent<Engine::Canvas>();
        auto* cover = go->AddComponent<CameraRenderDisabler>();
        cover->canvas = canvas;
        // The canvas starts disabled, so finding it enabled after an event proves that the cover
        // reacted.
        canvas->set_enabled(false);
        return cover;
    }
    Engine::Testing::EngineHarness h;
};

TEST_F(CoverTest, EveryLiveCoverFollowsTheCameraState) {
    h.LoadSceneJson(R"({ "name": "S", "objects": [] })");
    auto* a = AddCover("A");
    auto* b = AddCover("B");
    CameraRenderDisabler::OnCameraState.Invoke(false);
    EXPECT_TRUE(a->canvas->enabled());
    EXPECT_TRUE(b->canvas->enabled());
    CameraRenderDisabler::OnCameraState.Invoke(true);
    EXPECT_FALSE(a->canvas->enabled());
    EXPECT_FALSE(b->canvas->enabled());
}

TEST_F(CoverTest, ADestroyedCoverLeavesTheEvent) {
    h.LoadSceneJson(R"({ "name": "S", "objects": [] })");
    // The event is static and may already have listeners, so the test compares against this count
    // instead of expecting one and zero.
    size_t before = CameraRenderDisabler::OnCameraState.GetInvocationList().size();
    auto* a = AddCover("A");
    EXPECT_EQ(CameraRenderDisabler::OnCameraState.GetInvocationList().size(), before + 1);
    Engine::Object::Destroy(a->gameObject());
    // Destroy is deferred, so the listener count is read only after a step has carried it out.
    h.Step();
    EXPECT_EQ(CameraRenderDisabler::OnCameraState.GetInvocationList().size(), before);
    CameraRenderDisabler::OnCameraState.Invoke(false);  // nothing left to reach
}

class FadeStandInTest : public ::testing::Test {
protected:
    UIBlackOutSettings Recording() {
        UIBlackOutSettings s;
        s.OnOpened = Action<>([this] { calls.push_back("opened"); });
        s.OnEndPause = Action<>([this] { calls.push_back("endPause"); });
        s.OnClosed = Action<>([this] { calls.push_back("closed"); });
        return s;
    }
    Engine::Testing::EngineHarness h;
    std::vector<std::string> calls;
};

TEST_F(FadeStandInTest, AnEnabledServiceRunsTheCallbacksAtOnceInOrder) {
    h.LoadSceneJson(
        R"({ "name": "S", "objects": [ { "id": "f", "components": [ { "type": "GameCore.UI.UIBlackOut" } ] } ] })");
    UIBlackOut::SetBlackOut(Recording());
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "endPause", "closed"}));

    calls.clear();
    // Callbacks left unset are skipped without stopping the others: only endPause is recorded.
    UIBlackOutSettings partial;
    partial.OnEndPause = Action<>([this] { calls.push_back("endPause"); });
    UIBlackOut::SetBlackOut(partial);
    EXPECT_EQ(calls, std::vector<std::string>{"endPause"});
}

TEST_F(FadeStandInTest, WithoutAnEnabledServiceARequestDoesNothing) {
    h.LoadSceneJson(
        R"({ "name": "S", "objects": [ { "id": "f", "components": [ { "type": "GameCore.UI.UIBlackOut", "enabled": false } ] } ] })");
    UIBlackOut::SetBlackOut(Recording());
    // The forced stop is sent as well, to show that it does not run the callbacks of the ignored
    // request either.
    UIBlackOut::OnForceStopBlackOut.Invoke("CutScene");
    EXPECT_TRUE(calls.empty());
}

TEST_F(FadeStandInTest, DefaultsAndTheAllZeroTest) {
    UIBlackOutSettings s;
    EXPECT_EQ(s.Tag, "common");
    EXPECT_EQ(s.Order, 1);
    EXPECT_FALSE(UIBlackOut::TimeIsZero(s));
    s.TimeOpen = s.TimePause = s.TimeClose = 0;
    // Delay is not part of the test: open, pause and close are zero, so a delay of 3 still counts
    // as zero time.
    s.Delay = 3;
    EXPECT_TRUE(UIBlackOut::TimeIsZero(s));
}

}  // namespace SceneFlowTests
