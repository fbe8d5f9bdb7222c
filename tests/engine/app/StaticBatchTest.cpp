#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/DesktopBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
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

// Runs a scripted change in the frame it is due.
class Script : public Behaviour {
public:
    std::function<void(int)> step;
    void Update() override {
        if (step) step(static_cast<int>(Time::frameCount()));
    }
};

// Rows of boxes in two colours under a sun and two short point lights, with a camera before
// them: geometry that rests long enough is drawn batched, and must look as it did drawn part
// by part.
class StaticBatch : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        shot = std::filesystem::temp_directory_path() / ("hh_batch_" + std::to_string(::getpid()) + "_" + name + ".png");
        std::filesystem::remove(shot);
    }
    void TearDown() override {
        rt.reset();
        std::filesystem::remove(shot);
    }

    // A new runtime with the rows of boxes; a run of the back end ends its scene.
    void Build() {
        rt.reset();
        rt = std::make_unique<Runtime>();
        rt->AddModule(std::make_unique<RenderWorld>());
        auto* camGo = GameObject::Create("Main Camera");
        camGo->set_tag("MainCamera");
        camGo->transform()->SetPositionAndRotation({0, 3, -7}, Quaternion::Euler(20, 0, 0));
        auto* cam = camGo->AddComponent<Camera>();
        cam->set_clearFlags(CameraClearFlags::SolidColor);
        cam->set_backgroundColor(Color(0.05f, 0.05f, 0.08f, 1));
        auto* sun = GameObject::Create("Sun");
        sun->transform()->set_rotation(Quaternion::Euler(50, 30, 0));
        sun->AddComponent<Light>()->set_type(LightType::Directional);
        for (float x : {-3.0f, 3.0f}) {
            auto* go = GameObject::Create("Lamp");
            go->transform()->set_position({x, 1.5f, 0});
            auto* l = go->AddComponent<Light>();
            l->set_type(LightType::Point);
            l->set_range(3.5f);
            l->set_color(x < 0 ? Color(1, 0.6f, 0.3f, 1) : Color(0.3f, 0.6f, 1, 1));
        }
        red = std::make_shared<Material>();
        red->set_color(Color(0.8f, 0.2f, 0.2f, 1));
        grey = std::make_shared<Material>();
        grey->set_color(Color(0.6f, 0.6f, 0.6f, 1));
        parts.clear();
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 3; ++j)
                parts.push_back(Cube("Part", {static_cast<float>(i) - 3.0f, 0.4f, static_cast<float>(j) * 1.5f - 1.5f},
                                     (i + j) % 2 ? red : grey, Quaternion::Euler(0, static_cast<float>(15 * i), 0)));
        script = GameObject::Create("Script")->AddComponent<Script>();
    }

    GameObject* Cube(const std::string& name, const Vector3& at, std::shared_ptr<Material> m,
                     const Quaternion& rotation = Quaternion::identity) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPositionAndRotation(at, rotation);
        go->transform()->set_localScale({0.8f, 0.8f, 0.8f});
        go->AddComponent<MeshFilter>()->set_sharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
        go->AddComponent<MeshRenderer>()->set_sharedMaterial(std::move(m));
        return go;
    }

    // The frame after `frames` frames of the scene Build made; false without a GL context.
    bool Render(int frames, Texture2D& out) {
        BackendOptions o;
        o.width = 160;
        o.height = 120;
        o.frames = frames;
        o.fixedFrameTime = 1.0f / 60.0f;
        o.showFrameTime = false;  // its figures differ from run to run
        o.screenshotPath = shot.string();
        DesktopBackend backend;
        int code = backend.Run(*rt, o);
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

    // Pixels whose channels differ by more than a rounding step.
    static int Differing(const Texture2D& x, const Texture2D& y) {
        auto a = x.GetPixels32(), b = y.GetPixels32();
        EXPECT_EQ(a.size(), b.size());
        int off = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)}) > 2) ++off;
        return off;
    }
    static bool Reddish(const Color& c) { return c.r > 0.2f && c.r > 1.5f * c.g && c.r > 1.5f * c.b; }

    std::unique_ptr<Runtime> rt;
    std::shared_ptr<Material> red, grey;
    std::vector<GameObject*> parts;
    Script* script = nullptr;
    std::filesystem::path shot;
};

#define RENDER_OR_SKIP(frames, tex)                                                          \
    if (!Render(frames, tex)) {                                                              \
        if (HasFailure()) return;                                                            \
        GTEST_SKIP() << "no OpenGL 3.3 context could be made (SDL_VIDEODRIVER=offscreen)"; \
    }

}  // namespace

TEST_F(StaticBatch, RestingPartsLookAsTheyDidDrawnOneByOne) {
    Texture2D first, settled;
    Build();
    RENDER_OR_SKIP(2, first);
    Build();
    RENDER_OR_SKIP(60, settled);
    int lit = 0;
    for (const Color32& c : first.GetPixels32()) lit += (c.r + c.g + c.b) / 3 > 40 ? 1 : 0;
    EXPECT_GT(lit, first.width() * first.height() / 10) << "the parts are in view and lit";
    // Posing on the CPU may move an edge by a rounding step, no more.
    EXPECT_LE(Differing(first, settled), first.width() * first.height() / 500);
}

// Parts marked static are batched from their first frame on; a mirrored one keeps its own draw.
TEST_F(StaticBatch, PartsMarkedStaticAndMirroredOnesLookTheSame) {
    Texture2D plain, marked;
    for (bool isStatic : {false, true}) {
        Build();
        for (GameObject* go : parts) go->set_isStatic(isStatic);
        auto* mirrored = Cube("Mirrored", {0, 1.6f, 0}, red);
        mirrored->transform()->set_localScale({-0.8f, 0.8f, 0.8f});
        mirrored->set_isStatic(isStatic);
        RENDER_OR_SKIP(1, isStatic ? marked : plain);
    }
    EXPECT_LE(Differing(plain, marked), plain.width() * plain.height() / 500);
}

// A part that moves, changes colour or goes after it joined a batch is drawn as it is now.
TEST_F(StaticBatch, APartThatChangesLeavesItsBatch) {
    Texture2D before, after;
    for (int frames : {40, 50}) {
        Build();
        auto* mover = Cube("Mover", {-2.5f, 2.2f, -2}, red);
        auto* fading = Cube("Fading", {2.5f, 2.2f, -2}, grey);
        auto* going = Cube("Going", {0, 2.2f, -2}, red);
        script->step = [=](int frame) {
            if (frame != 45) return;
            mover->transform()->set_position({-1.2f, 2.2f, -2});
            auto own = std::make_shared<Material>();
            own->set_color(Color(0.9f, 0.1f, 0.1f, 1));
            fading->GetComponent<MeshRenderer>()->set_sharedMaterial(own);
            Object::Destroy(going);
        };
        RENDER_OR_SKIP(frames, frames == 40 ? before : after);
    }
    // Reddish pixels in a band of columns.
    auto band = [&](const Texture2D& t, int x0, int x1) {
        int reddish = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < t.height(); ++y) reddish += Reddish(t.GetPixel(x, y)) ? 1 : 0;
        return reddish;
    };
    int moverOld = band(before, 14, 34), goingOld = band(before, 72, 88), fadingOld = band(before, 126, 146);
    ASSERT_GT(moverOld, 0);
    ASSERT_GT(goingOld, 0);
    EXPECT_LT(band(after, 14, 34), moverOld) << "moved away from its old place";
    EXPECT_LT(band(after, 72, 88), goingOld) << "destroyed";
    EXPECT_GT(band(after, 126, 146), fadingOld) << "turned red";
}
