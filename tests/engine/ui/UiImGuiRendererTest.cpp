// The ImGui renderer without a window: an ImGui context of the test's own, a frame begun,
// the draw list turned into ImGui vertices, read back before the frame ends.
#include <gtest/gtest.h>

#include <imgui.h>

#include "UiFixture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiImGuiRenderer.h"
#include "engine/ui/UiMaterial.h"

using namespace UiTest;

namespace {

struct DrawnCmd {
    ImVec4 clip;
    ImTextureID texture;
    unsigned elements;
};
// Copies of the draw list's buffers, which ImGui clears and refills in the next frame, so a result
// stays readable after Draw() returns.
struct Drawn {
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices;
    std::vector<DrawnCmd> cmds;
};

// A 100 x 100 UI on a 200 x 200 display: every UI pixel is two display pixels, y flipped.
class UiImGuiDraw : public UiFixture {
protected:
    void SetUp() override {
        ctx = ImGui::CreateContext();
        // CreateContext makes the new context current only if there was none, so it is selected
        // here.
        ImGui::SetCurrentContext(ctx);
        ImGuiIO& io = ImGui::GetIO();
        // No ini file is read or written. With no platform backend, the display size and frame
        // time are set by hand.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(200, 200);
        io.DeltaTime = 1.0f / 60.0f;
        ui->SetScreenSize(100, 100);
    }
    void TearDown() override {
        // The renderer was set up with the context, so it goes first. A test may have put a new
        // context in ctx; that one is destroyed then.
        renderer.reset();
        ImGui::DestroyContext(ctx);
    }
    Drawn Draw(const UiDrawList& list) {
        ImGui::SetCurrentContext(ctx);
        // NewFrame needs a built font atlas and the next line a live renderer, so a test runs
        // Setup() before it draws.
        ImGui::NewFrame();
        renderer->Draw(list);
        ImDrawList* bg = ImGui::GetBackgroundDrawList();
        Drawn out;
        out.vertices.assign(bg->VtxBuffer.begin(), bg->VtxBuffer.end());
        out.indices.assign(bg->IdxBuffer.begin(), bg->IdxBuffer.end());
        // ImGui can leave an empty command at the end of the list; skipping it makes cmds.back()
        // the last one that draws.
        for (const ImDrawCmd& c : bg->CmdBuffer)
            if (c.ElemCount > 0) out.cmds.push_back({c.ClipRect, c.TextureId, c.ElemCount});
        ImGui::EndFrame();
        return out;
    }
    static UiDrawList Quad(const Rect& r, const Color& c) {
        UiDrawList list;
        list.screenWidth = 100;
        list.screenHeight = 100;
        // The order is bottom-left, top-left, top-right, bottom-right; the tests rely on it when
        // they pick vertices by index.
        Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        list.AddQuad(corners, {0, 0}, {1, 1}, c);
        return list;
    }
    bool SetUpRenderer(const UiImGuiRenderer::Options& o = {}) {
        renderer = std::make_unique<UiImGuiRenderer>();
        return renderer->Setup(ctx, ui, {}, o);
    }

    ImGuiContext* ctx = nullptr;
    std::unique_ptr<UiImGuiRenderer> renderer;
};

ImU32 Rgba(int r, int g, int b, int a) { return IM_COL32(r, g, b, a); }

}  // namespace

TEST_F(UiImGuiDraw, SetupLoadsTheLabelFontWithCyrillicAndGivesItsMetrics) {
    ASSERT_TRUE(SetUpRenderer()) << renderer->lastError();
    ImFontAtlas* fonts = ImGui::GetIO().Fonts;
    ASSERT_EQ(fonts->Fonts.Size, 3) << "regular, bold and oblique";
    // The lookup returns null for a missing letter and not the fallback glyph, so a font without
    // Cyrillic cannot pass.
    for (char32_t cp : std::u32string(U"РусскийЖЩЁ"))
        EXPECT_NE(fonts->Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(cp)), nullptr) << static_cast<int>(cp);
    // Layout measures with the same font, scaled from the baked size.
    const IFontMetrics& m = ui->fontMetrics();
    float baked = fonts->Fonts[0]->GetCharAdvance(static_cast<ImWchar>(U'Ж'));
    // The font is baked at 32 px, so size 16 gives half the baked advance.
    EXPECT_FLOAT_EQ(m.Advance(U'Ж', 16, {}), baked * 16 / 32);
    EXPECT_GT(m.Advance(U'W', 32, {true, false}), m.Advance(U'W', 32, {})) << "bold is wider";
    EXPECT_EQ(m.Advance(U'\n', 32, {}), 0);
}

