// The touch controls by scripted fingers and mouse at a fixed frame time: the look pad, the
// movement stick, the touch adapter feeding the hub, the match scene's sticks on a touch
// screen, and the desktop cursor following the screen state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Amble/Player.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Settings/GameSettings.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/Adapter/AndoridAdapter.h"
#include "UI/Adapter/InputManager.h"
#include "UI/Adapter/TouchPad.h"
#include "UI/Core/UIManager.h"
#include "UI/InGame/InGameJoystick.h"
#include "UI/Widgets/JoystickWidget.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CallbackPointerSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

namespace {

using namespace Engine;
using GameCore::UI::TouchPad;
using GameCore::UI::Adapter::AdaptersConfig;
using GameCore::UI::Adapter::AndoridAdapter;
using ::UI::Widgets::JoystickWidget;

// Scripts fingers and the mouse through the engine harness, steps frames and checks what the look
// pad, the stick and the input hub read afterwards. SamplePointers turns the scripted input into
// pointers for the UI event system, and BuildSticks lays a stick and a pad over the two halves of
// an 800 by 600 screen. AdapterFixture adds the adapters that carry both into InputManager, whose
// state outlives a single test, so the fixture resets it before and after. Input has to be
// scripted before the Step that should see it.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The fingers as the event system's pointers, else the mouse.
std::vector<PointerInput> SamplePointers() {
    std::vector<PointerInput> out;
    for (const Touch& t : Input::touches()) {
        PointerInput p;
        p.pointerId = t.fingerId;
        p.position = t.position;
        // A cancelled finger counts as lifted. It is still reported in that frame, as released and
        // not held, so that the event system sees the release instead of a pointer that vanishes.
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        p.pressedThisFrame = t.phase == TouchPhase::Began;
        p.releasedThisFrame = ended;
        p.held = !ended;
        out.push_back(p);
    }
    // One touch is enough to hide the mouse completely. Without touches the mouse is returned even
    // when no button is down, so the result is never empty.
    if (!out.empty()) return out;
    PointerInput mouse;
    Vector3 m = Input::mousePosition();
    mouse.position = Vector2(m.x, m.y);
    mouse.held = Input::GetMouseButton(0);
    mouse.pressedThisFrame = Input::GetMouseButtonDown(0);
    mouse.releasedThisFrame = Input::GetMouseButtonUp(0);
    return {mouse};
}

// The hub's values carry over from one test to the next, so both the constructor and the
// destructor of the fixture call this.
void ResetHub() {
    InputManager::ActiveAll(true, true);
    InputManager::SetMovementInput(Vector3::zero);
    InputManager::SetMouseInput(Vector2(0, 0));
}

class TouchFixture : public ::testing::Test {
protected:
    TouchFixture() {
        auto world = std::make_unique<UiWorld>();
        // The raw pointer is taken before the move, which leaves the unique_ptr null. The runtime
        // owns the world from then on.
        ui = world.get();
        h.runtime().AddModule(std::move(world));
        ui->SetScreenSize(kWidth, kHeight);
        ui->SetPointerSource(std::make_unique<CallbackPointerSource>(SamplePointers));
        GameCore::GameSettings::Reset();
        ResetHub();
    }
    // The body runs before the harness member is destroyed, so the hub is reset while the engine
    // still exists.
    ~TouchFixture() override { ResetHub(); }

    // Makes a child whose anchors are fractions of its parent's rectangle. With the default size
    // of zero it fills its anchors: 0 to 0.5 across an 800 pixel canvas is 400 pixels. Where both
    // anchors are the same point, the size is the box's own width and height.
    RectTransform* Box(const std::string& name, Component* parent, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 size = Vector2::zero) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->set_anchorMin(anchorMin);
        rt->set_anchorMax(anchorMax);
        rt->set_sizeDelta(size);
        return rt;
    }

    // A canvas of screen pixels: the stick on the left half, the pad on the right half.
    void BuildSticks(bool followTap = false) {
        auto* canvasGo = GameObject::Create("Canvas");
        canvasGo->AddComponent<RectTransform>();
        canvas = canvasGo->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* widgetRect = Box("Joystick", canvas, Vector2(0, 0), Vector2(0.5f, 1));
        // Alpha is 0, so the image covers the left half without drawing anything visible.
        widgetRect->gameObject()->AddComponent<Image>()->set_color(Color(1, 1, 1, 0));
        // The anchors at the middle of the 400 by 600 left half put the centre at (200, 300). The
        // stick tests press exactly there, so a drag offset from the press point is also the
        // offset from the centre.
        RectTransform* background =
            Box("Background", widgetRect, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(200, 200));
        // Half of 200 less half of 80 leaves the knob 60 pixels of travel, the length that the
        // expected inputs are divided by.
        RectTransform* knob = Box("Stick", background, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(80, 80));
        stick = widgetRect->gameObject()->AddComponent<JoystickWidget>();
        // The references are filled in before the first Step, so the widget has both rectangles
        // when its first frame runs.
        stick->_background.Reset(background);
        stick->_stick.Reset(knob);
        stick->FollowTap = followTap;
        RectTransform* padRect = Box("TouchPad", canvas, Vector2(0.5f, 0), Vector2(1, 1));
        pad = padRect->gameObject()->AddComponent<TouchPad>();
    }

