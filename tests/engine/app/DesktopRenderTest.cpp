/*
 * Renders small scenes through the desktop back end and judges the saved picture by its pixels.
 * The fixture builds a camera, a sun and a red box, and tests alter that scene before calling the
 * render helper, which runs two frames, loads the screenshot and copies it into the caller's
 * texture. Where no graphics context can be made, the tests are skipped instead of failing. Checks
 * use colour ratios and brightness thresholds, so small differences between drivers do not matter.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/AppSystem.h"
#include "engine/app/DesktopBackend.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

namespace {
// Used as a bit position in culling masks: 1 << 8 is 256, and its complement selects the other
// layers.
constexpr int kItemLayer = 8;

// A lit red box in front of the main camera, drawn to an offscreen window and saved.
class OffscreenFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment. The variable has to be set
        // before the back end opens its window.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);  // no X server needed
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A name such as "VeilsTheBox/0" would otherwise be taken as a folder and a file.
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised names
        shot = std::filesystem::temp_directory_path() / ("hh_frame_" + std::to_string(::getpid()) + "_" + name + ".png");
        // Removes an old picture so that a loaded one must come from this run.
        std::filesystem::remove(shot);
        rt.AddModule(std::make_unique<RenderWorld>());

        auto* camGo = GameObject::Create("Main Camera");
        camGo->set_tag("MainCamera");
        camGo->transform()->set_position({0, 0, -4});
        cam = camGo->AddComponent<Camera>();
        cam->set_clearFlags(CameraClearFlags::SolidColor);
        cam->set_backgroundColor(Color(0.05f, 0.05f, 0.08f, 1));

        auto* lightGo = GameObject::Create("Sun");
        lightGo->transform()->set_rotation(Quaternion::Euler(30, 20, 0));
        auto* light = lightGo->AddComponent<Light>();
        light->set_type(LightType::Directional);

        box = GameObject::Create("Box");
        // The tilt turns several faces toward the camera, which the shading comparison in the
        // first test depends on.
        box->transform()->set_rotation(Quaternion::Euler(20, 35, 0));
        box->AddComponent<MeshFilter>()->set_sharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
        auto red = std::make_shared<Material>();
        red->set_color(Color::red);
        box->AddComponent<MeshRenderer>()->set_sharedMaterial(red);
    }
    void TearDown() override { std::filesystem::remove(shot); }

    // Runs the desktop back end for two frames; false (test skipped) without a GL context.
    bool Render(Texture2D& out) {
        BackendOptions o;
        o.width = 160;
        o.height = 120;
        o.frames = 2;
        o.fixedFrameTime = 1.0f / 60.0f;
        o.screenshotPath = shot.string();
        DesktopBackend backend;
        backend.drawOverlay = [this] { ++overlayCalls; };
        int code = backend.Run(rt, o);
        // Returns false without recording a failure, which is how RENDER_OR_SKIP tells a missing
        // context from a broken render.
        if (code == kExitNoGraphics) return false;
        EXPECT_EQ(code, kExitOk);
        std::string error;
        auto tex = Texture2D::LoadFromFile(shot.string(), &error);
        EXPECT_NE(tex, nullptr) << error;
        // Also returns false, but the expectation above has already failed, so the test ends as
        // failed and not as skipped.
        if (!tex) return false;
        EXPECT_EQ(tex->width(), 160);
        EXPECT_EQ(tex->height(), 120);
        // The size must be set before the pixels are copied, since the caller passes in an empty
        // texture.
        out.Reinitialize(tex->width(), tex->height());
        out.SetPixels32(tex->GetPixels32());
        return true;
    }
    // The floor of 0.25 rejects the dark background, and the ratios reject grey and white, where
    // the channels are equal. A colour of (0.5, 0.1, 0.1) passes.
    static bool Reddish(const Color& c) { return c.r > 0.25f && c.r > 2 * c.g && c.r > 2 * c.b; }

    Runtime rt;
    Camera* cam = nullptr;
    GameObject* box = nullptr;
    std::filesystem::path shot;
    int overlayCalls = 0;
};
}  // namespace

// A macro and not a function, because both the return and the skip must leave the test body
// itself. HasFailure is asked first so that a real error is not hidden as a skip.
#define RENDER_OR_SKIP(tex)                                                                 \
    if (!Render(tex)) {                                                                     \
        if (HasFailure()) return;                                                           \
        GTEST_SKIP() << "no OpenGL 3.3 context could be made (SDL_VIDEODRIVER=offscreen)"; \
    }

TEST_F(OffscreenFrame, LitRedBoxShowsInTheCentre) {
    Texture2D frame;
    RENDER_OR_SKIP(frame);
    // The middle of the 160 by 120 picture, where the box at the origin appears.
    Color centre = frame.GetPixel(80, 60);
    EXPECT_TRUE(Reddish(centre)) << centre.r << " " << centre.g << " " << centre.b;
    Color corner = frame.GetPixel(2, 2);
    EXPECT_FALSE(Reddish(corner)) << "the background stays";
    // Lit faces differ from each other: the light shades the box, not just a flat fill.
    float lo = 1, hi = 0;
    // Takes 20 samples along the middle row and keeps the reddish ones. If none qualify, lo stays
    // 1 and hi stays 0, so the difference is -1 and the check below fails as it should.
    for (int x = 40; x < 120; x += 4) {
        Color c = frame.GetPixel(x, 60);
        if (!Reddish(c)) continue;
        lo = std::min(lo, c.r);
        hi = std::max(hi, c.r);
    }
    EXPECT_GT(hi - lo, 0.05f);
    // The overlay hook runs once per frame, and the helper asks for two frames.
    EXPECT_EQ(overlayCalls, 2);
    EXPECT_NE(rt.GetModule<AppSystem>()->graphicsDeviceName, "Null Device");
}

TEST_F(OffscreenFrame, CullingMaskHidesOtherLayers) {
    box->set_layer(kItemLayer);
    // Clears bit 8 alone, so the camera still draws the other layers while the box disappears.
    cam->set_cullingMask(~(1 << kItemLayer));
    Texture2D frame;
    RENDER_OR_SKIP(frame);
    EXPECT_FALSE(Reddish(frame.GetPixel(80, 60)));
}

TEST_F(OffscreenFrame, ItemCameraDrawsItsLayerOnTop) {
    box->set_layer(kItemLayer);
    cam->set_cullingMask(~(1 << kItemLayer));
    // A grey wall in front of the box, seen by the main camera only.
    auto* wall = GameObject::Create("Wall");
    // Lies between the camera at -4 and the box at 0, so the wall would hide the box in an
    // ordinary depth test.
    wall->transform()->set_position({0, 0, -2});
    wall->transform()->set_localScale({4, 4, 0.1f});
    wall->AddComponent<MeshFilter>()->set_sharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
    auto grey = std::make_shared<Material>();
    grey->set_color(Color::gray);
    wall->AddComponent<MeshRenderer>()->set_sharedMaterial(grey);

    auto* itemGo = GameObject::Create("ItemCamera");
    itemGo->transform()->set_position({0, 0, -4});
    auto* item = itemGo->AddComponent<Camera>();
    // The higher depth makes this camera draw after the main one.
    item->set_depth(1);
    item->set_cullingMask(1 << kItemLayer);
    // Clearing depth alone keeps the main camera's colours but drops the wall's distances, so the
    // box can appear over a nearer surface.
    item->set_clearFlags(CameraClearFlags::Depth);
    Texture2D frame;
    RENDER_OR_SKIP(frame);
    EXPECT_TRUE(Reddish(frame.GetPixel(80, 60)));
    EXPECT_FALSE(Reddish(frame.GetPixel(20, 10))) << "the wall around it";
}

// A white wall lit only by a narrow spot at its centre and a short point light at its left:
// the cone holds the spot's light in, the point light reaches its side alone, the right stays dark.
TEST_F(OffscreenFrame, SpotConeAndPointReachLightTheirOwnParts) {
    // The sun and the ambient light would brighten the whole wall and hide the limits of the two
    // lights under test.
    GameObject::Find("Sun")->SetActive(false);
    RenderSettings::set_ambientLight(Color::black);
    box->transform()->set_rotation(Quaternion::identity);
    // Flattens the box into a wall facing the camera. The rotation was reset first so that it is
    // not tilted.
    box->transform()->set_localScale({4, 4, 0.1f});
    auto white = std::make_shared<Material>();
    white->set_color(Color::white);
    box->GetComponent<MeshRenderer>()->set_sharedMaterial(white);
    auto* spotGo = GameObject::Create("Spot");
    spotGo->transform()->set_position({0, 0, -2});
    auto* spot = spotGo->AddComponent<Light>();
    spot->set_type(LightType::Spot);
    spot->set_spotAngle(20);
    spot->set_range(10);
    auto* pointGo = GameObject::Create("Point");
    pointGo->transform()->set_position({-1.5f, 0, -1});
    auto* point = pointGo->AddComponent<Light>();
    point->set_type(LightType::Point);
    // For a unit cube scaled this way, the wall's face is at z = -0.05, 0.95 from the light. A
    // range of 3 then ends near x = -1.5 + 2.85 = 1.35, short of the wall's right edge at 2.
    point->set_range(3);
    Texture2D frame;
    RENDER_OR_SKIP(frame);
    auto level = [&](int x, int y) {
        Color c = frame.GetPixel(x, y);
        return (c.r + c.g + c.b) / 3.0f;
    };
    EXPECT_GT(level(80, 60), 0.3f) << "inside the cone";
    // Compared with the centre instead of a fixed level, so the overall brightness of the spot
    // does not matter.
    EXPECT_LT(level(80, 30), level(80, 60) * 0.5f) << "outside the cone, away from the point light";
    EXPECT_GT(level(34, 60), 0.1f) << "near the point light";
    EXPECT_LT(level(124, 60), 0.03f) << "beyond every light's reach";
}

// Dense fog of each mode turns the red box at 4 m into the fog's green.
struct FogCase {
    FogMode mode;
    // Linear fog works from the distances and the exponential modes from density, so the cases
    // leave the value they do not need at 0.
    float density, end;
};
class FogFrame : public OffscreenFrame, public ::testing::WithParamInterface<FogCase> {};

TEST_P(FogFrame, VeilsTheBox) {
    RenderSettings::set_fog(true);
    RenderSettings::set_fogColor(Color::green);
    RenderSettings::set_fogMode(GetParam().mode);
    RenderSettings::set_fogDensity(GetParam().density);
    RenderSettings::set_fogStartDistance(0);
    RenderSettings::set_fogEndDistance(GetParam().end);
    Texture2D frame;
    RENDER_OR_SKIP(frame);
    Color centre = frame.GetPixel(80, 60);
    EXPECT_GT(centre.g, 0.5f) << centre.r << " " << centre.g << " " << centre.b;
    // Green must also dominate red, which rules out a bright picture where the box still shows
    // through.
    EXPECT_GT(centre.g, 2 * centre.r);
}

// By the usual fog formulas, little of the box's colour is left at distance 4. Linear gives (4 -
// 4) / 4 = 0, exponential gives exp(-1 * 4), about 0.018, and squared gives exp(-(0.5 * 4)^2),
// also about 0.018. The box's near faces are closer than 4 and keep somewhat more red.
INSTANTIATE_TEST_SUITE_P(Modes, FogFrame,
                         ::testing::Values(FogCase{FogMode::Linear, 0.0f, 4.0f}, FogCase{FogMode::Exponential, 1.0f, 0.0f},
                                           FogCase{FogMode::ExponentialSquared, 0.5f, 0.0f}));
