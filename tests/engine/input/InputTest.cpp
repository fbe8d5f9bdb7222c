/*
 * Feeds scripted key, mouse, touch and text events through a Runtime and checks what the static
 * Input queries report. Events queued on the script become visible after the next frame, so a
 * fixture test queues, steps, then reads. Held state lasts across frames, while down and up edges,
 * typed text and mouse motion last for one. The remaining tests cover settings loading, key names
 * and a Runtime that has no input system.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"

using namespace Engine;

// Builds a new Runtime with one scripted InputSystem for each test, so held keys and axis values
// start from rest.
class InputFixture : public ::testing::Test {
protected:
    // Ownership passes from source to system to Runtime, and the fixture keeps plain pointers for
    // scripting and settings changes.
    explicit InputFixture(std::shared_ptr<InputSettings> settings = InputSettings::Defaults()) {
        auto source = std::make_unique<ScriptedInputSource>();
        // Taken before the move below, which leaves the unique_ptr empty.
        script = source.get();
        auto system = std::make_unique<InputSystem>(std::move(source), std::move(settings));
        input = system.get();
        rt.AddModule(std::move(system));
    }
    // Advances at a fixed 1/60 s per frame, which makes the axis values below predictable: ten
    // frames are 1/6 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Frame(1.0f / 60.0f);
    }
    Runtime rt;
    // Borrowed, like input below: the objects were handed over to rt, so neither pointer may be
    // deleted here.
    ScriptedInputSource* script = nullptr;
    InputSystem* input = nullptr;
};

using Keys = InputFixture;

TEST_F(Keys, DownAndUpAreSeenForExactlyOneFrame) {
    script->PressKey(KeyCode::A);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    script->ReleaseKey(KeyCode::A);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
}

// Both edges survive although the button is already up when the frame is read. A query of the held
// state alone would miss such a click.
TEST_F(Keys, PressAndReleaseInOneFrameShowsBoth) {
    script->PressMouse(1);
    script->ReleaseMouse(1);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(Keys, RepeatedDownIsOneDown) {
    script->PressKey(KeyCode::Space);
    Step();
    // A second press without a release in between must not raise a new down edge, while the button
    // bound to Space stays held.
    script->PressKey(KeyCode::Space);  // auto-repeat
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetButton("Jump"));
}

TEST_F(Keys, ReleaseAllLetsGoOfHeldKeys) {
    script->PressKey(KeyCode::W);
    script->PressMouse(0);
    Step();
    // Lifts keys and mouse buttons together and produces ordinary up edges, so code waiting for a
    // release still sees one.
    script->ReleaseAll();
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(Keys, ButtonsByName) {
    script->PressKey(KeyCode::LeftControl);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Crouch"));
    EXPECT_TRUE(Input::GetButton("Crouch"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    script->ReleaseKey(KeyCode::LeftControl);
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Crouch"));
    script->PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
}

// Four lookups of the same unknown name, through axis and button queries alike, share a single
// warning. This keeps a misspelt name that is read every frame from flooding the log.
TEST_F(Keys, UnknownNamesReadZeroAndWarnOnce) {
    // The log is static and outlives a test, so it is emptied before its entries are counted.
    Debug::Clear();
    Step();
    EXPECT_EQ(Input::GetAxis("Lean"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Lean"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Lean"));
    EXPECT_FALSE(Input::GetButtonDown("Lean"));
    int warnings = 0;
    for (auto& e : Debug::Entries()) warnings += e.type == LogType::Warning;
    EXPECT_EQ(warnings, 1);
}

TEST_F(Keys, TypedText) {
    // Text from separate calls within one frame is joined in call order.
    script->TypeText("ab");
    script->TypeText("c");
    Step();
    EXPECT_EQ(Input::inputString(), "abc");
    Step();
    EXPECT_EQ(Input::inputString(), "");
}

// Keys pressed together before one frame, with the exact raw value expected on both axes.
struct RawCase {
    std::vector<KeyCode> held;
    float horizontal, vertical;
};

class RawAxes : public InputFixture, public ::testing::WithParamInterface<RawCase> {};

TEST_P(RawAxes, KeysGiveMinusOneZeroOrOne) {
    for (KeyCode k : GetParam().held) script->PressKey(k);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), GetParam().vertical);
}

// Each side of an axis counts once however many of its keys are held: LeftArrow with A gives -1,
// not -2. Opposite sides cancel, so UpArrow, W and DownArrow give 1 - 1 = 0 rather than 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, RawAxes,
    ::testing::Values(RawCase{{}, 0, 0}, RawCase{{KeyCode::D}, 1, 0}, RawCase{{KeyCode::A}, -1, 0},
                      RawCase{{KeyCode::LeftArrow}, -1, 0}, RawCase{{KeyCode::A, KeyCode::D}, 0, 0},
                      RawCase{{KeyCode::W, KeyCode::RightArrow}, 1, 1}, RawCase{{KeyCode::S}, 0, -1},
                      RawCase{{KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::W}, 0, 0},
                      RawCase{{KeyCode::LeftArrow, KeyCode::A}, -1, 0}));

using SmoothedAxes = InputFixture;

// The axis moves 3 units per second, or 0.05 per frame: 0.5 after 10 frames, 1 after 20, and the
// remaining frames show it stops there. Release falls at the same rate, 0.5 after 10 frames, and
// stops at exactly 0. The raw value drops to 0 at once.
TEST_F(SmoothedAxes, SensitivityRampsUpAndGravityBringsBack) {
    script->PressKey(KeyCode::D);
    Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
    Step(9);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    Step(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    script->ReleaseKey(KeyCode::D);
    Step(10);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    Step(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

// With snap on, pressing the opposite key first resets the value to 0 and then takes one step, so
// 1 becomes -0.05 within a single frame.
TEST_F(SmoothedAxes, SnapJumpsThroughZeroOnTheOppositeKey) {
    script->PressKey(KeyCode::D);
    Step(60);
    script->ReleaseKey(KeyCode::D);
    script->PressKey(KeyCode::A);
    Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5f);
}

TEST_F(SmoothedAxes, WithoutSnapTheValueTurnsGradually) {
    auto settings = InputSettings::Defaults();
    // Entry 0 is the Horizontal axis in the defaults, so reordering them would break this test and
    // the dead zone one.
    settings->axes[0].snap = false;
    input->SetSettings(settings);
    script->PressKey(KeyCode::D);
    Step(60);
    script->ReleaseKey(KeyCode::D);
    script->PressKey(KeyCode::A);
    Step();
    // One step down from full deflection: 1 - 0.05.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.95f, 1e-5f);
}

// The dead zone hides the value without stopping the ramp. Three frames reach 0.15, which reads as
// 0, and the fourth reads 0.2 instead of starting again at 0.05.
TEST_F(SmoothedAxes, DeadZoneReadsZero) {
    auto settings = InputSettings::Defaults();
    settings->axes[0].dead = 0.2f;
    input->SetSettings(settings);
    script->PressKey(KeyCode::D);
    Step(3);  // 0.15
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.2f, 1e-5f);
}

// Ten frames still give 10 * 0.05 = 0.5, so the ramp must use unscaled time. Otherwise menus shown
// while the game is paused would get no axis input.
TEST_F(SmoothedAxes, KeepWorkingAtTimeScaleZero) {
    Time::set_timeScale(0);
    script->PressKey(KeyCode::W);
    Step(10);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-4f);
}

// Moves within a frame add up to (10, -4), and a sensitivity of 0.1 turns that into 1.0 and -0.4.
// There is no ramp or fall-off: a frame without motion reads 0, while the position stays
// accumulated. Scrolling by 2 likewise gives 0.2, with the unscaled delta available separately.
TEST_F(SmoothedAxes, MouseAxesAreTheFrameMotionTimesSensitivity) {
    script->MoveMouse({6, -2});
    script->MoveMouse({4, -2});
    Step();
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse Y"), -0.4f, 1e-5f);
    EXPECT_EQ(Input::mousePosition(), Vector3(10, -4, 0));
    Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    script->Scroll({0, 2});
    Step();
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-5f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
}

// At sensitivity 1000 the added entry reaches its limit of 1 in one frame, while the built-in
// entry moves to about -0.05 for A. The result is 1 and not the sum, 0.95.
TEST_F(SmoothedAxes, EntriesSharingANameTakeTheLargest) {
    auto settings = InputSettings::Defaults();
    InputAxis pad;
    pad.name = "Horizontal";
    pad.positiveButton = "Keypad6";
    pad.sensitivity = 1000;
    settings->axes.push_back(pad);
    // Turns the name "Keypad6" into a key code; the entry was added by hand, so this has to happen
    // before the settings are used.
    settings->Resolve();
    input->SetSettings(settings);
    script->PressKey(KeyCode::Keypad6);
    script->PressKey(KeyCode::A);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

using Touches = InputFixture;

// The first finger down also acts as mouse button 0 and carries the mouse position, whatever its
// finger id is. An ended touch stays listed for one frame, so its last phase can be read, and then
// disappears.
TEST_F(Touches, EndingTouchReleasesThePrimaryButton) {
    script->TouchDown(3, {100, 200});
    Step();
    // Checked with ASSERT because a bad index would return a default touch and make the following
    // checks misleading.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
    script->TouchMove(3, {110, 190});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the previous position: 110 - 100 and 190 - 200.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    EXPECT_EQ(Input::mousePosition(), Vector3(110, 190, 0));

    script->TouchUp(3, {110, 190});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// The end is held back by a frame so that both phases are seen, and the primary button follows the
// same delay. A scripted mouse click differs: both its edges appear in one frame.
TEST_F(Touches, TapWithinOneFrameShowsBeganThenEnded) {
    script->TouchDown(0, {5, 5});
    script->TouchUp(0, {5, 5});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Touches, SecondFingerDoesNotDriveTheMouseAndCancelShowsOnce) {
    script->TouchDown(0, {1, 1});
    script->TouchDown(1, {50, 50});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // GetTouch takes a position in the list, not a finger id; the two merely coincide here.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::mousePosition(), Vector3(1, 1, 0));
    script->TouchCancel(1);
    Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    // Cancelling the second finger leaves the button held by the first.
    EXPECT_TRUE(Input::GetMouseButton(0));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(Touches, SingleTouchModeIgnoresFurtherFingers) {
    Input::set_multiTouchEnabled(false);
    script->TouchDown(0, {1, 1});
    script->TouchDown(1, {2, 2});
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(Touches, BadIndexGivesADefaultTouchAndAnError) {
    Debug::Clear();
    Step();
    // No finger is down, so index 0 is already out of range. The call logs an error and returns a
    // usable value instead of failing.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(Debug::ErrorCount(), 1);
}

// Without an InputSystem the queries return zero or false, and a requested cursor lock is dropped,
// so the state still reads None.
TEST(InputWithoutSystem, EverythingReadsNothing) {
    Runtime rt;
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::touchCount(), 0);
    Cursor::set_lockState(CursorLockMode::Locked);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

TEST_F(Keys, CursorStateIsKeptForTheBackEnd) {
    Cursor::set_lockState(CursorLockMode::Locked);
    Cursor::set_visible(false);
    // The static Cursor calls store their state in the input system, where a back end can pick it
    // up.
    EXPECT_EQ(input->cursorLockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());
}

TEST(InputSettingsFile, AuthoredAxesLoadCleanAndMatchTheBuiltInOnes) {
    std::string error;
    auto file = InputSettings::LoadFile(std::string(HH_SOURCE_DIR) + "/assets/settings/input.json", &error);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_TRUE(error.empty()) << error;
    auto defaults = InputSettings::Defaults();
    // The built-in axes come first; the game's own buttons follow them.
    ASSERT_GE(file->axes.size(), defaults->axes.size());
    // Compared by position, so the settings file must keep the built-in axes in the same order,
    // including entries that share a name.
    for (size_t i = 0; i < defaults->axes.size(); ++i) {
        const InputAxis &a = file->axes[i], &b = defaults->axes[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.positive, b.positive) << a.name;
        EXPECT_EQ(a.negative, b.negative) << a.name;
        EXPECT_EQ(a.altPositive, b.altPositive) << a.name;
        EXPECT_EQ(a.altNegative, b.altNegative) << a.name;
        EXPECT_EQ(a.kind, b.kind) << a.name;
        EXPECT_EQ(a.sensitivity, b.sensitivity) << a.name;
        EXPECT_EQ(a.gravity, b.gravity) << a.name;
        EXPECT_EQ(a.snap, b.snap) << a.name;
    }
}

// Problems are returned as messages, and the axis stays in the list with no key bound.
TEST(InputSettingsFile, UnknownKeysAreNamedAndActAsNoKey) {
    InputSettings s;
    InputAxis a;
    a.name = "Lean";
    a.positiveButton = "Shift";
    a.type = "Joystick";
    s.axes.push_back(a);
    auto problems = s.Resolve();
    // The key name and the type are both unknown. The key message comes first and quotes both the
    // axis and the key, so the faulty entry can be found.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("'Lean'"), std::string::npos);
    EXPECT_NE(problems[0].find("'Shift'"), std::string::npos);
    EXPECT_EQ(s.axes[0].positive, KeyCode::None);
    std::string error;
    // A missing file gives null together with a message.
    EXPECT_EQ(InputSettings::LoadFile("/nonexistent/input.json", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(KeyCodes, NamesRoundTrip) {
    for (KeyCode k : {KeyCode::A, KeyCode::Alpha0, KeyCode::LeftShift, KeyCode::Mouse2, KeyCode::F12, KeyCode::BackQuote}) {
        // Left unset until the lookup succeeds; ASSERT ends the test before an unset value could
        // be read.
        KeyCode back;
        ASSERT_TRUE(KeyCodeFromName(KeyCodeName(k), back));
        EXPECT_EQ(back, k);
    }
    KeyCode none;
    EXPECT_FALSE(KeyCodeFromName("left shift", none));
    // Pins the numeric values, so inserting or reordering enumerators cannot shift them unnoticed.
    EXPECT_EQ(static_cast<int>(KeyCode::Space), 32);
    EXPECT_EQ(static_cast<int>(KeyCode::Mouse0), 323);
}
