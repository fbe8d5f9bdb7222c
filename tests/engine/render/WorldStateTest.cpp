/*
 * Checks debug lines, quality and render settings, and the world's list of enabled lights. The
 * last test runs a Runtime without a render world and shows that reads then give defaults and
 * writes are dropped.
 */
#include "RenderFixture.h"
#include "engine/core/Debug.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

using namespace Engine;

using RenderWorldState = RenderFixture;

TEST_F(RenderWorldState, DebugLinesLastOneFrameOrTheirDuration) {
    Step();
    DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Color::red);
    DebugDraw::Sphere({0, 0, 0}, 1, Color::green, 0.5f);
    // One line plus a sphere drawn as 72 segments, 3 * 24; the line has no duration, so the next
    // frame removes it.
    EXPECT_EQ(DebugDraw::Lines().size(), 1u + 3u * 24u);
    Step();
    EXPECT_EQ(DebugDraw::Lines().size(), 72u) << "the plain line went";
    // With the step before, 41 frames are about 0.68 seconds, past the sphere's 0.5.
    Step(40);
    EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST_F(RenderWorldState, AntiAliasingTakesOnlySupportedSampleCounts) {
    // Unsupported values fall to the nearest lower count, 3 to 2 and 16 to 8; below 2 the result
    // is 0.
    struct Case {
        int set, expect;
    } cases[] = {{0, 0}, {2, 2}, {4, 4}, {8, 8}, {3, 2}, {16, 8}, {-1, 0}, {1, 0}};
    for (auto& c : cases) {
        QualitySettings::set_antiAliasing(c.set);
        EXPECT_EQ(QualitySettings::antiAliasing(), c.expect) << c.set;
    }
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::names().size()) - 1);
}

TEST_F(RenderWorldState, SettingsAndLightsLiveInTheWorld) {
    RenderSettings::set_fog(true);
    RenderSettings::set_fogColor(Color::black);
    EXPECT_TRUE(world->renderSettings().fog);
    EXPECT_EQ(RenderSettings::fogColor(), Color::black);
    auto* light = Make<Light>("Lamp");
    light->set_type(LightType::Directional);
    // Out of range on purpose: the angle is limited to 179.
    light->set_spotAngle(500);
    EXPECT_EQ(light->spotAngle(), 179.0f);
    ASSERT_EQ(world->lights().size(), 1u);
    light->set_enabled(false);
    EXPECT_TRUE(world->lights().empty());
}

TEST(RenderWithoutWorld, StaticFrontsReadDefaults) {
    Runtime rt;
    EXPECT_FALSE(RenderSettings::fog());
    RenderSettings::set_fog(true);  // dropped: nowhere to keep it
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    DebugDraw::Line({}, {1, 1, 1});
    EXPECT_TRUE(DebugDraw::Lines().empty());
}