TEST_F(UiImGuiDraw, MetricsOutliveTheContext) {
    ASSERT_TRUE(SetUpRenderer());
    float before = ui->fontMetrics().Advance(U'Ш', 40, {});
    renderer.reset();
    // This frees the context's font atlas, so the metrics held by ui have to answer from data of
    // their own. The new context also leaves TearDown a live one to destroy.
    ImGui::DestroyContext(ctx);
    ctx = ImGui::CreateContext();  // a window closed and another opened
    EXPECT_FLOAT_EQ(ui->fontMetrics().Advance(U'Ш', 40, {}), before);
}

TEST_F(UiImGuiDraw, AMissingFontFallsBackWithAnError) {
    UiImGuiRenderer::Options o;
    o.fontPath = "/nonexistent/font.ttf";
    // False reports the missing file but leaves a renderer that still measures and draws.
    EXPECT_FALSE(SetUpRenderer(o));
    EXPECT_NE(renderer->lastError().find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_GT(ui->fontMetrics().Advance(U'a', 20, {}), 0) << "measured with ImGui's own font";
    EXPECT_FALSE(Draw(Quad({10, 20, 30, 10}, Color::red)).vertices.empty()) << "and it still draws";
}

TEST_F(UiImGuiDraw, QuadsAreFlippedAndScaledOntoTheDisplay) {
    ASSERT_TRUE(SetUpRenderer());
    // x doubles, 10 to 20 and 40 to 80. y is flipped first: (100 - 20) * 2 = 160 for the bottom
    // edge, (100 - 30) * 2 = 140 for the top.
    Drawn d = Draw(Quad({10, 20, 30, 10}, Color::red));
    ASSERT_EQ(d.vertices.size(), 4u);
    EXPECT_EQ(d.vertices[0].pos.x, 20);
    EXPECT_EQ(d.vertices[0].pos.y, 160);  // the UI's bottom-left is the display's bottom
    EXPECT_EQ(d.vertices[2].pos.x, 80);
    EXPECT_EQ(d.vertices[2].pos.y, 140);
    EXPECT_EQ(d.vertices[0].col, Rgba(255, 0, 0, 255));
    // Untextured: every corner samples the font texture's white pixel.
    ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    for (auto& v : d.vertices) {
        EXPECT_EQ(v.uv.x, white.x);
        EXPECT_EQ(v.uv.y, white.y);
    }
    ASSERT_EQ(d.indices.size(), 6u);
    EXPECT_EQ(d.cmds.back().texture, ImGui::GetIO().Fonts->TexID);
}

TEST_F(UiImGuiDraw, GreyMaterialAndClippingReachImGui) {
    ASSERT_TRUE(SetUpRenderer());
    UiDrawList list = Quad({10, 20, 30, 10}, Color::red);
    list.commands[0].material = UiMaterialKind::Grayscale;
    list.commands[0].clipped = true;
    list.commands[0].clip = Rect(0, 0, 50, 50);
    Drawn d = Draw(list);
    ASSERT_EQ(d.vertices.size(), 4u);
    // Grey is weighted by channel: pure red gives about 0.3 of 255, where a plain average would
    // give 85.
    EXPECT_EQ(d.vertices[0].col, Rgba(76, 76, 76, 255));
    ASSERT_FALSE(d.cmds.empty());
    ImVec4 clip = d.cmds.back().clip;
    // ImGui's clip is left, top, right, bottom: the 50 px square at the UI's bottom-left becomes x
    // 0 to 100 and y 100 to 200.
    EXPECT_EQ(clip.x, 0);
    EXPECT_EQ(clip.y, 100);
    EXPECT_EQ(clip.z, 100);
    EXPECT_EQ(clip.w, 200);
}

TEST_F(UiImGuiDraw, SpritesSampleTheirBakedAtlas) {
    auto atlas = SpriteAtlas::Create(64, 32, {{"Dot", Rect(32, 0, 32, 32), {0.5f, 0.5f}, "circle", Color::red}});
    renderer = std::make_unique<UiImGuiRenderer>();
    ASSERT_TRUE(renderer->Setup(ctx, ui, {atlas}));
    UiDrawList list = Quad({0, 0, 10, 10}, Color::white);
    auto sprite = atlas->GetSprite("Dot");
    UiDrawCommand& c = list.commands[0];
    c.texture = atlas;
    // The sprite's texture coordinates replace the quad's 0 to 1 range, corner by corner in
    // Quad()'s order.
    c.vertices[0].uv = sprite->uvMin();
    c.vertices[2].uv = sprite->uvMax();
    c.vertices[1].uv = {sprite->uvMin().x, sprite->uvMax().y};
    c.vertices[3].uv = {sprite->uvMax().x, sprite->uvMin().y};
    Drawn d = Draw(list);
    ASSERT_EQ(d.vertices.size(), 4u);
    ImFontAtlas* fa = ImGui::GetIO().Fonts;
    // The sprite's right half of the atlas, v flipped into the texture's rows.
    ImVec2 lo = d.vertices[1].uv, hi = d.vertices[3].uv;  // top-left and bottom-right corners
    EXPECT_NEAR((hi.x - lo.x) * static_cast<float>(fa->TexWidth), 32, 1e-3f);
    EXPECT_NEAR((hi.y - lo.y) * static_cast<float>(fa->TexHeight), 32, 1e-3f);
    // The middle of the sprite is baked red into the font texture.
    unsigned char* pixels = nullptr;
    int tw = 0, th = 0;
    fa->GetTexDataAsRGBA32(&pixels, &tw, &th);
    int px = static_cast<int>((lo.x + hi.x) * 0.5f * static_cast<float>(tw));
    int py = static_cast<int>((lo.y + hi.y) * 0.5f * static_cast<float>(th));
    // Four bytes a pixel, row after row. The centre lies inside the circle, so it is solid red.
    const unsigned char* p = pixels + (static_cast<size_t>(py) * static_cast<size_t>(tw) + static_cast<size_t>(px)) * 4;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[3], 255);
    // A texture nobody resolves draws flat; a resolver gives its id.
    auto other = std::make_shared<Asset>();
    c.texture = other;
    EXPECT_EQ(Draw(list).vertices[0].uv.x, fa->TexUvWhitePixel.x);
    // Only its address is used, as a value that can be recognised as the texture id.
    int token = 0;
    renderer->SetTextureResolver([&](const Asset& a) -> void* { return &a == other.get() ? &token : nullptr; });
    EXPECT_EQ(Draw(list).cmds.back().texture, static_cast<ImTextureID>(&token));
}

