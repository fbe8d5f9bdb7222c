#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/DesktopBackend.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;

// The sandbox scene, drawn offscreen from its camera: the room and the three coloured boxes show.
TEST(SandboxShot, ShowsTheRoomAndTheBoxColours) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Testing::EngineHarness h;
    BackendOptions o;
    o.width = 320;
    o.height = 180;
    // Modules come before the scene: its renderers and cameras join the render world when enabled.
    HeadlessBackend::EnsureModules(h.runtime(), o);
    h.runtime().AddModule(std::make_unique<PhysicsWorld>());
    ASSERT_NE(h.LoadScene("scenes/Sandbox.json"), nullptr);
    auto shot = h.tempDir() / "sandbox.png";
    o.frames = 3;
    o.fixedFrameTime = 1.0f / 60.0f;
    o.screenshotPath = shot.string();
    int code = DesktopBackend().Run(h.runtime(), o);
    if (code == kExitNoGraphics) GTEST_SKIP() << "no OpenGL 3.3 context could be made (SDL_VIDEODRIVER=offscreen)";
    ASSERT_EQ(code, kExitOk);
    std::string error;
    auto frame = Texture2D::LoadFromFile(shot.string(), &error);
    ASSERT_NE(frame, nullptr) << error;

    int red = 0, green = 0, blue = 0, room = 0, dark = 0;
    for (int y = 0; y < frame->height(); y += 2)
        for (int x = 0; x < frame->width(); x += 2) {
            Color c = frame->GetPixel(x, y);
            const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            if (hi < 0.03f) ++dark;
            else if (c.r > 1.8f * c.g && c.r > 1.8f * c.b) ++red;
            else if (c.g > 1.5f * c.r && c.g > 1.2f * c.b) ++green;
            else if (c.b > 1.5f * c.r && c.b > 1.2f * c.g) ++blue;
            else if (hi - lo < 0.15f) ++room;  // the grey walls and the dark wooden floor
        }
    const int total = (frame->width() / 2) * (frame->height() / 2);
    EXPECT_GT(red, 50);
    EXPECT_GT(green, 50);
    EXPECT_GT(blue, 50);
    EXPECT_GT(room, total / 4) << "walls and floor";
    EXPECT_LT(dark, total * 9 / 10) << "not blank";
}
