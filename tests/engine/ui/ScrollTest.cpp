/*
 * Drives ScrollRect and Scrollbar with scripted pointers and direct setters, then checks where the
 * content, the handle and the values end up. One scene puts a viewport over tall content, another
 * a bar with a handle on its own. Pointer actions take effect when a frame is stepped, so a
 * gesture is a chain of pointer call and Frame(), and a check made too early would see the state
 * before the input. Table-driven suites cover the edge limits and the clamping and snapping of the
 * bar's value.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using namespace UiTest;

namespace {

// A 200 x 200 viewport at (100, 100) over a content 600 px tall, hung from the viewport's top.
class UiScroll : public UiFixture {
protected:
    // The content hangs by its top edge, so anchoredPosition.y is 0 at the top of the scroll and
    // grows as the content moves up. The range is 600 - 200 = 400 px, so the normalised position
    // expected below is 1 - y / 400.
    void SetUp() override {
        MakeEventSystem();
        canvas = MakeCanvas();
        Image* view = MakeImage("View", canvas, 100, 100, 200, 200);
        view->gameObject()->AddComponent<RectMask2D>();
        content = Layout("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
        content->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->set_content(content);
        scroll->set_horizontal(false);
        scroll->onValueChanged().AddListener([this](Vector2 v) { changes.push_back(v); });
        Frame();
    }
    // Presses at from, moves past the drag threshold, then by the given distance.
    void DragBy(Vector2 from, Vector2 by, bool release = true) {
        pointer->Press(0, from);
        Frame();
        // These 20 px only start the drag. Expected results count from start, so by {0, 100} moves
        // the content 100 px and not 120.
        Vector2 start = from + Vector2(0, by.y >= 0 ? 20.0f : -20.0f);
        pointer->Move(0, start);
        Frame();
        pointer->Move(0, start + by);
        Frame();
        // With release false the finger stays down, and the caller has to release it.
        if (release) {
            pointer->Release(0);
            Frame();
        }
    }
    float Y() { return content->anchoredPosition().y; }

    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
};

}  // namespace

TEST_F(UiScroll, DraggingMovesTheContentAndTheNormalisedPosition) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "at the top";
    scroll->set_movementType(ScrollRect::MovementType::Clamped);
    scroll->set_inertia(false);
    DragBy({200, 150}, {0, 100});
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().y, 0.75f);
    // Sideways moves are ignored when only vertical scrolling is on.
    DragBy({200, 150}, {0, 10});
    pointer->Press(0, {200, 150});
    Frame();
    // 60 px sideways and 20 px up: the sideways part must not reach x.
    pointer->Move(0, {260, 170});
    Frame();
    pointer->Release(0);
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

namespace {
struct ClampCase {
    const char* name;
    ScrollRect::MovementType type;
    float drag;
    float y;  // where the content ends up, a second after the release
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's bytes.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

// A drag of 1000 overshoots the 400 px range by 600 and -300 leaves the top by 300, so the
// movement type alone decides where the content ends.
const ClampCase kClampCases[] = {
    {"ClampedAtTheBottom", ScrollRect::MovementType::Clamped, 1000, 400},
    {"ClampedAtTheTop", ScrollRect::MovementType::Clamped, -300, 0},
    {"ElasticSpringsBackFromTheBottom", ScrollRect::MovementType::Elastic, 1000, 400},
    {"ElasticSpringsBackFromTheTop", ScrollRect::MovementType::Elastic, -300, 0},
    {"UnrestrictedGoesAnywhere", ScrollRect::MovementType::Unrestricted, -300, -300},
};
class UiScrollLimits : public UiScroll, public ::testing::WithParamInterface<ClampCase> {};
}  // namespace

TEST_P(UiScrollLimits, KeepTheContentOverTheViewport) {
    const ClampCase& c = GetParam();
    scroll->set_movementType(c.type);
    scroll->set_inertia(false);
    DragBy({200, 150}, {0, c.drag}, false);
    float held = Y();
    // Clamped holds at the edge during the drag itself, before any release.
    if (c.type == ScrollRect::MovementType::Clamped) {
        EXPECT_FLOAT_EQ(held, c.y);
    }
    if (c.type == ScrollRect::MovementType::Elastic) {
        // Pulled past the edge with resistance: less far than the pointer went.
        float over = held - c.y;
        EXPECT_NE(over, 0);
        EXPECT_LT(std::fabs(over), std::fabs(c.drag));
        EXPECT_LT(std::fabs(over), 200) << "never more than the viewport";
    }
    pointer->Release(0);
    // The release is taken in the first frame of this second; the rest is time for the elastic
    // return.
    h.StepSeconds(1.0f);
    EXPECT_NEAR(Y(), c.y, 1.0f);
    float n = scroll->verticalNormalizedPosition();
    if (c.type != ScrollRect::MovementType::Unrestricted) {
        // y is 0 at the top, where the normalised value is 1, and 400 at the bottom, where it is
        // 0.
        EXPECT_NEAR(n, c.y == 0 ? 1.0f : 0.0f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ui, UiScrollLimits, ::testing::ValuesIn(kClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiScroll, InertiaGlidesOnAfterTheReleaseAndStops) {
    for (bool inertia : {true, false}) {
        // Back to the top, so the second pass does not start where the first one glided to.
        scroll->set_normalizedPosition({0, 1});
        scroll->set_inertia(inertia);
        pointer->Press(0, {200, 110});
        Frame();
        for (int i = 1; i <= 10; ++i) {
            // Ten even moves of 12 px build up a steady speed for the release to carry on.
            pointer->Move(0, {200, 110.0f + 12.0f * static_cast<float>(i)});
            Frame();
        }
        pointer->Release(0);
        Frame();
        float released = Y();
        h.Step(10);
        if (inertia) {
            EXPECT_GT(Y(), released + 5) << "glides on";
            EXPECT_GT(scroll->velocity().y, 0);
            h.StepSeconds(5);
            EXPECT_EQ(scroll->velocity(), Vector2::zero) << "and comes to rest";
        } else {
            EXPECT_FLOAT_EQ(Y(), released);
        }
    }
}

TEST_F(UiScroll, GlidesAndSpringsBackAtTimeScaleZero) {
    // Pulling down from the top takes the content past its edge. Scaled time stands still, so it
    // can only come back on unscaled time. The scale is static state and is put back to 1 for
    // later tests.
    Time::set_timeScale(0);
    DragBy({200, 150}, {0, -100}, true);
    h.StepSeconds(1.0f);
    Time::set_timeScale(1);
    EXPECT_NEAR(Y(), 0, 1.0f);
}

TEST_F(UiScroll, NormalisedPositionMovesTheContent) {
    // (1 - 0.5) * 400 = 200. No frame is stepped, so the setter has to move the content at once.
    scroll->set_verticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 200);
    scroll->set_verticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 400);
    scroll->set_normalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(Y(), 0);
    // Y() reads the fixture's own content pointer, so it still shows whether the detached content
    // moved.
    scroll->set_content(nullptr);
    scroll->set_verticalNormalizedPosition(0.5f);  // nothing to move: no crash
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(UiScroll, ContentSmallerThanTheViewportStaysAtItsPivot) {
    content->set_sizeDelta({0, 100});
    scroll->set_movementType(ScrollRect::MovementType::Clamped);
    scroll->set_inertia(false);
    DragBy({200, 250}, {0, 50});
    EXPECT_FLOAT_EQ(Y(), 0);
    DragBy({200, 250}, {0, -50});
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(UiScroll, AButtonInsideStillClicksAndADragDoesNotClickIt) {
    int clicks = 0;
    // Coordinates start at the content's bottom-left, so 550 plus a height of 50 reaches its top.
    // On screen the row covers 250 to 300, and both gestures below start inside it at 270.
    Image* img = MakeImage("Row", content, 0, 550, 200, 50);  // at the viewport's top
    img->gameObject()->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    Click(0, {150, 270});
    EXPECT_EQ(clicks, 1);
    DragBy({150, 270}, {0, 30});
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Y(), 0);
}

TEST_F(UiScroll, ScrollbarFollowsAndDrivesTheScroll) {
    Image* track = MakeImage("Bar", canvas, 320, 100, 20, 200);
    RectTransform* area = Layout("Area", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* handle = Layout("Handle", area, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle->gameObject()->AddComponent<Image>();
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->set_handleRect(handle);
    // This gives the bar the sense of verticalNormalizedPosition: 1 is the top.
    bar->set_direction(Scrollbar::Direction::BottomToTop);
    scroll->set_verticalScrollbar(bar);
    Frame();
    EXPECT_NEAR(bar->size(), 200.0f / 600.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    scroll->set_verticalNormalizedPosition(0.25f);
    Frame();
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    // Moves the content with no frame in between, while the bar is read only after a frame when
    // the scroll leads.
    bar->set_value(0.5f);
    EXPECT_FLOAT_EQ(Y(), 200);
    // Once unhooked it drives nothing.
    scroll->set_verticalScrollbar(nullptr);
    bar->set_value(0);
    EXPECT_FLOAT_EQ(Y(), 200);
}

// ---- Scrollbar on its own ----

namespace {
struct BarCase {
    const char* name;
    int steps;
    float set, value;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

// Five steps allow 0, 0.25, 0.5, 0.75 and 1: 0.3 * 4 = 1.2 rounds to 1 and gives 0.25, 0.4 * 4 =
// 1.6 rounds to 2 and gives 0.5. Zero or one step leaves the value unsnapped.
const BarCase kBarCases[] = {
    {"Plain", 0, 0.3f, 0.3f},           {"AboveOne", 0, 1.5f, 1.0f},    {"BelowZero", 0, -1, 0},
    {"FiveStepsDown", 5, 0.3f, 0.25f},  {"FiveStepsUp", 5, 0.4f, 0.5f}, {"TwoSteps", 2, 0.6f, 1.0f},
    {"OneStepIsNoSnap", 1, 0.6f, 0.6f},
};
class UiBarValue : public UiFixture, public ::testing::WithParamInterface<BarCase> {};
}  // namespace

TEST_P(UiBarValue, IsClampedAndSnapped) {
    auto* bar = GameObject::Create("Bar")->AddComponent<Scrollbar>();
    bar->set_numberOfSteps(GetParam().steps);
    bar->set_value(GetParam().set);
    EXPECT_FLOAT_EQ(bar->value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiBarValue, ::testing::ValuesIn(kBarCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// A 200 px track at (100, 100) with a handle a quarter of it; the handle is padded by sizeDelta.
class UiBarRig : public UiFixture {
protected:
    void SetUp() override {
        MakeEventSystem();
        Canvas* canvas = MakeCanvas();
        Image* track = MakeImage("Track", canvas, 100, 100, 200, 20);
        handle = Layout("Handle", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        handle->gameObject()->AddComponent<Image>();
        bar = track->gameObject()->AddComponent<Scrollbar>();
        bar->set_handleRect(handle);
        bar->set_size(0.25f);
    }
    // The 50 px handle travels 150 px of the track, so without a drag offset its centre is 125 +
    // 150 * value.
    float Centre() { return ScreenRect(handle).center().x; }
    RectTransform* handle = nullptr;
    Scrollbar* bar = nullptr;
};
}  // namespace

TEST_F(UiBarRig, HandleShowsTheValueAndSize) {
    bar->set_value(0.5f);
    // The handle starts at value * (1 - size) = 0.5 * 0.75 = 0.375 and ends 0.25 further on.
    EXPECT_EQ(handle->anchorMin().x, 0.375f);
    EXPECT_EQ(handle->anchorMax().x, 0.625f);
    bar->set_direction(Scrollbar::Direction::RightToLeft);
    bar->set_value(0);
    EXPECT_FLOAT_EQ(ScreenRect(handle).xMax(), 300);
    bar->set_size(2);
    EXPECT_EQ(bar->size(), 1.0f);
}

TEST_F(UiBarRig, DraggingTheHandleKeepsItUnderThePointer) {
    for (float pad : {0.0f, 20.0f}) {
        // Padding widens the handle but leaves its anchors alone, so the travel stays 150 px and
        // both passes expect the same numbers.
        handle->set_sizeDelta({pad, 0});
        bar->set_value(0.5f);
        ASSERT_FLOAT_EQ(Centre(), 200);
        // Grabbed 3 px right of the centre. That offset holds for the drag, so a pointer at 254
        // puts the centre at 251, and 1 px of movement is 1 / 150 of the value.
        pointer->MouseDown({203, 110});
        Frame();
        pointer->MouseMove({204, 110});
        Frame();
        EXPECT_NEAR(bar->value(), 0.5f + 1.0f / 150, 1e-4f) << "padding " << pad;
        pointer->MouseMove({254, 110});
        Frame();
        EXPECT_NEAR(Centre(), 251, 1e-3f) << "padding " << pad;
        pointer->MouseMove({900, 110});
        Frame();
        EXPECT_FLOAT_EQ(bar->value(), 1);
        pointer->MouseUp();
        Frame();
    }
}