TEST_F(UiImGuiDraw, TextRunsDrawOneQuadPerLetter) {
    ASSERT_TRUE(SetUpRenderer());
    UiDrawList list;
    list.screenWidth = 100;
    list.screenHeight = 100;
    UiDrawCommand& t = list.commands.emplace_back();
    t.kind = UiDrawCommand::Kind::Text;
    t.text = "Русский";
    t.position = {5, 90};
    t.fontSize = 10;
    t.width = 40;
    t.color = Color(0, 1, 0, 1);
    Drawn d = Draw(list);
    // The seven letters take two bytes each in UTF-8, so 28 vertices show one quad per letter and
    // not per byte.
    EXPECT_EQ(d.vertices.size(), 7u * 4u);
    float top = 1e9f;
    for (auto& v : d.vertices) {
        EXPECT_EQ(v.col, Rgba(0, 255, 0, 255));
        top = std::min(top, v.pos.y);
    }
    // The run's top edge at y 90 is (100 - 90) * 2 = 20 on the display. Size 10 is 20 px there, so
    // the highest glyph has to begin in the upper half of the line.
    EXPECT_GE(top, 20.0f) << "glyphs hang below the run's top edge";
    EXPECT_LT(top, 30.0f);
    // Struck through: a line over the letters.
    list.commands[0].strikethrough = true;
    EXPECT_GT(Draw(list).vertices.size(), 7u * 4u);
}

TEST_F(UiImGuiDraw, BadIndicesAndHugeMeshesDoNotBreakTheFrame) {
    ASSERT_TRUE(SetUpRenderer());
    UiDrawList list = Quad({0, 0, 10, 10}, Color::white);
    // 99 is past the four vertices. The count stays at six, so the bad index is replaced by one in
    // range and its triangle is not dropped.
    list.commands[0].indices = {0, 1, 2, 2, 3, 99};
    Drawn d = Draw(list);
    ASSERT_EQ(d.indices.size(), 6u);
    for (ImDrawIdx i : d.indices) EXPECT_LT(i, d.vertices.size());
    UiDrawCommand& huge = list.commands[0];
    // The three indices are valid; the vertex count alone, past the 65536 that 16 bits can
    // address, leaves the mesh out.
    huge.vertices.resize(70000);
    huge.indices = {0, 1, 2};
    EXPECT_TRUE(Draw(list).vertices.empty()) << "too many vertices for 16-bit indices: left out";
}
