/*
 * Checks the camera's conversions between screen, viewport and world, and how cameras are looked
 * up, ordered and sized. The projection tests run for a landscape and a portrait screen and mostly
 * convert a point one way and back, so they need no hand-written matrices. The lookup tests change
 * tags, enabled states and depths and then query again at once, without running a frame. In both
 * groups the screen size belongs to the world, and cameras follow it.
 */
#include "RenderFixture.h"
#include "engine/render/Camera.h"

using namespace Engine;

struct ScreenSize {
    int width, height;
};

class CameraProjection : public RenderFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        // The camera is moved off the origin and turned about two axes, so a swapped axis or a
        // missing offset would show up in the results.
        world->SetScreenSize(GetParam().width, GetParam().height);
        cam = Make<Camera>("Cam");
        cam->transform()->set_position({1, 2, -3});
        cam->transform()->set_rotation(Quaternion::Euler(10, 30, 0));
    }
    Camera* cam = nullptr;
};

TEST_P(CameraProjection, ScreenPointToRayAndBackLandsOnTheSamePixel) {
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    // The points include two opposite corners, the centre and two uneven positions, so an error in
    // scale or a flipped axis cannot cancel out.
    const Vector2 points[] = {{0, 0}, {w, h}, {w * 0.5f, h * 0.5f}, {w * 0.1f, h * 0.8f}, {w * 0.93f, h * 0.2f}};
    for (const Vector2& s : points) {
        Ray ray = cam->ScreenPointToRay(Vector3(s.x, s.y, 0));
        // All points along one ray must project to the same pixel, whether 0.5 or 60 away.
        for (float d : {0.5f, 4.0f, 60.0f}) {
            Vector3 back = cam->WorldToScreenPoint(ray.GetPoint(d));
            EXPECT_NEAR(back.x, s.x, 0.05f) << "point " << s.x << "," << s.y << " at " << d;
            EXPECT_NEAR(back.y, s.y, 0.05f);
            EXPECT_GT(back.z, 0.0f);
        }
    }
}

TEST_P(CameraProjection, RayStartsOnTheNearPlaneAndTheCentreLooksForward) {
    Vector3 forward = cam->transform()->forward();
    Ray centre = cam->ScreenPointToRay(Vector3(GetParam().width * 0.5f, GetParam().height * 0.5f, 0));
    ExpectNear(centre.direction(), forward);
    ExpectNear(centre.origin(), cam->transform()->position() + forward * cam->nearClipPlane());

    Ray corner = cam->ScreenPointToRay(Vector3::zero);
    // The distance is measured along the forward direction. The corner of the near plane is
    // farther from the camera in a straight line than nearClipPlane, so a plain distance would not
    // match.
    float along = Vector3::Dot(corner.origin() - cam->transform()->position(), forward);
    EXPECT_NEAR(along, cam->nearClipPlane(), 1e-4f);
}

TEST_P(CameraProjection, WorldPointAheadIsAtTheCentreWithItsDistance) {
    Vector3 p = cam->transform()->position() + cam->transform()->forward() * 7.0f;
    ExpectNear(cam->WorldToScreenPoint(p), Vector3(GetParam().width * 0.5f, GetParam().height * 0.5f, 7.0f), 1e-2f);
    // The sign of z tells the sides apart: a point 7 ahead gives z = 7, and a point behind gives a
    // negative value.
    Vector3 behind = cam->transform()->position() - cam->transform()->forward() * 2.0f;
    EXPECT_LT(cam->WorldToScreenPoint(behind).z, 0.0f);
}

TEST_P(CameraProjection, ViewportCornersMatchScreenCorners) {
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    // Viewport x and y run from 0 to 1 across the screen, and z is the distance ahead of the
    // camera in world units, which must survive the round trip. The {1, 0} corner would expose x
    // and y being swapped.
    struct Case {
        Vector3 viewport;
        Vector2 screen;
    } cases[] = {{{0, 0, 3}, {0, 0}}, {{1, 1, 3}, {w, h}}, {{0.5f, 0.5f, 10}, {w / 2, h / 2}}, {{1, 0, 5}, {w, 0}}};
    for (auto& c : cases) {
        Vector3 s = cam->WorldToScreenPoint(cam->ViewportToWorldPoint(c.viewport));
        EXPECT_NEAR(s.x, c.screen.x, 0.05f);
        EXPECT_NEAR(s.y, c.screen.y, 0.05f);
        EXPECT_NEAR(s.z, c.viewport.z, 1e-3f);
    }
}

// The aspect ratios are about 1.78 and 0.56, so width and height cannot be mixed up unnoticed.
INSTANTIATE_TEST_SUITE_P(Sizes, CameraProjection, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

using CameraLookup = RenderFixture;

TEST_F(CameraLookup, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Make<Camera>("Untagged", &a);
    Camera* tagged = Make<Camera>("Tagged", &b);
    // A camera without the tag is never used as a fallback, even when no tagged one exists.
    EXPECT_EQ(Camera::main(), nullptr);
    b->set_tag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    EXPECT_EQ(Camera::allCamerasCount(), 2);

    // Disabling the component and deactivating its object both take the camera out of main and out
    // of the count, and undoing either brings it back.
    tagged->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    tagged->set_enabled(true);
    b->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    b->SetActive(true);
    EXPECT_EQ(Camera::main(), tagged);
    // The destroyed camera is gone as soon as this call returns, leaving only the untagged one in
    // the count.
    Object::DestroyImmediate(b);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraLookup, ItemCameraDrawsOverTheMainOneWithItsOwnLayers) {
    GameObject* go = nullptr;
    Camera* main = Make<Camera>("Main", &go);
    go->set_tag("MainCamera");
    // The two masks are exact opposites: the main camera draws everything but layer 8 and the item
    // camera draws only layer 8, so no layer is drawn twice.
    main->set_cullingMask(~(1 << 8));
    Camera* item = Make<Camera>("ItemCamera");
    item->set_depth(1);
    item->set_cullingMask(1 << 8);
    item->set_clearFlags(CameraClearFlags::Depth);
    main->set_depth(0);

    // Enabled first but deeper: drawn last.
    item->set_enabled(false);
    item->set_enabled(true);
    main->set_enabled(false);
    main->set_enabled(true);
    auto order = world->CamerasByDepth();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], main);
    EXPECT_EQ(order[1], item);
    EXPECT_TRUE(item->DrawsLayer(8));
    EXPECT_FALSE(item->DrawsLayer(0));
    EXPECT_FALSE(main->DrawsLayer(8));
    EXPECT_TRUE(main->DrawsLayer(31));
    // A 32-bit mask has no bit for layer 32, and shifting by 32 is undefined in C++, so the index
    // must be range checked before the shift.
    EXPECT_FALSE(main->DrawsLayer(32));
}

TEST_F(CameraLookup, PixelSizeFollowsTheDisplay) {
    Camera* cam = Make<Camera>("Cam");
    // The size is read from the world at each call, so a camera made earlier follows a later
    // resize.
    EXPECT_EQ(cam->pixelWidth(), RenderWorld::kDefaultWidth);
    world->SetScreenSize(640, 480);
    EXPECT_EQ(cam->pixelWidth(), 640);
    EXPECT_EQ(cam->pixelHeight(), 480);
    // Sizes below 1 are raised to 1 on each axis, which also keeps an aspect ratio from dividing
    // by zero.
    world->SetScreenSize(0, -5);  // a minimised window
    EXPECT_EQ(cam->pixelWidth(), 1);
    EXPECT_EQ(cam->pixelHeight(), 1);
}