    // Expected looks are written as pixels times this value, so they hold whatever sensitivity the
    // reset settings carry.
    float Sens() const { return GameCore::GameSettings::Sensitivity().value(); }
    Vector2 Look() const {
        Vector3 v = pad->GetInputVector();
        return {v.x, v.y};
    }

    // Declared first, so the harness exists before the constructor body uses it and is destroyed
    // after the members below. Those are plain pointers that own nothing.
    Testing::EngineHarness h;
    UiWorld* ui = nullptr;
    Canvas* canvas = nullptr;
    JoystickWidget* stick = nullptr;
    TouchPad* pad = nullptr;
};

// ------------------------------------------------------------------ the look pad

TEST_F(TouchFixture, TheLandingFrameOfAFingerLooksNowhereAndMotionCountsFromTheNext) {
    BuildSticks();
    h.input().TouchDown(3, Vector2(600, 300));
    h.Step();
    EXPECT_TRUE(pad->Pressed());
    EXPECT_EQ(pad->PointerId(), 3);
    EXPECT_EQ(Look(), Vector2(0, 0));
    // The landing point is the reference for the first motion: from (600, 300) to (610, 305) is
    // (10, 5) pixels, scaled by the sensitivity.
    h.input().TouchMove(3, Vector2(610, 305));
    h.Step();
    EXPECT_EQ(Look(), Vector2(10 * Sens(), 5 * Sens()));
    h.input().TouchUp(3, Vector2(612, 305));
    h.Step();
    EXPECT_FALSE(pad->Pressed());
    // The look is read one frame after the release. What the release frame itself reports for its
    // last 2 pixels is not checked.
    h.Step();
    EXPECT_EQ(Look(), Vector2(0, 0));
}

TEST_F(TouchFixture, AFingerThatLandedOutsideThePadNeverDrivesIt) {
    BuildSticks();
    h.input().TouchDown(0, Vector2(300, 300));
    h.Step();
    // The finger slides from the left half onto the pad, whose left edge is at x = 400. The second
    // move, made wholly inside the pad, would show up as a look if the pad had taken the finger on
    // the way in.
    h.input().TouchMove(0, Vector2(600, 300));
    h.Step();
    h.input().TouchMove(0, Vector2(650, 320));
    h.Step();
    EXPECT_FALSE(pad->Pressed());
    EXPECT_EQ(Look(), Vector2(0, 0));
}

TEST_F(TouchFixture, TheMouseDrivesThePadOnlyWithoutTouches) {
    BuildSticks();
    h.input().SetMousePosition(Vector2(500, 200));
    h.input().PressMouse(0);
    h.Step();
    EXPECT_TRUE(pad->Pressed());
    // The pad marks the mouse with pointer id -1, which sets it apart from the finger ids used
    // here, 0 and up.
    EXPECT_EQ(pad->PointerId(), -1);
    h.input().SetMousePosition(Vector2(520, 190));
    h.Step();
    // The mouse went from (500, 200) to (520, 190), so x is 20 and y is -10.
    EXPECT_EQ(Look(), Vector2(20 * Sens(), -10 * Sens()));
    h.input().ReleaseMouse(0);
    h.Step();
    EXPECT_FALSE(pad->Pressed());

    // A finger elsewhere: the mouse pressed on the pad is not taken.
    h.input().TouchDown(0, Vector2(100, 100));
    h.input().SetMousePosition(Vector2(600, 300));
    h.input().PressMouse(0);
    h.Step();
    EXPECT_FALSE(pad->Pressed());
}

TEST_F(TouchFixture, APressedPadWhoseFingerIsGoneLetsGoWithoutMotion) {
    BuildSticks();
    pad->OnFingerDown(7, Vector2(600, 300));  // a finger that is not among the touches
    // Another finger is down, so the list of touches is not empty. The pad has to look for its own
    // id, 7, and must not carry on with finger 1.
    h.input().TouchDown(1, Vector2(100, 100));
    h.Step();
    EXPECT_FALSE(pad->Pressed());
    EXPECT_EQ(Look(), Vector2(0, 0));
    h.Step();
    EXPECT_EQ(Look(), Vector2(0, 0));
}

