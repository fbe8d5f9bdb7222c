/*
 * Renders the house from the player's starting view and checks the picture against the scene's own
 * geometry. Rays through a grid of pixels first sort each sample into wall, floor or other by the
 * collider they hit. The desktop backend then draws three frames offscreen and saves a screenshot,
 * which is read back and sampled on the same grid in the same order. Brightness is judged per kind
 * of surface, so the test needs no stored reference image.
 */
#include <cstdlib>

#include "../house/HouseFixture.h"
#include "engine/app/DesktopBackend.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/core/Asset.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace HouseTest {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

enum class Seen { Other, Wall, Floor };

class HouseShot : public HouseFixture {
protected:
    void SetUp() override {
        // Set before the base set-up, so that it is in place before SDL reads it. The last
        // argument, 0, keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        HouseFixture::SetUp();
    }
    void AddModules() override {
        // The same options object is handed to the backend later, so the camera's rays and the
        // screenshot share one picture size.
        options.width = kWidth;
        options.height = kHeight;
        HeadlessBackend::EnsureModules(h->runtime(), options);
    }

    // What the view's ray through a pixel meets first: a wall face, a floor top, or else.
    static Seen Classify(const Camera& cam, int x, int y) {
        RaycastHit hit;
        // The half-pixel offset aims through the pixel's centre. A ray that meets nothing within
        // 30 units counts as Other.
        if (!Physics::Raycast(cam.ScreenPointToRay({x + 0.5f, y + 0.5f, 0}), hit, 30.0f)) return Seen::Other;
        auto* r = hit.collider()->GetComponent<MeshRenderer>();
        auto mat = r ? r->sharedMaterial() : nullptr;
        if (!mat) return Seen::Other;
        const std::string& path = mat->path();
        // The material alone is not enough: a wall's top edge or a floor slab's side would pass
        // for the wrong surface, so the normal must agree too.
        bool upward = hit.normal().y > 0.9f, sideways = std::fabs(hit.normal().y) < 0.1f;
        if (sideways && path == "materials/Wall.json") return Seen::Wall;
        if (upward && (path == "materials/Floor.json" || path == "materials/FloorTile.json")) return Seen::Floor;
        return Seen::Other;
    }

    BackendOptions options;
};

// The house from the spawn, drawn offscreen: walls and floor where the view's rays meet them,
// lit enough to see.
TEST_F(HouseShot, TheViewFromTheSpawnShowsLitWallsAndFloor) {
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    constexpr int kStep = 4;
    // Filled row by row before the backend runs. At a step of 4 that gives 80 by 45, or 3600
    // samples.
    std::vector<Seen> seen;
    for (int y = 0; y < kHeight; y += kStep)
        for (int x = 0; x < kWidth; x += kStep) seen.push_back(Classify(*cam, x, y));

    auto shot = h->tempDir() / "house.png";
    options.frames = 3;
    options.fixedFrameTime = 1.0f / 60.0f;
    options.screenshotPath = shot.string();
    int code = DesktopBackend().Run(h->runtime(), options);
    if (code == kExitNoGraphics) GTEST_SKIP() << "no OpenGL 3.3 context could be made (SDL_VIDEODRIVER=offscreen)";
    ASSERT_EQ(code, kExitOk);
    std::string error;
    auto frame = Texture2D::LoadFromFile(shot.string(), &error);
    ASSERT_NE(frame, nullptr) << error;
    ASSERT_EQ(frame->width(), kWidth);

    int walls = 0, floors = 0, litWalls = 0, litFloors = 0, dark = 0, samples = 0;
    float wallLight = 0, floorLight = 0;
    // Advances with every sample, whatever its kind, to stay in step with the list of ray results.
    size_t i = 0;
    for (int y = 0; y < kHeight; y += kStep)
        for (int x = 0; x < kWidth; x += kStep, ++i) {
            Color c = frame->GetPixel(x, y);
            float light = (c.r + c.g + c.b) / 3.0f;
            ++samples;
            if (light < 0.03f) ++dark;
            if (seen[i] == Seen::Wall) {
                ++walls;
                wallLight += light;
                if (light > 0.12f && c.r >= c.b) ++litWalls;  // a warm grey, not black
            } else if (seen[i] == Seen::Floor) {
                ++floors;
                floorLight += light;
                if (light > 0.04f) ++litFloors;
            }
        }
    // Of 3600 samples, fewer than 900 may be dark, more than 720 must be wall and more than 360
    // floor.
    EXPECT_LT(dark, samples / 4) << "not blank";
    EXPECT_GT(walls, samples / 5) << "walls in view";
    EXPECT_GT(floors, samples / 10) << "floor in view";
    EXPECT_GT(litWalls, walls * 9 / 10);
    EXPECT_GT(litFloors, floors * 9 / 10);
    // The averages divide by these counts, so an empty kind is left to the checks above.
    if (walls > 0 && floors > 0) {
        EXPECT_GT(wallLight / static_cast<float>(walls), floorLight / static_cast<float>(floors))
            << "the walls are paler than the floor";
    }
}

}  // namespace
}  // namespace HouseTest
