// The controller package's small helpers and its moving test platform.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "Amble/Extensions.h"
#include "Amble/Platform.h"
#include "PlayerFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderWorld.h"

namespace PlayerTest {
namespace {

// The mask holds bits 0 and 3, so it equals 9 and layer 4 is a clear bit inside it. Layer 40 lies
// past the end of a 32-bit mask and must come back false rather than shift out of range. In the
// text cases a missing string, an empty one and pure whitespace count as blank, while inner or
// surrounding spaces around real letters do not.
TEST(AmbleExtensions, ContainsReadsTheLayersBitAndBlankTextIsNullOrWhitespace) {
    Engine::LayerMask mask((1 << 0) | (1 << 3));
    EXPECT_TRUE(Amble::Extensions::Contains(mask, 3));
    EXPECT_TRUE(Amble::Extensions::Contains(mask, 0));
    EXPECT_FALSE(Amble::Extensions::Contains(mask, 4));
    EXPECT_FALSE(Amble::Extensions::Contains(mask, 40));
    struct Case {
        std::optional<std::string> text;
        bool blank;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{"", true}, Case{"  ", true}, Case{" \t\n", true},
                          Case{" a ", false}, Case{"Pick Up", false}})
        EXPECT_EQ(Amble::Extensions::IsNullOrWhitespace(c.text), c.blank) << (c.text ? *c.text : "(none)");
}

class PlatformMotionTest : public PlayerFixture {
protected:
    PlatformMotionTest() : PlayerFixture(0.02f) {}
};

TEST_F(PlatformMotionTest, ThePlatformSwingsAlongItsMovementAndTurnsAtItsRate) {
    // The player spawns at (10, 10), well off the platform's path, so his body cannot disturb the
    // motion being measured.
    Load("", Vector3(10, 0.05f, 10));
    auto* go = Engine::GameObject::Create("Platform");
    go->transform()->set_position(Vector3(0, 0.25f, 0));
    go->AddComponent<Engine::BoxCollider>()->set_size(Vector3(2, 0.5f, 2));
    go->AddComponent<Engine::Rigidbody>()->set_isKinematic(true);
    auto* platform = go->AddComponent<Amble::Platform>();
    platform->Movement = Vector3(2, 0, 0);
    platform->Frequency = 1;
    platform->Rotation = Vector3(0, 45, 0);
    h.StepSeconds(1.0f);
    // Moves by Movement x sin(pi t) x dt x sqrt 2 per step: out along +x over the first second.
    float x = go->transform()->position().x;
    // The sum of sin(pi t) x dt over the first second approaches 2 / pi, so the expected x is 2 x
    // 1.414 x 0.637, about 1.80.
    EXPECT_NEAR(x, 2.0f * 1.4142135f * 2.0f / 3.14159265f, 0.1f);
    EXPECT_NEAR(go->transform()->position().y, 0.25f, 1e-4f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 45.0f, 1.5f);
    // Between one and two seconds the sine is negative, so the steps cancel those of the first
    // second.
    h.StepSeconds(1.0f);
    EXPECT_NEAR(go->transform()->position().x, 0.0f, 0.1f);  // and back over the next
}

TEST_F(PlatformMotionTest, TheCapsuleDrawingHasTwoSpheresAndFourLines) {
    // The render module is added before the scene loads, and the lines are read back from
    // DebugDraw without a step in between.
    h.runtime().AddModule(std::make_unique<Engine::RenderWorld>());
    Load();
    Amble::Extensions::GizmosDrawCapsule(Vector3(0, 1, 0), 2.0f, 0.5f, 0.55f);
    const auto& lines = Engine::DebugDraw::Lines();
    ASSERT_FALSE(lines.empty());
    int joining = 0;
    // With centre y 1, height 2 and radius 0.5 the sphere centres sit at 1 + 0.5 and 1 - 0.5. A
    // joining line therefore starts at y 1.5 and ends at 0.5, which sets it apart from the sphere
    // outlines.
    for (const auto& l : lines)
        if (std::fabs(l.start.y - 1.5f) < 1e-4f && std::fabs(l.end.y - 0.5f) < 1e-4f) ++joining;
    EXPECT_EQ(joining, 4);
}

}  // namespace
}  // namespace PlayerTest