TEST_F(TouchFixture, ADisabledPadLetsGoAndReadsZero) {
    BuildSticks();
    h.input().TouchDown(0, Vector2(600, 300));
    h.Step();
    h.input().TouchMove(0, Vector2(640, 300));
    h.Step();
    // The 40 pixel drag must give a look first, or the zero after disabling would prove nothing.
    ASSERT_NE(Look(), Vector2(0, 0));
    pad->set_enabled(false);
    // No Step comes between, so letting go has to happen inside set_enabled itself.
    EXPECT_FALSE(pad->Pressed());
    EXPECT_EQ(Look(), Vector2(0, 0));
}

// ------------------------------------------------------------------ the stick

struct StickCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    float dx, dy;  // drag offset from the press point, in pixels
    float ix, iy;  // expected input
};

class StickOffsets : public TouchFixture, public ::testing::WithParamInterface<StickCase> {};

// Background 200 wide, stick 80: radius 60, dead zone 6.
TEST_P(StickOffsets, DeadZoneAndClamp) {
    // Presses the centre, drags by the case's offset and compares the input one frame later. The
    // length check leaves 0.0001 for rounding.
    const StickCase& c = GetParam();
    BuildSticks();
    h.input().TouchDown(0, Vector2(200, 300));
    h.Step();
    ASSERT_TRUE(stick->Pressed());
    EXPECT_FLOAT_EQ(stick->Radius(), 60);
    h.input().TouchMove(0, Vector2(200 + c.dx, 300 + c.dy));
    h.Step();
    EXPECT_NEAR(stick->Input().x, c.ix, 1e-4f);
    EXPECT_NEAR(stick->Input().y, c.iy, 1e-4f);
    EXPECT_LE(stick->Input().magnitude(), 1.0001f);
}

