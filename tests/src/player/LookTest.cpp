#include <cmath>

#include "PlayerFixture.h"
#include "engine/input/Cursor.h"
#include "engine/math/Mathf.h"

namespace PlayerTest {
namespace {

// The look input is written straight into the hub (no adapter in these scenes).
class LookTest : public PlayerFixture {
protected:
    void Look(const Vector2& v, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            InputManager::SetMouseInput(v);
            h.Step();
        }
    }
    Player* LoadLook(const std::string& controls = "") {
        return Load("", Vector3(0, 0.05f, 0), controls.empty() ? "" : R"({ "controlSettings": )" + controls + " }",
                    false);
    }
    Engine::Transform* CameraT() { return player->Main().camera->transform(); }
};

TEST_F(LookTest, PitchStopsAtNinetyWhileYawKeepsGrowing) {
    LoadLook();
    Settle(2);
    float perFrame = 400.0f / InputManager::DPIKoeff();  // 400 degrees of look a frame
    Look(Vector2(perFrame, perFrame), 1);
    EXPECT_FLOAT_EQ(player->TargetLookAngles.y, 90.0f);
    EXPECT_FLOAT_EQ(player->LookAngles.y, 90.0f);  // no smoothing: the view takes the target
    EXPECT_NEAR(player->LookAngles.x, 400.0f, 1e-3f);
    Look(Vector2(perFrame, -3 * perFrame), 1);
    EXPECT_FLOAT_EQ(player->LookAngles.y, -90.0f);
    EXPECT_NEAR(player->LookAngles.x, 800.0f, 1e-2f);
    // The body turns by the yaw only, the camera pitches by the negated pitch only.
    Vector3 forward = player->transform()->forward();
    EXPECT_NEAR(forward.x, std::sin(80.0f * Engine::Mathf::Deg2Rad), 1e-4f);
    EXPECT_NEAR(CameraT()->forward().y, -1.0f, 1e-4f);  // looking straight down
}

TEST_F(LookTest, SmoothingMixesTheTargetWithAFrameTimeStepTowardsIt) {
    h.set_frameTime(1.0f / 30.0f);
    LoadLook(R"({ "mouseSmoothing": 0.5 })");
    Settle(2);
    ASSERT_FLOAT_EQ(player->Controls().MouseSmoothing(), 0.5f);
    Look(Vector2(30.0f / InputManager::DPIKoeff(), 0));
    float target = player->TargetLookAngles.x;
    ASSERT_NEAR(target, 30.0f, 1e-3f);
    float step = target / 30.0f;  // from 0 towards the target by the frame time
    EXPECT_NEAR(player->LookAngles.x, target + (step - target) * 0.5f, 1e-3f);
    EXPECT_NEAR(player->LookAnglesDelta.x, player->LookAngles.x, 1e-3f);
}

struct PitchCase {
    const char* name;
    float cameraPitch;  // the camera's local x rotation as written
    float expected;     // the view pitch read back
};

class ResetMouseTest : public LookTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(ResetMouseTest, ReadsTheViewBackFromTheBodyAndTheCamera) {
    const PitchCase c = GetParam();
    LoadLook();
    Settle(2);
    player->transform()->set_localRotation(Engine::Quaternion::Euler(0, 135, 0));
    CameraT()->set_localRotation(Engine::Quaternion::Euler(c.cameraPitch, 0, 0));
    // The scene graph reads the pitch back in [0, 360): 10 degrees up reads 350.
    ASSERT_NEAR(CameraT()->localEulerAngles().x, Engine::Mathf::Repeat(c.cameraPitch, 360.0f), 1e-2f);
    player->ResetMouse();
    EXPECT_NEAR(player->LookAngles.x, 135.0f, 1e-3f);
    EXPECT_NEAR(player->LookAngles.y, c.expected, 1e-3f);
    EXPECT_EQ(player->LookAngles, player->TargetLookAngles);
    // The look step continues from there: the camera keeps its direction.
    Look(Vector2(0, 0));
    EXPECT_NEAR(CameraT()->localEulerAngles().x, Engine::Mathf::Repeat(-c.expected, 360.0f), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Pitches, ResetMouseTest,
                         ::testing::Values(PitchCase{"TenUpReads350", -10, 10}, PitchCase{"TenDown", 10, -10},
                                           PitchCase{"Level", 0, 0}, PitchCase{"StraightUp", -90, 90},
                                           PitchCase{"StraightDown", 90, -90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookTest, TheCursorIsLockedOnlyWhileControlsAndTheLockAreOn) {
    LoadLook();
    h.Step();
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::Locked);
    EXPECT_FALSE(Engine::Cursor::visible());
    player->Controls().controlsEnabled = false;
    h.Step();
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::None);
    EXPECT_TRUE(Engine::Cursor::visible());
}

}  // namespace
}  // namespace PlayerTest
