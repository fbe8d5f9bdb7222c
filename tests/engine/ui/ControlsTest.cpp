/*
 * Drives the UI controls through simulated pointer input and direct setter calls, then checks
 * their values, visuals and callbacks. UiControls gives each test an event system and a canvas,
 * and the slider, dropdown and input rigs extend its SetUp with a laid-out control and listeners
 * that log into vectors. A test moves or clicks the pointer at screen coordinates, runs a frame
 * where the result needs one, and compares the log with the exact calls expected. Positions are in
 * pixels with the origin at the bottom left, so the expected values follow from the rectangles
 * built in SetUp.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace UiTest;

namespace UiTest {
// Counts the calls an authored button binding makes.
class ClickCounter : public Behaviour {
public:
    int hits = 0;
    int last = 0;
    void Hit() { ++hits; }
    // Stores the argument instead of summing it, so a test can see which value the binding passed.
    void Add(int n) { last = n; }
};
}  // namespace UiTest
// The operation names given here are the ones a scene's onClick entry refers to by its method key.
// A name that is not registered, such as Nope in a later test, makes the scene load throw.
ENGINE_REGISTER(UiTest::ClickCounter, "Tests.ClickCounter")
    .Base("Engine.Behaviour")
    .Op("Hit", &UiTest::ClickCounter::Hit)
    .Op("Add", &UiTest::ClickCounter::Add);

namespace {

class UiControls : public UiFixture {
protected:
    void SetUp() override {
        MakeEventSystem();
        canvas = MakeCanvas();
    }
    // The image is both the area that takes the click and the graphic that is tinted. The listener
    // keeps a copy of the pointer, so the counter has to outlive the clicks; pass null to add no
    // listener.
    Button* MakeButton(const std::string& name, Component* parent, float x, float y, float w, float hgt, int* clicks) {
        Image* img = MakeImage(name, parent, x, y, w, hgt);
        auto* b = img->gameObject()->AddComponent<Button>();
        b->set_targetGraphic(img);
        if (clicks) b->onClick().AddListener([clicks] { ++*clicks; });
        return b;
    }
    Canvas* canvas = nullptr;
};

}  // namespace

// ---- Button ----

TEST_F(UiControls, ButtonClicksWhileItAndItsGroupsAreInteractable) {
    RectTransform* outer = Box("Outer", canvas, 0, 0, 400, 400);
    RectTransform* inner = Box("Inner", outer, 0, 0, 400, 400);
    int clicks = 0;
    Button* button = MakeButton("Button", inner, 0, 0, 100, 100, &clicks);
    MouseClick({50, 50});
    EXPECT_EQ(clicks, 1);

    button->set_interactable(false);
    MouseClick({50, 50});
    EXPECT_EQ(clicks, 1);
    // Switched back on so that the refusals that follow can come only from the groups.
    button->set_interactable(true);

    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    outerGroup->set_interactable(false);
    MouseClick({50, 50});
    EXPECT_EQ(clicks, 1) << "a group above switches it off";
    EXPECT_FALSE(button->IsInteractable());

    // Added with its default settings, which leave it interactable. The outer group still blocks
    // the button, because the groups up the hierarchy have to agree.
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    MouseClick({50, 50});
    EXPECT_EQ(clicks, 1) << "an interactable group below does not undo it";
    innerGroup->set_ignoreParentGroups(true);
    MouseClick({50, 50});
    EXPECT_EQ(clicks, 2) << "unless it ignores its parents";
    // Puts the inner group back under its parent's rule; otherwise the next click would pass even
    // if the disabled outer group still counted.
    innerGroup->set_ignoreParentGroups(false);
    outerGroup->set_enabled(false);
    MouseClick({50, 50});
    EXPECT_EQ(clicks, 3) << "a disabled group does not count";

    // This disables the component itself, a different switch from the interactable flag tried
    // earlier, and it stops clicks too.
    button->set_enabled(false);
    MouseClick({50, 50});
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiControls, ButtonTintFollowsItsState) {
    int clicks = 0;
    Button* button = MakeButton("Button", canvas, 0, 0, 100, 100, &clicks);
    Image* img = button->GetComponent<Image>();
    // The five colours all differ, so the tint read from the image tells which state was applied.
    // They are compared exactly after a single frame, so a fade still under way would fail the
    // checks.
    ColorBlock colors;
    colors.normalColor = Color(1, 1, 1, 1);
    colors.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1);
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    colors.selectedColor = Color(0.8f, 0.8f, 0.8f, 1);
    colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
    button->set_colors(colors);
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
    EXPECT_EQ(img->tint(), colors.normalColor);
    pointer->MouseMove({50, 50});
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    EXPECT_EQ(img->tint(), colors.highlightedColor);
    pointer->MouseDown();
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(img->tint(), colors.pressedColor);
    // The pointer is still over the button after the release, yet the state is Selected: the
    // selection made by the press takes precedence over highlighting.
    pointer->MouseUp();
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), button->gameObject());
    // A group switched off greys it out by the next frame's end.
    canvas->gameObject()->AddComponent<CanvasGroup>()->set_interactable(false);
    Frame();
    EXPECT_EQ(img->tint(), colors.disabledColor);
    // Pressing elsewhere deselects it.
    canvas->GetComponent<CanvasGroup>()->set_interactable(true);
    // Covers 300 to 350 on both axes, well clear of the button. The pointer therefore ends up off
    // the button as well, and the tint goes back to normal rather than to highlighted.
    MakeImage("Elsewhere", canvas, 300, 300, 50, 50);
    MouseClick({310, 310});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(img->tint(), colors.normalColor);
}

TEST_F(UiControls, AuthoredButtonFromASceneCallsItsBinding) {
    // Empties the log first, so the error count checked after the load belongs to this scene.
    Debug::Clear();
    // The two bindings cover both ways to name a target: the first gives the component type, the
    // second leaves it out and has the method found on the target object. The second also carries
    // an argument, 7, that must reach Add as an int.
    h.LoadSceneJson(R"({ "name": "Ui", "objects": [
        { "id": "canvas", "name": "Canvas", "components": [ { "type": "Engine.Canvas", "sortingOrder": 3 } ] },
        { "id": "counter", "name": "Counter", "components": [ { "type": "Tests.ClickCounter" } ] },
        { "id": "button", "name": "Play", "parent": "canvas", "components": [
            { "type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "anchoredPosition": [100, 100], "sizeDelta": [200, 80] },
            { "type": "Engine.Image", "color": [0.2, 0.4, 0.8, 1], "imageType": 1 },
            { "type": "Engine.Button", "targetGraphic": "#button",
              "onClick": [ { "target": "#counter", "component": "Tests.ClickCounter", "method": "Hit" },
                           { "target": "#counter", "method": "Add", "arg": 7 } ] } ] } ] })");
    EXPECT_EQ(Debug::ErrorCount(), 0);
    events = nullptr;  // went with the old scene
    MakeEventSystem();
    auto* counter = h.runtime().FindObjectOfType<ClickCounter>();
    ASSERT_NE(counter, nullptr);
    auto* play = GameObject::Find("Play");
    ASSERT_NE(play, nullptr);
    // With anchors and pivot at the bottom left, the anchored position is the lower left corner,
    // so the button spans 100 to 300 across and 100 to 180 up. The click at (150, 120) is inside
    // it and the one at (50, 50) is outside.
    EXPECT_EQ(ScreenRect(play->GetComponent<RectTransform>()), Rect(100, 100, 200, 80));
    EXPECT_EQ(play->GetComponent<Image>()->type(), Image::Type::Sliced) << "an image's kind is authored as imageType";
    MouseClick({150, 120});
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(counter->last, 7);
    MouseClick({50, 50});
    EXPECT_EQ(counter->hits, 1);
}

// A misspelt method name fails when the scene is loaded, not later when the button is clicked.
TEST_F(UiControls, AuthoredBindingToAnUnknownOperationIsALoadError) {
    EXPECT_ANY_THROW(h.LoadSceneJson(R"({ "name": "Bad", "objects": [
        { "id": "counter", "name": "Counter", "components": [ { "type": "Tests.ClickCounter" } ] },
        { "id": "b", "name": "B", "components": [ { "type": "Engine.Button",
            "onClick": [ { "target": "#counter", "component": "Tests.ClickCounter", "method": "Nope" } ] } ] } ] })"));
}

// ---- Toggle ----

namespace {
struct ToggleRig {
    Toggle* toggle;
    Image* mark;
    std::vector<bool> changes;
};
}  // namespace

TEST_F(UiControls, ToggleFlipsOnClickAndShowsItsMark) {
    Image* bg = MakeImage("Toggle", canvas, 0, 0, 100, 100);
    Image* mark = MakeImage("Mark", bg, 10, 10, 80, 80);
    // The mark lies over the middle of the toggle, right where the test clicks. Taking it out of
    // raycasts lets the click land on the background that carries the toggle.
    mark->set_raycastTarget(false);
    auto* toggle = bg->gameObject()->AddComponent<Toggle>();
    toggle->set_graphic(mark);
    std::vector<bool> changes;
    toggle->onValueChanged().AddListener([&](bool v) { changes.push_back(v); });
    // A new toggle starts on, so the first click reports false and the second true. The mark is
    // hidden through its tint's alpha.
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(mark->tint().a, 1.0f);
    MouseClick({50, 50});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(mark->tint().a, 0.0f);
    MouseClick({50, 50});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    // The silent setter still updates the mark; it only skips the listeners.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(mark->tint().a, 0.0f);
    toggle->set_isOn(false);  // no change, no call
    EXPECT_EQ(changes.size(), 2u);
    toggle->set_interactable(false);
    MouseClick({50, 50});
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UiControls, ToggleGroupKeepsOneOn) {
    auto* group = Box("Group", canvas, 0, 0, 300, 100)->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> calls;
    for (int i = 0; i < 3; ++i) {
        Image* img = MakeImage("T" + std::to_string(i), group, 100.0f * i, 0, 100, 100);
        auto* t = img->gameObject()->AddComponent<Toggle>();
        // The state is set before the toggle joins, so the group never sees two toggles on while
        // it is being filled. The listener comes last, which keeps these setup changes out of the
        // log.
        t->set_isOn(i == 0);
        t->set_group(group);
        t->onValueChanged().AddListener(
            [&calls, i](bool v) { calls.push_back(std::to_string(i) + (v ? "on" : "off")); });
        toggles.push_back(t);
    }
    Frame();  // the group's Start checks its state
    // The toggles are 100 px wide and side by side, so x = 150 falls on the second one.
    MouseClick({150, 50});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    // The order matters here: the toggle that gives way reports off before the newly chosen one
    // reports on.
    EXPECT_EQ(calls, (std::vector<std::string>{"0off", "1on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));

    // The one that is on stays on when clicked.
    calls.clear();
    MouseClick({150, 50});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(group->AnyTogglesOn());

    // With switching off allowed, the same click that was just refused now leaves the group with
    // none on.
    group->set_allowSwitchOff(true);
    MouseClick({150, 50});
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    // Switching everything off works even where it is not allowed.
    group->set_allowSwitchOff(false);
    toggles[2]->set_isOn(true);
    group->SetAllTogglesOff(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff());

    // A toggle that leaves the group is on its own again.
    toggles[0]->set_isOn(true);
    // While still a member, turning toggle 2 on would have turned toggle 0 off. Once it has left,
    // both can be on.
    toggles[2]->set_group(nullptr);
    toggles[2]->set_isOn(true);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
}

TEST_F(UiControls, ToggleGroupStartMakesTheStateValid) {
    struct Case {
        std::vector<bool> on;
        bool allowSwitchOff;
        std::vector<bool> after;
    };
    // The first toggle that is on wins and later ones are switched off, even where switching off
    // is allowed. If none is on, the first toggle is turned on, unless the group allows an empty
    // state.
    const Case cases[] = {
        {{true, true, false}, false, {true, false, false}},
        {{false, false, false}, false, {true, false, false}},
        {{false, false, false}, true, {false, false, false}},
        {{false, true, true}, true, {false, true, false}},
    };
    int n = 0;
    for (const Case& c : cases) {
        auto* groupGo = GameObject::Create("Group" + std::to_string(n++));
        auto* group = groupGo->AddComponent<ToggleGroup>();
        group->set_allowSwitchOff(c.allowSwitchOff);
        // States written while the group is off are not checked: as if authored.
        group->set_enabled(false);
        std::vector<Toggle*> toggles;
        for (bool on : c.on) {
            auto* go = GameObject::Create("T");
            go->transform()->SetParent(groupGo->transform(), false);
            auto* t = go->AddComponent<Toggle>();
            // New toggles start on, so this one is turned off before it joins; the state under
            // test is written once it is a member.
            t->SetIsOnWithoutNotify(false);
            t->set_group(group);
            t->SetIsOnWithoutNotify(on);
            toggles.push_back(t);
        }
        // Enabling the group and running a frame lets its Start correct the states just written.
        group->set_enabled(true);
        Frame();
        std::vector<bool> after;
        for (auto* t : toggles) after.push_back(t->isOn());
        // The counter was raised when the group was named, so the object Group0 is reported as
        // case 1.
        EXPECT_EQ(after, c.after) << "case " << n;
    }
}

// ---- Slider ----

namespace {
// The set field is what gets written; value and normalized are what must be read back afterwards.
struct SliderCase {
    const char* name;
    float min, max;
    bool whole;
    float set;
    float value;
    float normalized;
};
// Found by GoogleTest through the argument's namespace, so a failure prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

// The share is (value - min) / (max - min), which also holds for reversed limits: 2.5 between 10
// and 0 gives -7.5 / -10 = 0.75. There 20 is clamped to 10, the minimum end, so its share is 0. An
// empty range would divide by zero and is expected to give 0.
const SliderCase kSliderCases[] = {
    {"InRange", 0, 10, false, 2.5f, 2.5f, 0.25f},
    {"AboveMax", 0, 10, false, 15, 10, 1},
    {"BelowMin", 0, 10, false, -3, 0, 0},
    {"WholeRoundsUp", 0, 10, true, 3.6f, 4, 0.4f},
    {"WholeRoundsDown", 0, 10, true, 3.4f, 3, 0.3f},
    {"WholeClampsFirst", 0, 10, true, 12.7f, 10, 1},
    {"NegativeRange", -5, 5, false, 0, 0, 0.5f},
    {"ReversedLimits", 10, 0, false, 2.5f, 2.5f, 0.75f},
    {"ReversedLimitsClamp", 10, 0, false, 20, 10, 0},
    {"EmptyRange", 3, 3, false, 7, 3, 0},
};
class UiSliderValue : public UiControls, public ::testing::WithParamInterface<SliderCase> {};
}  // namespace

TEST_P(UiSliderValue, IsClampedAndRounded) {
    const SliderCase& c = GetParam();
    auto* slider = Box("Slider", canvas, 0, 0, 100, 20)->gameObject()->AddComponent<Slider>();
    // The limits and rounding are set before the value. Under the default range of 0 to 1, a value
    // of 2.5 would be cut to 1 before the wider range arrived.
    slider->set_minValue(c.min);
    slider->set_maxValue(c.max);
    slider->set_wholeNumbers(c.whole);
    slider->set_value(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
    EXPECT_NEAR(slider->normalizedValue(), c.normalized, 1e-5f);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Ui, UiSliderValue, ::testing::ValuesIn(kSliderCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
class UiSliderRig : public UiControls {
protected:
    void SetUp() override {
        UiControls::SetUp();
        // A 200 x 20 track at (100, 100) with a fill and a 20 px wide handle.
        Image* track = MakeImage("Slider", canvas, 100, 100, 200, 20);
        // The fill and the handle area are stretched over the whole track, so an anchor fraction
        // equals a share of its 200 px. The handle has no width from its anchors and takes its 20
        // px from the size alone, which puts its centre at 100 + 200 * share.
        fill = Layout("Fill", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        RectTransform* area = Layout("HandleArea", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        handle = Layout("Handle", area, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
        handle->gameObject()->AddComponent<Image>();
        slider = track->gameObject()->AddComponent<Slider>();
        slider->set_targetGraphic(track);
        slider->set_fillRect(fill);
        slider->set_handleRect(handle);
        // Added after the wiring, so the log starts empty and holds only what the tests cause.
        slider->onValueChanged().AddListener([this](float v) { changes.push_back(v); });
    }
    float HandleCentre() { return ScreenRect(handle).center().x; }
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    Slider* slider = nullptr;
    std::vector<float> changes;
};
}  // namespace

TEST_F(UiSliderRig, FillAndHandleFollowTheValue) {
    slider->set_value(0.25f);
    EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1));
    EXPECT_FLOAT_EQ(ScreenRect(fill).width, 50);
    EXPECT_FLOAT_EQ(HandleCentre(), 150);
    // Reversing the direction keeps the value at 0.25 but measures it from the right: the fill now
    // starts at 0.75 and the handle's centre is at 100 + 0.75 * 200 = 250. It causes no value
    // callback, as the log checked further down shows.
    slider->set_direction(Slider::Direction::RightToLeft);
    EXPECT_EQ(fill->anchorMin(), Vector2(0.75f, 0));
    EXPECT_FLOAT_EQ(HandleCentre(), 250);
    // A filled image shows the share as its fill amount.
    auto* img = fill->gameObject()->AddComponent<Image>();
    img->set_type(Image::Type::Filled);
    slider->set_value(0.6f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.6f);
    // The anchors go back to the full track, because the fill amount now shows the share.
    // Shrinking the rectangle as well would apply it twice.
    EXPECT_EQ(fill->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.6f}));
    // The silent write stores 0.1, so the normal setter that follows finds nothing to change.
    slider->SetValueWithoutNotify(0.1f);
    slider->set_value(0.1f);
    EXPECT_EQ(changes.size(), 2u) << "no call without a change";
}

TEST_F(UiSliderRig, PointerSetsTheValueAtOnceAndDragsIt) {
    // The value follows from the track: (150 - 100) / 200 = 0.25, and 4 px further on it is 0.27.
    // Positions beyond either end of the track are clamped to 1 and 0.
    pointer->MouseDown({150, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "a press on the track jumps there, no threshold";
    pointer->MouseMove({154, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.27f) << "follows the pointer without a drag threshold";
    pointer->MouseMove({500, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    pointer->MouseMove({0, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    pointer->MouseUp();
    Frame();

    // Pressing on the handle keeps the offset from its centre.
    slider->set_value(0.5f);
    // At 0.5 the handle's centre is at 200 and the press is 5 px right of it. That offset is
    // subtracted while dragging, so 255 counts as 250, which is 0.75. Without it the press alone
    // would move the value to 0.525.
    pointer->MouseDown({205, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    pointer->MouseMove({255, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    pointer->MouseUp();
    Frame();

    // Whole numbers snap while dragging.
    slider->set_maxValue(4);
    slider->set_wholeNumbers(true);
    // The press lands to the right of the handle, so no grab offset enters the sum.
    pointer->MouseDown({164, 110});  // 0.32 of the way: 1.28
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    pointer->MouseUp();
    Frame();

    slider->set_interactable(false);
    // If it were accepted, this press would give 0.95 * 4 = 3.8, rounded to 4.
    pointer->MouseDown({290, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(UiSliderRig, RaisingTheMinimumRaisesTheValue) {
    slider->set_value(0.2f);
    // Drops the call made by the setup value, leaving only the one caused by moving the limit.
    changes.clear();
    slider->set_minValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f}));
    // The share is now taken of the range 0.5 to 1, so half of it is 0.5 + 0.5 * 0.5 = 0.75.
    slider->set_normalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

// ---- Dropdown ----

namespace {
class UiDropdownRig : public UiControls {
protected:
    void SetUp() override {
        UiControls::SetUp();
        Image* box = MakeImage("Dropdown", canvas, 100, 400, 200, 40);
        caption = Box("Caption", box, 0, 0, 200, 40)->gameObject()->AddComponent<Text>();
        caption->set_raycastTarget(false);
        // The template: an inactive list below the box holding one toggle item with a label.
        RectTransform* templ = Layout("Template", box, {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 150});
        templ->gameObject()->AddComponent<Image>();
        RectTransform* content = Layout("Content", templ, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50});
        RectTransform* item = Layout("Item", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50});
        item->gameObject()->AddComponent<Image>();
        item->gameObject()->AddComponent<Toggle>();
        itemLabel =
            Layout("Label", item, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject()->AddComponent<Text>();
        itemLabel->set_raycastTarget(false);
        // Deactivated before the dropdown is added, so the template itself is not on screen or in
        // the way of clicks.
        templ->gameObject()->SetActive(false);

        dropdown = box->gameObject()->AddComponent<Dropdown>();
        dropdown->set_templateRect(templ);
        dropdown->set_captionText(caption);
        dropdown->set_itemText(itemLabel);
        dropdown->AddOptions(std::vector<std::string>{"Easy", "Normal", "Hard"});
        dropdown->onValueChanged().AddListener([this](int v) { changes.push_back(v); });
        Frame();
    }
    // Reads the labels from the open list, not from the options. It returns an empty vector while
    // there is no list object.
    std::vector<std::string> ItemLabels() const {
        std::vector<std::string> out;
        if (!dropdown->listObject()) return out;
        for (Text* t : dropdown->listObject()->GetComponentsInChildren<Text>(false)) out.push_back(t->text());
        return out;
    }
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    Text* itemLabel = nullptr;
    std::vector<int> changes;
};
}  // namespace

TEST_F(UiDropdownRig, ValueIsClampedToTheOptionsAndShownInTheCaption) {
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "Easy");
    dropdown->set_value(2);
    EXPECT_EQ(caption->text(), "Hard");
    // Clamped to the last index, 2, which is already the value, so no call is made. That is why
    // the log holds just 2 and 0.
    dropdown->set_value(9);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->set_value(-4);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "Normal");
    EXPECT_EQ(changes.size(), 2u);

    // The value drops from 1 to 0 without a callback, and the caption is emptied as there is no
    // option left to show.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
    dropdown->set_value(3);  // no options: nothing
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiDropdownRig, FewerOptionsKeepTheValueAmongThem) {
    dropdown->set_value(2);
    // The value 2 no longer exists in a list of one, so it is pulled back to 0 and the caption
    // follows.
    dropdown->set_options({{"Only", nullptr}});
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "Only");
}

TEST_F(UiDropdownRig, AClickOpensTheListAndChoosingAnItemClosesIt) {
    MouseClick({150, 420});
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(ItemLabels(), (std::vector<std::string>{"Easy", "Normal", "Hard"}));
    // Items stack downwards from the box's bottom edge, 50 px each.
    auto items = dropdown->listObject()->GetComponentsInChildren<Toggle>(false);
    ASSERT_EQ(items.size(), 3u);
    // The item for the current value, 0, is shown as on.
    EXPECT_TRUE(items[0]->isOn());
    EXPECT_FALSE(items[2]->isOn());
    // The third item's top edge is two items below the box, at 400 - 2 * 50 = 300, so it spans 250
    // to 300 and the click at y = 275 hits its middle.
    EXPECT_EQ(ScreenRect(items[2]->GetComponent<RectTransform>()), Rect(100, 250, 200, 50));

    MouseClick({150, 275});  // "Hard"
    Frame();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Hard");
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
    // A blocker left behind would go on swallowing clicks meant for the rest of the screen.
    EXPECT_EQ(GameObject::Find("Blocker"), nullptr);
}

TEST_F(UiDropdownRig, TheBlockerClosesTheListWithoutAChoice) {
    // Something else on the screen: the open list's blocker covers it.
    int clicks = 0;
    MakeButton("Other", canvas, 500, 100, 100, 100, &clicks);
    MouseClick({150, 420});
    ASSERT_TRUE(dropdown->IsExpanded());
    // This click is over the other button but is used up by the blocker: it closes the list and
    // goes no further. The same click made again then reaches the button.
    MouseClick({550, 150});
    Frame();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(changes.empty());
    MouseClick({550, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDropdownRig, WithoutATemplateItDoesNotOpen) {
    dropdown->set_templateRect(nullptr);
    Debug::Clear();
    MouseClick({150, 420});
    EXPECT_FALSE(dropdown->IsExpanded());
    // A missing template is reported as exactly one logged error; the click does not throw.
    EXPECT_EQ(Debug::ErrorCount(), 1);
    Debug::Clear();
    dropdown->set_interactable(false);
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
}

// ---- Input field ----

namespace {
class UiInputRig : public UiControls {
protected:
    void SetUp() override {
        UiControls::SetUp();
        Image* box = MakeImage("Input", canvas, 100, 100, 300, 40);
        label = Box("Text", box, 0, 0, 300, 40)->gameObject()->AddComponent<Text>();
        placeholder = Box("Placeholder", box, 0, 0, 300, 40)->gameObject()->AddComponent<Text>();
        placeholder->set_text("Your name");
        field = box->gameObject()->AddComponent<InputField>();
        field->set_textComponent(label);
        field->set_placeholder(placeholder);
        // Changes and finished edits are logged separately, so a test can tell typing from the end
        // of an edit. The tests type by calling AppendText on the field.
        field->onValueChanged().AddListener([this](std::string s) { changes.push_back(s); });
        field->onEndEdit().AddListener([this](std::string s) { ends.push_back(s); });
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ends;
};
}  // namespace

TEST_F(UiInputRig, TypingFillsTheLabelUpToTheLimit) {
    EXPECT_TRUE(placeholder->enabled());
    field->set_characterLimit(5);
    EXPECT_TRUE(field->AppendText("Al"));
    EXPECT_EQ(label->text(), "Al");
    EXPECT_FALSE(placeholder->enabled());
    // Appending takes as much as fits: Al plus ice! would be six letters, so the last is dropped,
    // and the result is true because something was added. Once the field is full, an append
    // returns false and makes no callback.
    EXPECT_TRUE(field->AppendText("ice!"));
    EXPECT_EQ(field->text(), "Alice") << "cut at the limit";
    EXPECT_FALSE(field->AppendText("x"));
    EXPECT_EQ(changes, (std::vector<std::string>{"Al", "Alice"}));

    // The limit counts letters, not bytes.
    field->set_text("");
    EXPECT_TRUE(placeholder->enabled());
    // These letters take two bytes each in UTF-8, so the five that are kept occupy ten bytes. A
    // limit counted in bytes would have cut in the middle of the third letter.
    EXPECT_TRUE(field->AppendText("Борис Годунов"));
    EXPECT_EQ(field->text(), "Борис");
    // A lower limit cuts the text there is.
    field->set_characterLimit(2);
    EXPECT_EQ(field->text(), "Бо");
    // A negative limit is stored as 0, which means no limit: nine more characters are added to the
    // two there, well past the old limits.
    field->set_characterLimit(-1);
    EXPECT_EQ(field->characterLimit(), 0);
    EXPECT_TRUE(field->AppendText("рис, царь"));
    EXPECT_EQ(field->text(), "Борис, царь");
    field->SetTextWithoutNotify("quiet");
    // The last logged change is still the typed text, while the label already shows the silent
    // one.
    EXPECT_EQ(changes.back(), "Борис, царь");
    EXPECT_EQ(label->text(), "quiet");
}

TEST_F(UiInputRig, ReadOnlyOrNotInteractableRefusesTyping) {
    field->set_readOnly(true);
    EXPECT_FALSE(field->AppendText("a"));
    // Each obstacle is lifted before the next is set, so every refusal has a single cause. The
    // last one, an inactive object, stays in place.
    field->set_readOnly(false);
    field->set_interactable(false);
    EXPECT_FALSE(field->AppendText("a"));
    field->set_interactable(true);
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->AppendText("a"));
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(changes.empty());
}

TEST_F(UiInputRig, AClickFocusesAndLosingTheSelectionEndsTheEdit) {
    MakeImage("Elsewhere", canvas, 500, 500, 50, 50);
    EXPECT_FALSE(field->isFocused());
    MouseClick({150, 120});
    EXPECT_TRUE(field->isFocused());
    field->AppendText("Ann");
    // Pressing elsewhere takes the selection away from the field, and that is what ends the edit.
    MouseClick({510, 510});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
    MouseClick({150, 120});
    // Nothing was typed since the field was focused again, yet the end is reported with the
    // unchanged text: the callback marks the end of an edit, not a change.
    field->Submit();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann", "Ann"}));
    // Ending an edit that is not going on says nothing.
    field->DeactivateInputField();
    EXPECT_EQ(ends.size(), 2u);
}