// The dead zone goes by length: (3, 4) is 5 pixels long, under 6, and reads zero. Outside it the
// whole offset counts, with nothing taken off: 7 / 60 is about 0.117. Beyond 60 pixels the
// direction stays and the length is cut to 1, so (300, 400), 500 long, gives (0.6, 0.8).
INSTANTIATE_TEST_SUITE_P(Offsets, StickOffsets,
                         ::testing::Values(StickCase{"InsideTheDeadZone", 5, 0, 0, 0},
                                           StickCase{"DiagonalInsideTheDeadZone", 3, 4, 0, 0},
                                           StickCase{"JustOutsideTheDeadZone", 0, 7, 0, 7.0f / 60},
                                           StickCase{"HalfWay", 30, 0, 0.5f, 0}, StickCase{"AtTheRim", 0, -60, 0, -1},
                                           StickCase{"FarBeyond", 150, 0, 1, 0},
                                           StickCase{"FarDiagonal", 300, 400, 0.6f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchFixture, ASecondFingerOnTheStickIsIgnored) {
    BuildSticks();
    h.input().TouchDown(0, Vector2(200, 300));
    h.Step();
    h.input().TouchMove(0, Vector2(230, 300));
    h.Step();
    // Noted while only the first finger is down, so that a jump of the background towards the
    // second finger would be noticed.
    Vector3 backgroundAt = stick->_background->transform()->localPosition();
    h.input().TouchDown(1, Vector2(100, 100));
    h.Step();
    h.input().TouchMove(1, Vector2(100, 200));
    h.Step();
    EXPECT_EQ(stick->_background->transform()->localPosition(), backgroundAt);
    // Still the first finger's drag, 30 / 60. The second finger's 100 pixel move must not leak
    // into it.
    EXPECT_NEAR(stick->Input().x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Input().y, 0, 1e-4f);
    // Lifting the second finger must not release the stick, which still belongs to finger 0.
    h.input().TouchUp(1, Vector2(100, 200));
    h.Step();
    EXPECT_TRUE(stick->Pressed());
}

TEST_F(TouchFixture, LettingGoReportsTheLastInputAndCentresTheStick) {
    BuildSticks();
    // A value no input can reach, since its length stays within 1. If the callback never ran, the
    // check below would fail.
    Vector2 released(9, 9);
    stick->OnRelease = GameCore::Action<Vector2>([&](Vector2 v) { released = v; });
    h.input().TouchDown(0, Vector2(200, 300));
    h.Step();
    h.input().TouchMove(0, Vector2(200, 330));
    h.Step();
    h.input().TouchUp(0, Vector2(200, 330));
    h.Step();
    // The callback gets the input as it was before the reset, 30 / 60, although the stick itself
    // already reads zero after the same frame.
    EXPECT_NEAR(released.y, 0.5f, 1e-4f);
    EXPECT_FALSE(stick->Pressed());
    EXPECT_EQ(stick->Input(), Vector2(0, 0));
    EXPECT_EQ(stick->_stick->anchoredPosition(), Vector2(0, 0));
}

TEST_F(TouchFixture, WithFollowTapTheBackgroundTrailsTheFinger) {
    BuildSticks(true);
    h.input().TouchDown(0, Vector2(200, 300));
    h.Step();
    Vector3 start = stick->_background->transform()->localPosition();
    h.input().TouchMove(0, Vector2(300, 300));
    h.Step();
    // The finger is 100 pixels from the centre and the radius is 60, so the background moves by
    // the 40 left over and the input stays at full deflection.
    EXPECT_NEAR(stick->_background->transform()->localPosition().x - start.x, 40, 1e-3f);
    EXPECT_NEAR(stick->Input().x, 1, 1e-4f);
}

// ------------------------------------------------------------------ the touch adapter

class AdapterFixture : public TouchFixture {
protected:
    // The adapters as the match scene has them, on a touch screen, and the sticks' element,
    // which announces the stick and the pad when it starts.
    void BuildAdapters() {
        // Set before the scene loads, because the touch adapter is expected to be the current one
        // before a single frame has run.
        h.input().set_touchSupported(true);
        h.LoadSceneJson(R"({ "name": "Adapters", "objects": [
            { "id": "adapters", "name": "InputAdapters", "components": [ { "type": "GameCore.UI.Adapter.AdaptersConfig",
                "_computerAdapter": "#computer", "_androidAdapter": "#touch" } ] },
            { "id": "computer", "name": "ComputerAdapter", "parent": "adapters",
              "components": [ { "type": "GameCore.UI.Adapter.ComputerAdapter" } ] },
            { "id": "touch", "name": "AndoridAdapter", "parent": "adapters",
              "components": [ { "type": "GameCore.UI.Adapter.AndoridAdapter" } ] } ] })");
        config = AdaptersConfig::Inst();
        adapter = GameObject::Find("AndoridAdapter")->GetComponent<AndoridAdapter>();
        BuildSticks();
        // The pad starts 10 pixels smaller than its anchors each way, so that a test can tell when
        // it has been stretched back to them.
        pad->rectFrame->set_sizeDelta(Vector2(-10, -10));
        // Both references have to be set before the next Step, in which the element starts and
        // hands them over.
        auto* element = GameObject::Create("InGameJoystick")->AddComponent<GameCore::UI::InGame::InGameJoystick>();
        element->_joystick.Reset(stick);
        element->_touchPad.Reset(pad);
    }

    AndoridAdapter* adapter = nullptr;
    AdaptersConfig* config = nullptr;
};

TEST_F(AdapterFixture, OnATouchScreenTheStickMovesAndThePadLooks) {
    BuildAdapters();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->CurrentAdapter(), adapter);
    // The adapter has no stick until the element starts, and must answer with zero until then.
    EXPECT_EQ(adapter->GetMovementInput(), Vector3::zero);  // nothing received yet
    h.Step();
    EXPECT_EQ(adapter->Joystick(), stick);
    EXPECT_EQ(adapter->Pad(), pad);
    EXPECT_EQ(pad->rectFrame->sizeDelta(), Vector2(0, 0));  // the pad fills its anchors
    // Both fingers land in the same frame, and each control has to follow its own.
    h.input().TouchDown(0, Vector2(200, 300));
    h.input().TouchDown(1, Vector2(600, 300));
    h.Step();
    h.input().TouchMove(0, Vector2(200, 330));
    h.input().TouchMove(1, Vector2(608, 300));
    h.Step();
    h.Step();  // the feed of the frame after the drag reads the stick's input
    // The stick's vertical axis becomes movement along z: 30 / 60 is 0.5.
    EXPECT_NEAR(InputManager::MovementInput().z, 0.5f, 1e-4f);
    EXPECT_EQ(InputManager::MovementInput().x, 0);
    h.input().TouchMove(1, Vector2(618, 300));
    h.Step();
    // Only the last frame's motion counts, 618 - 608 = 10 pixels. Unlike the stick's input, it
    // reaches the hub in the frame of the move.
    EXPECT_NEAR(InputManager::MouseInput().x, 10 * Sens() * InputManager::DPIKoeff(), 1e-4f);
}

