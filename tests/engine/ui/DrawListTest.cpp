/*
 * Builds small canvases, runs a frame and checks the draw list it leaves: order, vertices,
 * colours, clip rectangles, textures and text runs. Drawn() runs the frame and returns the list,
 * while Of() looks up an object's command in the list already there, so a change has to be
 * followed by Drawn() before Of() can show it. MeshBounds() and Area() boil a mesh down to
 * numbers, which lets the fill cases be checked without fixing how the mesh is cut into triangles.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/Debug.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/VertexHelper.h"

using namespace UiTest;

namespace {

class UiDraw : public UiFixture {
protected:
    // Runs a frame before handing out the list, so changes made since the last call are in it.
    // Calling it twice advances the engine twice.
    const UiDrawList& Drawn() {
        Frame();
        return ui->drawList();
    }
    // Gives one name per command in drawing order, so an object with several commands would appear
    // several times. A command without a source shows as "?".
    std::vector<std::string> Order() {
        std::vector<std::string> out;
        for (auto& c : Drawn().commands) out.push_back(c.source ? c.source->name() : "?");
        return out;
    }
    // Returns the object's first command from the last frame, or null if it drew nothing. It runs
    // no frame itself, and the pointer is looked up again after each Drawn() because the list is
    // rebuilt.
    const UiDrawCommand* Of(const Object* o) {
        auto cmds = ui->drawList().From(o);
        return cmds.empty() ? nullptr : cmds.front();
    }
};

Rect MeshBounds(const UiDrawCommand& c) {
    // Starts inside out so that the first vertex sets all four edges. A command without vertices
    // would keep these values and give a meaningless rectangle.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& v : c.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Summed area of the command's triangles, and the area-weighted centre.
float Area(const UiDrawCommand& c, Vector2* centre = nullptr) {
    float total = 0;
    Vector2 sum;
    // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap round to a huge
    // number for an empty mesh.
    for (size_t i = 0; i + 2 < c.indices.size(); i += 3) {
        Vector2 a = c.vertices[c.indices[i]].position, b = c.vertices[c.indices[i + 1]].position,
                d = c.vertices[c.indices[i + 2]].position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant,
        // but overlapping triangles count twice, so a fill that draws a part two times fails on
        // its area.
        float area = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        total += area;
        // The mean of the corners is the triangle's centre. Weighting it by area keeps the result
        // the same however the shape is split.
        sum += (a + b + d) / 3.0f * area;
    }
    // With no area there is no centre, so the caller's vector is left as it was instead of
    // dividing by zero.
    if (centre && total > 0) *centre = sum / total;
    return total;
}

}  // namespace

TEST_F(UiDraw, ASmallCanvasIsQuadsInItsColours) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakeImage("Back", canvas, 0, 0, 100, 50, Color::blue);
    Image* front = MakeImage("Front", back, 10, 20, 30, 10, Color::red);
    const UiDrawList& list = Drawn();
    EXPECT_EQ(list.screenWidth, kWidth);
    EXPECT_EQ(list.screenHeight, kHeight);
    ASSERT_EQ(list.commands.size(), 2u);
    const UiDrawCommand& b = list.commands[0];
    EXPECT_EQ(b.source, back);
    EXPECT_EQ(b.kind, UiDrawCommand::Kind::Triangles);
    ASSERT_EQ(b.vertices.size(), 4u);
    // The corners run from bottom left up and round: bottom left, top left, top right, bottom
    // right. The indices below split the quad along the diagonal from 0 to 2, and vertex 2 carries
    // the far corner of the uv.
    EXPECT_EQ(b.vertices[0].position, Vector2(0, 0));
    EXPECT_EQ(b.vertices[1].position, Vector2(0, 50));
    EXPECT_EQ(b.vertices[2].position, Vector2(100, 50));
    EXPECT_EQ(b.vertices[3].position, Vector2(100, 0));
    EXPECT_EQ(b.vertices[0].uv, Vector2(0, 0));
    EXPECT_EQ(b.vertices[2].uv, Vector2(1, 1));
    EXPECT_EQ(b.indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    for (auto& v : b.vertices) EXPECT_EQ(v.color, Color::blue);
    EXPECT_EQ(b.texture, nullptr);
    EXPECT_FALSE(b.clipped);
    const UiDrawCommand& f = list.commands[1];
    EXPECT_EQ(MeshBounds(f), Rect(10, 20, 30, 10)) << "a child is placed in its parent";
    EXPECT_EQ(f.vertices[0].color, Color::red);
    // Rebuilt every frame: what changed shows at once.
    front->set_color(Color::green);
    back->gameObject()->SetActive(false);
    EXPECT_TRUE(Drawn().commands.empty());
    back->gameObject()->SetActive(true);
    EXPECT_EQ(Drawn().commands[1].vertices[0].color, Color::green);
}

TEST_F(UiDraw, OrderIsSortingOrderThenHierarchy) {
    Canvas* first = MakeCanvas("First", 0);
    Canvas* second = MakeCanvas("Second", 0);
    Canvas* under = MakeCanvas("UnderCanvas", -5);
    MakeImage("A", first, 0, 0, 10, 10);
    Image* a2 = MakeImage("A2", first, 0, 0, 10, 10);
    MakeImage("A2child", a2, 0, 0, 5, 5);
    MakeImage("B", second, 0, 0, 10, 10);
    MakeImage("U", under, 0, 0, 10, 10);
    // U comes first for its order of -5. First and Second tie at 0, so their place in the
    // hierarchy decides, and within a canvas a parent is drawn before its children and an earlier
    // sibling before a later one.
    EXPECT_EQ(Order(), (std::vector<std::string>{"U", "A", "A2", "A2child", "B"}));
    // Moving a root canvas among its siblings changes the tie, and its whole subtree moves with it
    // as one block.
    first->transform()->SetAsLastSibling();
    EXPECT_EQ(Order(), (std::vector<std::string>{"U", "B", "A", "A2", "A2child"}));
    second->set_sortingOrder(10);
    under->set_enabled(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "A2", "A2child", "B"}));

    // A nested canvas draws with its parent unless it overrides the sorting.
    auto* nested = Box("Nested", first, 0, 0, 10, 10)->gameObject()->AddComponent<Canvas>();
    // As first child of First it is drawn ahead of A, which shows that without the override its
    // place comes from the hierarchy.
    nested->transform()->SetAsFirstSibling();
    MakeImage("N", nested, 0, 0, 10, 10);
    EXPECT_EQ(Order(), (std::vector<std::string>{"N", "A", "A2", "A2child", "B"}));
    nested->set_overrideSorting(true);
    // 20 is above Second's 10, so the nested canvas leaves its parent's block and lands behind B,
    // at the very end.
    nested->set_sortingOrder(20);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "A2", "A2child", "B", "N"}));
    EXPECT_EQ(nested->EffectiveSortingOrder(), 20);
}

TEST_F(UiDraw, CanvasGroupsMultiplyTheirAlpha) {
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = Box("Outer", canvas, 0, 0, 100, 100);
    RectTransform* inner = Box("Inner", outer, 0, 0, 100, 100);
    Image* img = MakeImage("Img", inner, 0, 0, 10, 10, Color(1, 1, 1, 0.8f));
    auto* g1 = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* g2 = inner->gameObject()->AddComponent<CanvasGroup>();
    g1->set_alpha(0.5f);
    g2->set_alpha(0.5f);
    Drawn();
    EXPECT_FLOAT_EQ(Of(img)->vertices[0].color.a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(img->gameObject()), 0.25f);
    // Cuts the chain at the inner group: its own 0.5 still counts, the outer 0.5 no longer does.
    g2->set_ignoreParentGroups(true);
    Drawn();
    EXPECT_FLOAT_EQ(Of(img)->vertices[0].color.a, 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(img->gameObject()), 0.5f);
    // The flag is taken back before the group is disabled, so the 0.5 that remains below is the
    // outer group's, not the inner one's as before.
    g2->set_ignoreParentGroups(false);
    g2->set_enabled(false);
    Drawn();
    EXPECT_FLOAT_EQ(Of(img)->vertices[0].color.a, 0.8f * 0.5f) << "a disabled group does not count";
    g1->set_alpha(0);
    Drawn();
    EXPECT_EQ(Of(img), nullptr) << "nothing is drawn at alpha zero";
    g1->set_alpha(7);
    EXPECT_EQ(g1->alpha(), 1.0f);
}

TEST_F(UiDraw, GroupFlagsCombineUpTheHierarchy) {
    // The first five fields are the setup, the last two what the leaf under both groups must
    // report.
    struct Case {
        bool outerInteractable, outerBlocks, innerInteractable, innerBlocks, innerIgnoresParents;
        bool interaction, raycasts;
    };
    // Each flag has to be true in both groups, unless the inner one ignores its parents and then
    // decides alone. So the fifth case, with an outer group that refuses everything, still allows
    // both, and the sixth still blocks raycasts but allows no interaction.
    const Case cases[] = {
        {true, true, true, true, false, true, true},   {false, true, true, true, false, false, true},
        {true, false, true, true, false, true, false}, {true, true, false, false, false, false, false},
        {false, false, true, true, true, true, true},  {false, false, false, true, true, false, true},
    };
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = Box("Outer", canvas, 0, 0, 100, 100);
    RectTransform* inner = Box("Inner", outer, 0, 0, 100, 100);
    GameObject* leaf = MakeImage("Leaf", inner, 0, 0, 10, 10)->gameObject();
    auto* go = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* gi = inner->gameObject()->AddComponent<CanvasGroup>();
    int n = 0;
    for (const Case& c : cases) {
        go->set_interactable(c.outerInteractable);
        go->set_blocksRaycasts(c.outerBlocks);
        gi->set_interactable(c.innerInteractable);
        gi->set_blocksRaycasts(c.innerBlocks);
        gi->set_ignoreParentGroups(c.innerIgnoresParents);
        EXPECT_EQ(CanvasGroup::AllowsInteraction(leaf), c.interaction) << "case " << n;
        EXPECT_EQ(CanvasGroup::AllowsRaycasts(leaf), c.raycasts) << "case " << n;
        // Checks that the collected elements agree with the direct query. Starting from false, a
        // leaf that is not in the collection at all counts as not raycastable.
        bool raycastable = false;
        for (auto& e : ui->CollectElements())
            if (e.graphic->gameObject() == leaf) raycastable = e.raycastable;
        EXPECT_EQ(raycastable, c.raycasts) << "case " << n;
        ++n;
    }
}

TEST_F(UiDraw, MasksClipWhatIsUnderThem) {
    Canvas* canvas = MakeCanvas();
    Image* maskImg = MakeImage("Mask", canvas, 100, 100, 200, 100);
    auto* mask = maskImg->gameObject()->AddComponent<Mask>();
    Image* child = MakeImage("Child", maskImg, 0, 0, 400, 400);
    // In screen space this is x 150 to 250 and y 100 to 400. The outer mask ends at y = 200, so
    // the two together leave (150, 100) with size 100 x 100.
    RectTransform* inner = Box("Inner", maskImg, 50, 0, 100, 300);
    inner->gameObject()->AddComponent<RectMask2D>();
    Image* grandchild = MakeImage("Grandchild", inner, 0, 0, 400, 400);
    Image* free = MakeImage("Free", maskImg, 0, 0, 400, 400);
    // Opts out of masking although it sits under the mask and is larger than it.
    free->set_maskable(false);
    Image* outside = MakeImage("Outside", canvas, 0, 0, 50, 50);
    Drawn();
    ASSERT_NE(Of(maskImg), nullptr);
    EXPECT_FALSE(Of(maskImg)->clipped) << "the mask's own graphic is not cut by itself";
    EXPECT_TRUE(Of(child)->clipped);
    EXPECT_EQ(Of(child)->clip, Rect(100, 100, 200, 100));
    EXPECT_EQ(Of(grandchild)->clip, Rect(150, 100, 100, 100)) << "nested masks intersect";
    EXPECT_FALSE(Of(free)->clipped);
    EXPECT_FALSE(Of(outside)->clipped);
    // Hiding the mask's graphic drops its own command but must not take the children's commands
    // with it.
    mask->set_showMaskGraphic(false);
    Drawn();
    EXPECT_EQ(Of(maskImg), nullptr);
    EXPECT_NE(Of(child), nullptr);
    mask->set_enabled(false);
    Drawn();
    EXPECT_FALSE(Of(child)->clipped);
}

TEST_F(UiDraw, TintAndMaterialReachTheCommand) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage("Img", canvas, 0, 0, 10, 10, Color(1, 0.5f, 1, 1));
    // The tint multiplies the image's own colour: 1 * 0.5, 0.5 * 0.5, 1 * 0.5. The last argument
    // leaves alpha out of it. The check after one Drawn() expects the end value, so the 0.1 second
    // fade has to be done within that frame.
    img->CrossFadeColor(Color(0.5f, 0.5f, 0.5f, 0.5f), 0.1f, true, false);
    Drawn();
    EXPECT_EQ(Of(img)->vertices[0].color, Color(0.5f, 0.25f, 0.5f, 1)) << "alpha kept without useAlpha";
    img->CrossFadeAlpha(0.5f, 0, true);
    Drawn();
    EXPECT_FLOAT_EQ(Of(img)->vertices[0].color.a, 0.5f);
    EXPECT_EQ(Of(img)->material, UiMaterialKind::Default);
    img->set_material(std::make_shared<UiMaterial>(UiMaterialKind::Grayscale));
    Drawn();
    EXPECT_EQ(Of(img)->material, UiMaterialKind::Grayscale);
    // For pure red the gray value is just red's weight in the luma sum, 0.299. Alpha passes
    // through unweighted.
    Color gray = UiMaterial::ToGray(Color(1, 0, 0, 0.3f));
    EXPECT_NEAR(gray.r, 0.299f, 1e-6f);
    EXPECT_EQ(gray.r, gray.b);
    EXPECT_FLOAT_EQ(gray.a, 0.3f);
}

TEST_F(UiDraw, SpritesUseTheirAtlasAndUv) {
    // In uv the sprite runs from 64 / 256 = 0.25 to 128 / 256 = 0.5 across, and from 32 / 128 =
    // 0.25 to 64 / 128 = 0.5 up. Sides of different length would reveal a division by the wrong
    // one.
    auto atlas = SpriteAtlas::Create(256, 128, {{"Coin", Rect(64, 32, 64, 32)}});
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage("Img", canvas, 0, 0, 100, 100);
    img->set_sprite(atlas->GetSprite("Coin"));
    Drawn();
    const UiDrawCommand* c = Of(img);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->texture.get(), atlas.get());
    EXPECT_EQ(c->vertices[0].uv, Vector2(0.25f, 0.25f));
    EXPECT_EQ(c->vertices[2].uv, Vector2(0.5f, 0.5f));
    // Kept aspect: a 2:1 sprite in a square is drawn 100 x 50, centred by the pivot.
    img->rectTransform()->set_pivot({0.5f, 0.5f});
    // The pivot has moved to the middle, so the position moves too, which keeps the rectangle over
    // (0, 0) to (100, 100). The drawn height is 100 * 32 / 64 = 50, leaving 25 free below and
    // above.
    img->rectTransform()->set_anchoredPosition({50, 50});
    img->set_preserveAspect(true);
    Drawn();
    EXPECT_EQ(MeshBounds(*Of(img)), Rect(0, 25, 100, 50));
}

namespace {
// One way of filling an image and what must be left of it. Bounds alone are not enough: the
// quarter and the eighth from the top have the same bounds and differ in area, and a half Radial90
// fill spans the whole image, so its side is told by the centre.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    Rect bounds;         // of the drawn part, in a 100 x 100 image at (0, 0)
    float areaShare;     // of the image
    Vector2 centreSide;  // sign of the drawn part's centre from the image's centre (0: on it)
};
// Found by the test library through the namespace of FillCase, so a failure prints the case's name
// instead of its raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// For Radial360 the origins 0 to 3 are bottom, right, top and left. Seven eighths clockwise from
// the left leave out the wedge just below the left side, which pushes the centre up and to the
// right, hence {1, 1}.
const FillCase kFillCases[] = {
    {"HorizontalFromLeft", Image::FillMethod::Horizontal, 0, 0.3f, true, {0, 0, 30, 100}, 0.3f, {-1, 0}},
    {"HorizontalFromRight", Image::FillMethod::Horizontal, 1, 0.3f, true, {70, 0, 30, 100}, 0.3f, {1, 0}},
    {"VerticalFromBottom", Image::FillMethod::Vertical, 0, 0.5f, true, {0, 0, 100, 50}, 0.5f, {0, -1}},
    {"VerticalFromTop", Image::FillMethod::Vertical, 1, 0.25f, true, {0, 75, 100, 25}, 0.25f, {0, 1}},
    {"Radial360FromTopClockwise", Image::FillMethod::Radial360, 2, 0.25f, true, {50, 50, 50, 50}, 0.25f, {1, 1}},
    {"Radial360FromTopCounter", Image::FillMethod::Radial360, 2, 0.25f, false, {0, 50, 50, 50}, 0.25f, {-1, 1}},
    {"Radial360FromBottomClockwise", Image::FillMethod::Radial360, 0, 0.25f, true, {0, 0, 50, 50}, 0.25f, {-1, -1}},
    {"Radial360Half", Image::FillMethod::Radial360, 1, 0.5f, true, {0, 0, 100, 50}, 0.5f, {0, -1}},
    {"Radial360Eighth", Image::FillMethod::Radial360, 2, 0.125f, true, {50, 50, 50, 50}, 0.125f, {1, 1}},
    {"Radial360SevenEighths", Image::FillMethod::Radial360, 3, 0.875f, true, {0, 0, 100, 100}, 0.875f, {1, 1}},
    {"Radial180Half", Image::FillMethod::Radial180, 0, 0.5f, true, {0, 0, 50, 100}, 0.5f, {-1, 0}},
    {"Radial90Half", Image::FillMethod::Radial90, 0, 0.5f, true, {0, 0, 100, 100}, 0.5f, {-1, 1}},
    {"Radial90Full", Image::FillMethod::Radial90, 2, 1.0f, true, {0, 0, 100, 100}, 1.0f, {0, 0}},
};
// UiDraw already brings in the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add that base a second time.
class UiFill : public UiDraw, public ::testing::WithParamInterface<FillCase> {};
}  // namespace

TEST_P(UiFill, DrawsTheShareOfTheImage) {
    const FillCase& c = GetParam();
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage("Img", canvas, 0, 0, 100, 100);
    img->set_type(Image::Type::Filled);
    img->set_fillMethod(c.method);
    img->set_fillOrigin(c.origin);
    img->set_fillAmount(c.amount);
    img->set_fillClockwise(c.clockwise);
    Drawn();
    const UiDrawCommand* cmd = Of(img);
    ASSERT_NE(cmd, nullptr);
    Rect b = MeshBounds(*cmd);
    EXPECT_NEAR(b.x, c.bounds.x, 1e-2f);
    EXPECT_NEAR(b.y, c.bounds.y, 1e-2f);
    EXPECT_NEAR(b.width, c.bounds.width, 1e-2f);
    EXPECT_NEAR(b.height, c.bounds.height, 1e-2f);
    Vector2 centre;
    // Allows an error of one square pixel in the image's 10000. The call also fills in the centre
    // used below.
    EXPECT_NEAR(Area(*cmd, &centre), c.areaShare * 100 * 100, 1.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float d = centre[axis] - 50;
        // Within half a pixel of the middle counts as on it, so rounding in the mesh can't turn an
        // expected 0 into a side.
        float side = std::fabs(d) < 0.5f ? 0.0f : (d > 0 ? 1.0f : -1.0f);
        EXPECT_EQ(side, c.centreSide[axis]) << "axis " << axis;
    }
    // The uv follow the positions over the texture.
    for (auto& v : cmd->vertices) {
        // A fill must crop the picture, not squeeze it: a left fill of 0.3 ends at x = 30 with u =
        // 0.3, not 1.
        EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-4f);
        EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ui, UiFill, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiDraw, EmptyFillDrawsNothingAndAmountsAreClamped) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage("Img", canvas, 0, 0, 100, 100);
    img->set_type(Image::Type::Filled);
    img->set_fillAmount(0);
    // An amount of zero leaves no command at all, not a command with an empty mesh.
    EXPECT_EQ(Drawn().commands.size(), 0u);
    img->set_fillAmount(-2);
    EXPECT_EQ(img->fillAmount(), 0);
    img->set_fillAmount(3);
    EXPECT_EQ(img->fillAmount(), 1);
    // Sliced and tiled images are drawn as simple ones.
    img->set_type(Image::Type::Sliced);
    // The amount has no effect outside the Filled type, so 0.1 still gives the full 100 x 100.
    // Reading with at() makes an empty list a test failure instead of undefined behaviour.
    img->set_fillAmount(0.1f);
    EXPECT_EQ(MeshBounds(Drawn().commands.at(0)), Rect(0, 0, 100, 100));
}

namespace {
// A custom graphic: one triangle in three colours over a texture of its own.
class Triangle : public MaskableGraphic {
public:
    std::shared_ptr<Asset> texture = std::make_shared<Asset>();
    // When set, the mesh gets a second triangle that names vertex 3, while the vertices added are
    // just 0 to 2.
    bool badIndex = false;
    std::shared_ptr<const Asset> mainTexture() const override { return texture; }
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.AddVert({0, 0, 0}, Color::red, {0, 0});
        vh.AddVert({10, 0, 0}, Color::green, {1, 0});
        vh.AddVert({0, 10, 0}, Color::blue, {0, 1});
        vh.AddTriangle(0, 1, 2);
        if (badIndex) vh.AddTriangle(0, 1, 3);
    }
};
}  // namespace

TEST_F(UiDraw, CustomGraphicsSupplyTheirMeshAndTexture) {
    Canvas* canvas = MakeCanvas();
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->set_alpha(0.5f);
    RectTransform* rt = Box("Tri", canvas, 100, 100, 10, 10);
    // The scale is applied before the placement: the mesh corner (10, 0) becomes (20, 0) and then
    // (120, 100).
    rt->transform()->set_localScale({2, 2, 1});
    auto* tri = rt->gameObject()->AddComponent<Triangle>();
    Drawn();
    const UiDrawCommand* c = Of(tri);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->texture, tri->texture);
    ASSERT_EQ(c->vertices.size(), 3u);
    // The mesh is in the rectangle's space (pivot at the origin), placed by its transform.
    EXPECT_EQ(c->vertices[1].position, Vector2(120, 100));
    EXPECT_EQ(c->vertices[2].position, Vector2(100, 120));
    // The vertex keeps its own green, and the group on the canvas halves its alpha even though the
    // mesh was supplied by the graphic itself.
    EXPECT_EQ(c->vertices[1].color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(c->indices, (std::vector<uint32_t>{0, 1, 2}));

    // Starts the error count afresh, so the check below counts what the bad triangle logs.
    Debug::Clear();
    tri->badIndex = true;
    Drawn();
    // The three indices left are the valid triangle's: a bad one costs neither the rest of the
    // mesh nor the command.
    EXPECT_EQ(Of(tri)->indices.size(), 3u) << "a triangle naming no vertex is refused";
    EXPECT_GE(Debug::ErrorCount(), 1);
    Debug::Clear();
}

TEST_F(UiDraw, LabelsAreTextRunsAndSpriteQuads) {
    auto atlas = SpriteAtlas::Create(64, 64, {{"Coin", Rect(0, 0, 32, 32)}});
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    // One canvas unit becomes two pixels, so the font size of 10, the label's rectangle and the
    // positions below are all doubled in the commands.
    scaler->set_scaleFactor(2);
    RectTransform* rt = Box("Label", canvas, 10, 10, 200, 100);  // (20, 20) to (420, 220) in pixels
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->set_spriteAsset(atlas);
    text->set_fontSize(10);
    text->set_color(Color(1, 1, 1, 0.5f));
    // A change of colour, the sprite and the line break each end a run, which gives four commands:
    // "ab", "cd", the coin and "e".
    text->set_text("ab<color=#FF0000FF>cd</color><sprite name=\"Coin\" color=#00FF00>\n<s>e</s>");
    const UiDrawList& list = Drawn();
    std::vector<const UiDrawCommand*> cmds = list.From(text);
    ASSERT_EQ(cmds.size(), 4u);
    const UiDrawCommand& ab = *cmds[0];
    EXPECT_EQ(ab.kind, UiDrawCommand::Kind::Text);
    EXPECT_EQ(ab.text, "ab");
    EXPECT_EQ(ab.position, Vector2(20, 220)) << "the run's top-left corner in pixels";
    EXPECT_FLOAT_EQ(ab.fontSize, 20) << "scaled to pixels";
    // Two characters at 20 pixels take 20 in width, 10 for each. That puts "cd" at 20 + 20 = 40
    // and the coin at 60.
    EXPECT_FLOAT_EQ(ab.width, 20);
    EXPECT_EQ(ab.color, Color(1, 1, 1, 0.5f));
    const UiDrawCommand& cd = *cmds[1];
    EXPECT_EQ(cd.text, "cd");
    EXPECT_EQ(cd.color, Color(1, 0, 0, 0.5f)) << "a tag's colour keeps the label's alpha";
    EXPECT_EQ(cd.position, Vector2(40, 220));
    const UiDrawCommand& coin = *cmds[2];
    EXPECT_EQ(coin.kind, UiDrawCommand::Kind::Triangles);
    EXPECT_EQ(coin.texture.get(), atlas.get());
    // The first line runs from y = 220 down to 196, where "e" begins, so it is 24 high, 1.2 times
    // the font size. The 20 pixel coin is centred in it with 2 to spare on both sides, from 198 to
    // 218.
    EXPECT_EQ(MeshBounds(coin), Rect(60, 198, 20, 20));
    EXPECT_EQ(coin.vertices[2].uv, Vector2(0.5f, 0.5f));
    EXPECT_EQ(coin.vertices[0].color, Color(0, 1, 0, 0.5f));
    const UiDrawCommand& e = *cmds[3];
    EXPECT_TRUE(e.strikethrough);
    EXPECT_EQ(e.position, Vector2(20, 196));

    // Masking overflow clips to the label's own rectangle.
    text->set_overflowMode(TextOverflow::Masking);
    Drawn();
    EXPECT_TRUE(ui->drawList().From(text)[0]->clipped);
    // The label's rectangle doubled by the scale factor: (10, 10, 200, 100) becomes (20, 20, 400,
    // 200).
    EXPECT_EQ(ui->drawList().From(text)[0]->clip, Rect(20, 20, 400, 200));
    text->set_text("");
    EXPECT_TRUE(Drawn().From(text).empty());
}

TEST_F(UiDraw, AGraphicThatThrowsIsLoggedAndTheRestDraw) {
    // Stands for user code that fails in the middle of building the list.
    class Broken : public Graphic {
    public:
        void OnPopulateMesh(VertexHelper&) override { throw std::runtime_error("broken mesh"); }
    };
    Canvas* canvas = MakeCanvas();
    // Added ahead of Fine, so its exception comes first and would take Fine's command along if it
    // ended the pass over the canvas.
    Box("Broken", canvas, 0, 0, 10, 10)->gameObject()->AddComponent<Broken>();
    Image* fine = MakeImage("Fine", canvas, 0, 0, 10, 10);
    Debug::Clear();
    Drawn();
    EXPECT_NE(Of(fine), nullptr);
    EXPECT_GE(Debug::ErrorCount(), 1);
    Debug::Clear();
}
