/*
 * Checks where rectangles end up on an 800x600 screen: anchors, pivots and offsets first, then the
 * scale a canvas takes from the screen, then components that size a rectangle from its content. A
 * test usually builds a canvas and a few rectangles with the fixture's helpers, changes a
 * property, and compares the screen rectangle with numbers worked out by hand. Screen coordinates
 * start at the bottom left with y going up. Some checks follow the change directly and so expect
 * an immediate answer, while others call Frame() or a forced rebuild first.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

using namespace UiTest;

namespace {

// The tolerance of a thousandth of a pixel absorbs float rounding from anchors and scales. The
// optional text tells apart several checks made in one test.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what = "") {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

struct AnchorCase {
    const char* name;
    // The order matters, because the table fills these by position: the four layout inputs are
    // followed by the anchored position and the size delta, all of them Vector2, so a swapped pair
    // would still compile.
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect screen;  // on the 800x600 root canvas
};
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

// The size is the anchor span plus the size delta, and the pivot lands on its place in the span
// plus the anchored position. StretchedWithInsets: 800 - 20 by 600 - 40 gives 780x560, centred at
// (400, 300), so its corner is (10, 20). TopRightCorner: the pivot is at (800 - 10, 600 - 20) =
// (790, 580), and taking off 100x50 leaves (690, 530). PivotAtCornerOfAnchor: the anchor is at
// (200, 450) and pivot (1, 0) is the bottom right corner, so x runs from 100 to 200.
const AnchorCase kAnchorCases[] = {
    {"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
    {"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {690, 530, 100, 50}},
    {"StretchedWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
    {"StretchedAcross", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 100}, {-100, 40}, {50, 380, 700, 40}},
    {"StretchedTopLeftPivot", {0, 0}, {1, 1}, {0, 1}, {10, -10}, {-20, -20}, {10, 10, 780, 580}},
    {"PivotAtCornerOfAnchor", {0.25f, 0.75f}, {0.25f, 0.75f}, {1, 0}, {0, 0}, {100, 100}, {100, 450, 100, 100}},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one UiFixture already has.
class UiAnchors : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

}  // namespace

TEST_P(UiAnchors, PlaceTheRectangleOnTheScreen) {
    const AnchorCase& c = GetParam();
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Layout("R", canvas, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
    ExpectRect(ScreenRect(rt), c.screen);
    EXPECT_EQ(rt->anchoredPosition(), c.anchored);
    // Offsets are the corners' insets from their anchors.
    Vector2 parentSize(kWidth, kHeight);
    // Turns the anchor fractions into pixels. For StretchedWithInsets they are (0, 0) and (800,
    // 600), so the corners (10, 20) and (790, 580) give offsets (10, 20) and (-10, -20).
    Vector2 anchorLo = Vector2::Scale(c.anchorMin, parentSize), anchorHi = Vector2::Scale(c.anchorMax, parentSize);
    Vector2 offMin = rt->offsetMin(), offMax = rt->offsetMax();
    EXPECT_NEAR(offMin.x, c.screen.xMin() - anchorLo.x, 1e-3f);
    EXPECT_NEAR(offMin.y, c.screen.yMin() - anchorLo.y, 1e-3f);
    EXPECT_NEAR(offMax.x, c.screen.xMax() - anchorHi.x, 1e-3f);
    EXPECT_NEAR(offMax.y, c.screen.yMax() - anchorHi.y, 1e-3f);
}

// The case name becomes part of the test name, so names must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Ui, UiAnchors, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& info) { return std::string(info.param.name); });

using UiRectLayout = UiFixture;

TEST_F(UiRectLayout, OffsetsMoveOneCornerEach) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Layout("R", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Only the lower left corner moves. The upper right one stays at (800, 600), which leaves
    // 770x560.
    rt->set_offsetMin({30, 40});
    ExpectRect(ScreenRect(rt), {30, 40, 770, 560}, "after offsetMin");
    // Now the upper right corner goes to (750, 540) while (30, 40) holds, so the size is 720x500.
    rt->set_offsetMax({-50, -60});
    ExpectRect(ScreenRect(rt), {30, 40, 720, 500}, "after offsetMax");
    EXPECT_EQ(rt->offsetMin(), Vector2(30, 40));
    EXPECT_EQ(rt->offsetMax(), Vector2(-50, -60));

    // A point-anchored rectangle grows from the corner that was set.
    RectTransform* p = Layout("P", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // The anchor point is (400, 300), so the lower left corner goes to (300, 250). The opposite
    // corner stays at (450, 350), which makes the size 150x100 and also shifts the centre.
    p->set_offsetMin({-100, -50});
    ExpectRect(ScreenRect(p), {300, 250, 150, 100});
}

TEST_F(UiRectLayout, NestedRectanglesFollowTheirParentWhenItResizes) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Box("Panel", canvas, 100, 100, 400, 300);
    RectTransform* inner = Layout("Inner", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    RectTransform* dot = Layout("Dot", inner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    ExpectRect(ScreenRect(inner), {110, 110, 380, 280});
    // The centre of the inner rectangle is (110 + 190, 110 + 140) = (300, 250), and half of 50 is
    // taken off each way.
    ExpectRect(ScreenRect(dot), {275, 225, 50, 50});

    // The panel keeps its lower left corner at (100, 100) as it shrinks. The inner one becomes 200
    // - 20 by 100 - 20, and the dot keeps its own size because its anchors meet in a point, so
    // only its centre moves, to (200, 150).
    panel->set_sizeDelta({200, 100});
    Frame();
    ExpectRect(ScreenRect(inner), {110, 110, 180, 80});
    ExpectRect(ScreenRect(dot), {175, 125, 50, 50});

    // Moving the parent's Transform by code carries the children along.
    panel->transform()->set_localPosition(panel->transform()->localPosition() + Vector3(10, 5, 0));
    // Read without a Frame() in between, so the move has to reach a grandchild at once.
    ExpectRect(ScreenRect(dot), {185, 130, 50, 50});
    EXPECT_EQ(panel->anchoredPosition(), Vector2(110, 105));
}

TEST_F(UiRectLayout, TransformMovedByCodeGivesTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Layout("R", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    rt->transform()->set_position({100, 200, 0});  // world space is screen pixels
    // The anchor is the middle of the screen, (400, 300), and the anchored position is the pivot's
    // distance from it: 100 - 400 and 200 - 300.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-300, -100));
    // A layout change afterwards keeps the place the code gave it.
    rt->set_sizeDelta({10, 10});
    // The new size spreads around the centre pivot at (100, 200), hence 5 pixels off each way.
    ExpectRect(ScreenRect(rt), {95, 195, 10, 10});
}

TEST_F(UiRectLayout, ScreenSizeChangeReflowsStretchedChildren) {
    Canvas* canvas = MakeCanvas();
    // Both anchors lie on the top edge and the pivot is at the top, so the bar hangs from it: 600
    // - 80 = 520 at first, and 768 - 80 = 688 on the larger screen.
    RectTransform* bar = Layout("Bar", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80});
    ExpectRect(ScreenRect(bar), {0, 520, 800, 80});
    ui->SetScreenSize(1024, 768);
    Frame();
    ExpectRect(ScreenRect(bar), {0, 688, 1024, 80});
    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(1024, 768));
}

TEST_F(UiRectLayout, ARootCanvasIgnoresTheObjectsAboveIt) {
    auto* holder = GameObject::Create("UiRoot");
    // Position, scale and rotation are all set to something other than the identity, so a canvas
    // that took over one of them would move, enlarge or turn the box.
    holder->transform()->set_position({100, 50, 3});
    holder->transform()->set_localScale({2, 2, 2});
    holder->transform()->set_localEulerAngles({0, 0, 30});
    // Built by hand instead of with MakeCanvas(), because the object has to be under the holder
    // before it gets its Canvas.
    auto* go = GameObject::Create("Canvas");
    go->transform()->SetParent(holder->transform(), false);
    Canvas* canvas = go->AddComponent<Canvas>();
    RectTransform* box = Box("Box", canvas, 10, 20, 100, 50);
    ExpectRect(ScreenRect(box), {10, 20, 100, 50});
    // Still so when the holder moves afterwards.
    holder->transform()->set_position({-40, 7, 0});
    Frame();
    ExpectRect(ScreenRect(box), {10, 20, 100, 50});
}

TEST_F(UiRectLayout, ScreenSizeIsAtLeastOnePixel) {
    // Each axis is limited on its own: 0 and -5 both become 1.
    ui->SetScreenSize(0, -5);
    EXPECT_EQ(ui->screenWidth(), 1);
    EXPECT_EQ(ui->screenHeight(), 1);
}

TEST_F(UiRectLayout, ScreenPointToLocalPoint) {
    Canvas* canvas = MakeCanvas();
    // The pivot is the centre, at (200, 150), so the rectangle covers x 100 to 300 and y 100 to
    // 200. Local points are measured from the pivot: (250, 170) becomes (50, 20).
    RectTransform* rt = Layout("R", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 150}, {200, 100});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {250, 170}, nullptr, local));
    EXPECT_EQ(local, Vector2(50, 20));
    // Min edges are inside, max edges outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {100, 100}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {300, 150}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {99, 150}));
    // A rectangle turned edge-on has no point under the screen.
    rt->transform()->set_localEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {200, 150}, nullptr, local));
    // A null rectangle is answered with false as well, so callers can test the result alone.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {200, 150}, nullptr, local));
}

// ---- Canvas scaler ----

namespace {
struct ScalerCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    // Matters only when scaling with the screen. The constant cases leave it value-initialised.
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    float constantFactor;
    Vector2 reference;
    int screenW, screenH;
    // Screen pixels per canvas unit.
    float factor;
};
void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.name; }

// On a 1600x600 screen with an 800x600 reference, the width ratio is 2 and the height ratio is 1.
// MatchWidth takes 2 and MatchHeight takes 1, while Expand takes the smaller and Shrink the
// larger. Halfway, the logarithms are averaged: 2^(0.5 * 1 + 0.5 * 0) = 1.414, where a plain
// average would give 1.5. A zero reference or a zero constant factor gives 1, so the canvas size
// is never divided by zero.
const ScalerCase kScalerCases[] = {
    {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize, {}, 0, 2.0f, {800, 600}, 800, 600, 2.0f},
    {"ConstantIgnoresTheScreen", CanvasScaler::ScaleMode::ConstantPixelSize, {}, 0, 1.0f, {800, 600}, 1600, 1200, 1.0f},
    {"DoubleScreen",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     0,
     1,
     {800, 600},
     1600,
     1200,
     2.0f},
    {"MatchWidth",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     0,
     1,
     {800, 600},
     1600,
     600,
     2.0f},
    {"MatchHeight",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     1,
     1,
     {800, 600},
     1600,
     600,
     1.0f},
    {"MatchHalfwayInLogSpace",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     0.5f,
     1,
     {800, 600},
     1600,
     600,
     std::sqrt(2.0f)},
    {"Expand",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::Expand,
     0,
     1,
     {800, 600},
     1600,
     600,
     1.0f},
    {"Shrink",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::Shrink,
     0,
     1,
     {800, 600},
     1600,
     600,
     2.0f},
    {"SmallerScreen",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     0,
     1,
     {1600, 1200},
     800,
     600,
     0.5f},
    {"ZeroReferenceFallsBack",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     0,
     1,
     {0, 0},
     800,
     600,
     1.0f},
    {"ZeroConstantFallsBackToOne", CanvasScaler::ScaleMode::ConstantPixelSize, {}, 0, 0.0f, {800, 600}, 800, 600, 1.0f},
};

class UiScaler : public UiFixture, public ::testing::WithParamInterface<ScalerCase> {};
}  // namespace

TEST_P(UiScaler, ScalesTheCanvasToTheScreen) {
    const ScalerCase& c = GetParam();
    ui->SetScreenSize(c.screenW, c.screenH);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->set_uiScaleMode(c.mode);
    scaler->set_screenMatchMode(c.match);
    scaler->set_matchWidthOrHeight(c.matchWidthOrHeight);
    scaler->set_scaleFactor(c.constantFactor);
    scaler->set_referenceResolution(c.reference);
    // Read right after the setters, with no Frame(), so the factor must already reflect all of
    // them.
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
    // The canvas covers the screen in canvas units; children scale to pixels.
    Vector2 size = canvas->rectTransform()->rect().size();
    // MatchWidth, for example, has 1600 / 2 by 600 / 2 = 800x300 canvas units. The tolerance is
    // wider than elsewhere because the square root case divides by a rounded factor.
    EXPECT_NEAR(size.x, c.screenW / c.factor, 1e-2f);
    EXPECT_NEAR(size.y, c.screenH / c.factor, 1e-2f);
    RectTransform* child = Box("Child", canvas, 10, 10, 100, 50);
    ExpectRect(ScreenRect(child), {10 * c.factor, 10 * c.factor, 100 * c.factor, 50 * c.factor});
    // A nested canvas takes its root's factor.
    auto* nested = Box("Nested", canvas, 0, 0, 10, 10)->gameObject()->AddComponent<Canvas>();
    // It has no scaler of its own, so the factor can only come from the canvas above it.
    EXPECT_NEAR(nested->scaleFactor(), c.factor, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiScaler, ::testing::ValuesIn(kScalerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiRectLayout, ScalerFollowsTheScreenFromFrameToFrame) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({800, 600});
    RectTransform* corner = Layout("Corner", canvas, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    ExpectRect(ScreenRect(corner), {700, 500, 100, 100});
    // Both axes double, so the factor is 2 whichever axis is matched. The corner box is still 100
    // units wide, now 200 pixels, and starts at 1600 - 200 and 1200 - 200.
    ui->SetScreenSize(1600, 1200);
    Frame();
    ExpectRect(ScreenRect(corner), {1400, 1000, 200, 200});
}

// ---- Size fitters ----

TEST_F(UiRectLayout, ContentSizeFitterTakesTheLabelsPreferredSize) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Box("Label", canvas, 0, 0, 10, 10);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->set_fontSize(20);  // fixed metrics: 10 px a letter, 24 px a line
    text->set_text("Hello");
    auto* fitter = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    EXPECT_EQ(rt->rect().size(), Vector2(50, 24));

    // Width left alone: the label wraps at its width and the height follows.
    fitter->set_horizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    // 40 pixels hold four letters, so the three words take a line each and the height becomes 3 *
    // 24 = 72.
    rt->set_sizeDelta({40, 24});
    text->set_text("aaa bbb ccc");
    // Applies the fitters now instead of waiting for the next frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    EXPECT_EQ(rt->rect().size(), Vector2(40, 72));

    // Stretched anchors: the size delta makes up the difference to the parent.
    rt->set_anchorMax({1, 0});
    fitter->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    text->set_text("ab");
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    EXPECT_EQ(rt->rect().width, 20);
    // The anchors now span the full 800 pixels, so a width of 20 needs a delta of -780.
    EXPECT_EQ(rt->sizeDelta().x, 20 - kWidth);
}

TEST_F(UiRectLayout, ContentSizeFitterOnAnImageTakesTheSpriteSize) {
    auto atlas = SpriteAtlas::Create(128, 128, {{"Box", Rect(0, 0, 48, 32)}});
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage("Icon", canvas, 0, 0, 10, 10);
    img->set_sprite(atlas->GetSprite("Box"));
    auto* fitter = img->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The image has a preferred size but a minimum of zero, so the height goes from 10 to 0 while
    // the width takes the sprite's 48.
    fitter->set_verticalFit(ContentSizeFitter::FitMode::MinSize);
    Frame();
    EXPECT_EQ(img->rectTransform()->rect().size(), Vector2(48, 0));
}

TEST_F(UiRectLayout, SetNativeSizeUsesTheSpritePixels) {
    auto atlas = SpriteAtlas::Create(128, 128, {{"Box", Rect(0, 0, 48, 32)}});
    Canvas* canvas = MakeCanvas();
    // Stretched over the whole canvas, which is why the size reads 800x600 before there is a
    // sprite.
    RectTransform* rt = Layout("Icon", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetNativeSize();  // no sprite: nothing happens
    EXPECT_EQ(rt->rect().size(), Vector2(kWidth, kHeight));
    img->set_sprite(atlas->GetSprite("Box"));
    img->SetNativeSize();
    EXPECT_EQ(rt->rect().size(), Vector2(48, 32));
    // The anchors are pulled together to a point, so the sprite's size no longer depends on the
    // parent's.
    EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
}