TEST_F(AdapterFixture, CanMoveFalseFreezesTheMovementAtZeroUntilTheNextFeed) {
    BuildAdapters();
    h.Step();
    h.input().TouchDown(0, Vector2(200, 300));
    h.Step();
    h.input().TouchMove(0, Vector2(230, 300));
    h.Step(2);
    ASSERT_NEAR(InputManager::MovementInput().x, 0.5f, 1e-4f);
    config->set_CanMove(false);
    // Read without a Step: switching movement off clears the hub at once. The three frames that
    // follow, with the finger still held, show that the adapter's feed cannot fill it again.
    EXPECT_EQ(InputManager::MovementInput(), Vector3::zero);
    h.Step(3);
    EXPECT_EQ(InputManager::MovementInput(), Vector3::zero);
    EXPECT_NEAR(adapter->GetMovementInput().x, 0.5f, 1e-4f);  // the adapter still produces it
    config->set_CanMove(true);
    // Switching movement back on restores nothing by itself. The next frame's feed brings back the
    // 30 / 60 of the finger that never lifted.
    EXPECT_EQ(InputManager::MovementInput(), Vector3::zero);
    h.Step();
    EXPECT_NEAR(InputManager::MovementInput().x, 0.5f, 1e-4f);
}

TEST_F(AdapterFixture, PrepareShowsTheStickAgain) {
    BuildAdapters();
    h.Step();
    stick->gameObject()->SetActive(false);
    // The touch adapter is already the current one, yet choosing it again must still prepare it
    // and bring the hidden stick back.
    config->SetAdapter(AdaptersConfig::Adapters::Android);
    EXPECT_TRUE(stick->gameObject()->activeSelf());
}

// ------------------------------------------------------------------ the match scene

class MatchSceneTouch : public TouchFixture {
protected:
    // The physics module joins the runtime before a test loads the match scene.
    MatchSceneTouch() { h.runtime().AddModule(std::make_unique<PhysicsWorld>()); }
};

TEST_F(MatchSceneTouch, TheSticksOfTheMatchSceneTakeFingersOnceTheMatchScreenIsOpen) {
    h.input().set_touchSupported(true);
    h.LoadScene("scenes/Game.json");
    EXPECT_EQ(GameCore::UI::UIManager::StateId(), GameCore::UI::ScreenStateEnum::None);
    // The scene runs a few frames with no screen open before the match screen is requested.
    h.Step(5);
    GameCore::UI::UIManager::OpenScreen(GameCore::UI::ScreenStateEnum::InGame);
    h.Step(2);
    auto* touch = GameObject::Find("AndoridAdapter")->GetComponent<AndoridAdapter>();
    ASSERT_EQ(AdaptersConfig::Inst()->CurrentAdapter(), touch);
    ASSERT_NE(touch->Joystick(), nullptr);
    ASSERT_NE(touch->Pad(), nullptr);
    // The left half of the screen moves, the right half looks.
    h.input().TouchDown(0, Vector2(200, 300));
    h.Step();
    h.input().TouchMove(0, Vector2(200, 400));
    h.Step(3);
    // The scene's own layout sets the radius here, so only the direction and a lower bound are
    // checked for the 100 pixel drag.
    EXPECT_GT(InputManager::MovementInput().z, 0.5f);
    h.input().TouchDown(1, Vector2(600, 300));
    h.Step();
    h.input().TouchMove(1, Vector2(650, 300));
    h.Step();
    // The look is motion per frame, so it is read straight after the Step that saw the move.
    // Another idle frame would bring it back to zero.
    EXPECT_GT(InputManager::MouseInput().x, 0);
}

// ------------------------------------------------------------------ the desktop cursor

TEST_F(TouchFixture, OnTheDesktopTheCursorIsFreeWhileTheScreenShowsNoSticks) {
    // Touch support is left unset here, which makes this the desktop case.
    h.runtime().AddModule(std::make_unique<PhysicsWorld>());
    h.LoadScene("scenes/Game.json");
    Amble::Player* player = GameCore::GameManager::Instance()->Player.get();
    ASSERT_NE(player, nullptr);
    h.Step();
    EXPECT_FALSE(player->Controls().mouseLocked);  // the match scene starts in None
    GameCore::UI::UIManager::OpenScreen(GameCore::UI::ScreenStateEnum::InGame);
    // The controls are read one frame after each screen change. The lock has to follow in both
    // directions: taken in InGame and given up again in InGameLimitedUI.
    h.Step();
    EXPECT_TRUE(player->Controls().mouseLocked);
    GameCore::UI::UIManager::OpenScreen(GameCore::UI::ScreenStateEnum::InGameLimitedUI);
    h.Step();
    EXPECT_FALSE(player->Controls().mouseLocked);
}

}  // namespace
