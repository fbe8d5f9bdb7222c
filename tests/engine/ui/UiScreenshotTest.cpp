// The UI drawn on the desktop: a canvas through the ImGui renderer into an offscreen window,
// read back from a screenshot.
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/DesktopBackend.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImGuiRenderer.h"
#include "engine/ui/UiWorld.h"

using namespace Engine;

namespace {

constexpr int kW = 320;
constexpr int kH = 120;

class UiScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        shot = std::filesystem::temp_directory_path() /
               (std::string("hh_ui_") + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        std::filesystem::remove(shot);
        rt.AddModule(std::make_unique<RenderWorld>());
        auto w = std::make_unique<UiWorld>();
        ui = w.get();
        rt.AddModule(std::move(w));
        ui->SetScreenSize(kW, kH);

        auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->gameObject()->set_tag("MainCamera");
        cam->set_clearFlags(CameraClearFlags::SolidColor);
        cam->set_backgroundColor(Color(0.05f, 0.05f, 0.08f, 1));

        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        label = Place("Label", canvas, 10, 50, 220, 60)->gameObject()->AddComponent<Text>();
        label->set_fontSize(40);
        label->set_color(kTextColour);
        label->set_text("Русский");
        swatch = Place("Swatch", canvas, 260, 10, 50, 30)->gameObject()->AddComponent<Image>();
        swatch->set_color(kSwatchColour);
    }
    void TearDown() override { std::filesystem::remove(shot); }

    static RectTransform* Place(const char* name, Canvas* canvas, float x, float y, float w, float h) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(canvas->transform(), false);
        auto* r = go->AddComponent<RectTransform>();
        r->set_anchorMin(Vector2::zero);
        r->set_anchorMax(Vector2::zero);
        r->set_pivot(Vector2::zero);
        r->set_sizeDelta({w, h});
        r->set_anchoredPosition({x, y});
        return r;
    }

    // Two frames on the desktop back end with the UI as its overlay; false without a GL context.
    bool Render(Texture2D& out) {
        BackendOptions o;
        o.width = kW;
        o.height = kH;
        o.frames = 2;
        o.fixedFrameTime = 1.0f / 60.0f;
        o.showFrameTime = false;
        o.screenshotPath = shot.string();
        DesktopBackend backend;
        backend.setupOverlay = [this](ImGuiContext* ctx) {
            setUp = renderer.Setup(ctx, ui);
            metricsAfterSetup = &ui->fontMetrics();
        };
        backend.drawOverlay = [this] {
            renderer.Draw(ui->drawList());
            ++draws;
        };
        int code = backend.Run(rt, o);
        if (code == kExitNoGraphics) return false;
        EXPECT_EQ(code, kExitOk);
        std::string error;
        auto tex = Texture2D::LoadFromFile(shot.string(), &error);
        EXPECT_NE(tex, nullptr) << error;
        if (!tex) return false;
        out.Reinitialize(tex->width(), tex->height());
        out.SetPixels32(tex->GetPixels32());
        return true;
    }

    static bool Near(const Color& c, const Color& want, float tolerance) {
        return std::fabs(c.r - want.r) < tolerance && std::fabs(c.g - want.g) < tolerance &&
               std::fabs(c.b - want.b) < tolerance;
    }
    // Pixels of a colour inside [x0, x1) x [y0, y1), counted from the bottom-left.
    static int Count(const Texture2D& t, float x0, float y0, float x1, float y1, const Color& want, float tol) {
        int n = 0;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
                if (x >= 0 && y >= 0 && x < t.width() && y < t.height() && Near(t.GetPixel(x, y), want, tol)) ++n;
        return n;
    }

    const Color kTextColour{1.0f, 0.85f, 0.1f, 1.0f};
    const Color kSwatchColour{0.1f, 0.3f, 1.0f, 1.0f};
    Runtime rt;
    UiWorld* ui = nullptr;
    Text* label = nullptr;
    Image* swatch = nullptr;
    UiImGuiRenderer renderer;
    bool setUp = false;
    const IFontMetrics* metricsAfterSetup = nullptr;
    int draws = 0;
    std::filesystem::path shot;
};

}  // namespace

TEST_F(UiScreenshot, CyrillicLabelAndAQuadAppearWhereTheCanvasPutsThem) {
    Texture2D frame;
    if (!Render(frame)) {
        if (HasFailure()) return;
        GTEST_SKIP() << "no OpenGL 3.3 context could be made (SDL_VIDEODRIVER=offscreen)";
    }
    ASSERT_TRUE(setUp) << renderer.lastError();
    EXPECT_EQ(draws, 2);
    ASSERT_EQ(frame.width(), kW);
    ASSERT_EQ(frame.height(), kH);

    // The layout measured with the font that draws: Cyrillic letters have glyphs of their own
    // (a wide Ш and a narrow г, where a font without them would give both the fallback's width).
    const IFontMetrics& m = ui->fontMetrics();
    EXPECT_EQ(&m, metricsAfterSetup);
    EXPECT_GT(m.Advance(U'Ш', 40, {}), 1.4f * m.Advance(U'г', 40, {}));

    // The text's run as the last frame's draw list has it (the objects went when the back end
    // quit the game): its box from the top-left corner, y up.
    auto cmds = ui->drawList().From(label);
    ASSERT_EQ(cmds.size(), 1u);
    const UiDrawCommand& run = *cmds[0];
    EXPECT_EQ(run.text, "Русский");
    EXPECT_GT(run.width, 100);
    float x0 = run.position.x, x1 = run.position.x + run.width;
    float y1 = run.position.y, y0 = run.position.y - run.fontSize * 1.2f;
    int inside = Count(frame, x0, y0, x1, y1, kTextColour, 0.12f);
    EXPECT_GT(inside, 150) << "glyph pixels in the text colour inside the label's box";
    // Every letter leaves ink: each seventh of the run has some.
    for (int i = 0; i < 7; ++i) {
        float a = x0 + run.width * static_cast<float>(i) / 7, b = x0 + run.width * static_cast<float>(i + 1) / 7;
        EXPECT_GT(Count(frame, a, y0, b, y1, kTextColour, 0.25f), 3) << "letter " << i;
    }
    EXPECT_EQ(Count(frame, 0, 0, kW, y0 - 2, kTextColour, 0.12f), 0) << "nothing of it below the box";
    EXPECT_EQ(Count(frame, x1 + 2, 0, kW, kH, kTextColour, 0.12f), 0) << "nor right of it";

    // The quad lands with the UI's origin at the bottom-left.
    EXPECT_TRUE(Near(frame.GetPixel(285, 25), kSwatchColour, 0.05f));
    EXPECT_FALSE(Near(frame.GetPixel(285, kH - 25), kSwatchColour, 0.05f));
    EXPECT_FALSE(Near(frame.GetPixel(255, 25), kSwatchColour, 0.05f));
}
