// The player's settings records, its module contract, its template, and the stand-ins around it.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Amble/FootstepAsset.h"
#include "Amble/PlayerModule.h"
#include "GameCore/Events/GameEventManager.h"
#include "PlayerFixture.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "engine/input/Cursor.h"

namespace PlayerTest {
namespace {

using GameCore::UI::Adapter::AdaptersConfig;

// Pins down what the player's settings setters store, how the player template is wired, the order
// its modules run in, and how key input reaches the static input hub, ending with a change from
// menu to match. The table tests run one body per row; the others build on PlayerFixture, where
// Load must come before any use of player. The hub outlives each test, so the fixture resets it
// before and after. Several tests also write static events or call the hub directly, without
// loading a scene.
struct ClampCase {
    const char* name;
    // Writes through the setter and reads through the getter, so the comparison sees what was
    // stored. Whole-number settings are cast to float so that one table type serves them all.
    std::function<void(Player&)> write;
    std::function<float(Player&)> read;
    float expected;
};

class ClampTest : public PlayerFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, ASetterStoresTheClampedValue) {
    const ClampCase& c = GetParam();
    Load();
    c.write(*player);
    EXPECT_FLOAT_EQ(c.read(*player), c.expected);
}

// Each row writes past one bound and expects that bound back: 12 passes become 8 and 0 passes
// become 1. Sweep strength and acceleration have a floor of 0.0001, so writing 0 never leaves a
// zero there, while air acceleration may be exactly 0.
const ClampCase kClamps[] = {
    {"MouseSmoothingAboveOne", [](Player& p) { p.Controls().set_MouseSmoothing(1.5f); },
     [](Player& p) { return p.Controls().MouseSmoothing(); }, 1.0f},
    {"MouseSmoothingBelowZero", [](Player& p) { p.Controls().set_MouseSmoothing(-1.0f); },
     [](Player& p) { return p.Controls().MouseSmoothing(); }, 0.0f},
    {"NoPasses", [](Player& p) { p.Collisions().set_ContinuousCollisionDetectionPasses(0); },
     [](Player& p) { return float(p.Collisions().ContinuousCollisionDetectionPasses()); }, 1.0f},
    {"TooManyPasses", [](Player& p) { p.Collisions().set_ContinuousCollisionDetectionPasses(12); },
     [](Player& p) { return float(p.Collisions().ContinuousCollisionDetectionPasses()); }, 8.0f},
    {"WeakSweep", [](Player& p) { p.Collisions().set_ContinuousCollisionDetectionStrength(0); },
     [](Player& p) { return p.Collisions().ContinuousCollisionDetectionStrength(); }, 0.0001f},
    {"NoAcceleration", [](Player& p) { p.Movement().set_Acceleration(0); },
     [](Player& p) { return p.Movement().Acceleration(); }, 0.0001f},
    {"HugeDeceleration", [](Player& p) { p.Movement().set_Deceleration(5000); },
     [](Player& p) { return p.Movement().Deceleration(); }, 1000.0f},
    {"NegativeAirAccelerate", [](Player& p) { p.Movement().set_AirAccelerate(-3); },
     [](Player& p) { return p.Movement().AirAccelerate(); }, 0.0f},
    {"LoudSteps", [](Player& p) { p.Footstep().set_GlobalVolume(2); },
     [](Player& p) { return p.Footstep().GlobalVolume(); }, 1.0f},
};

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Setters, ClampTest, ::testing::ValuesIn(kClamps),
                         [](const auto& info) { return std::string(info.param.name); });

class PlayerSettingsTest : public PlayerFixture {};

TEST_F(PlayerSettingsTest, SpeedIncludesTheGameSpeedAndWritesThePlainValue) {
    Load();
    // The getter multiplies the stored speed by the match speed and the setter stores its argument
    // as given. The template's 3.5 reads as 3.5 * 0.7 = 2.45; after writing 4 the field holds 4
    // and the getter gives 4 * 0.7 = 2.8. Reading Speed() and writing it back would therefore
    // scale the speed twice.
    GameCore::GameManager::Instance()->SpeedMultiplier = 0.7f;
    EXPECT_NEAR(player->Movement().Speed(), 2.45f, 1e-5f);
    player->Movement().set_Speed(4);
    EXPECT_FLOAT_EQ(player->Movement().speed, 4.0f);
    EXPECT_NEAR(player->Movement().Speed(), 2.8f, 1e-5f);
}

TEST_F(PlayerSettingsTest, TheTemplateWiresCameraControllerAndBodyPoints) {
    Load();
    h.Step();
    ASSERT_NE(player->Main().camera.get(), nullptr);
    EXPECT_EQ(player->Main().camera->gameObject()->name(), "Camera");
    EXPECT_EQ(player->gameObject()->tag(), "Player");
    ASSERT_NE(player->Controller(), nullptr);
    // The controller's height and the player's own CurrentHeight are separate values that must
    // start out equal.
    EXPECT_FLOAT_EQ(player->Controller()->height(), 1.7f);
    EXPECT_FLOAT_EQ(player->CurrentHeight, 1.7f);
    EXPECT_FLOAT_EQ(player->Main().camera->transform()->localPosition().y, 1.5f);
    const auto& points = player->BotColliderInfo().TargetTransform();
    EXPECT_EQ(points.MiddlePoints.size(), 4u);
    EXPECT_EQ(points.LeftSidePoints.size(), 2u);
    for (auto& p : points.MiddlePoints) EXPECT_TRUE(p->IsChildOf(player->transform()));
    EXPECT_FALSE(player->BotColliderInfo().SideAngleNumberPoints().empty());
    // The swim record exists with its defaults although the scene gives only its factor.
    EXPECT_FLOAT_EQ(player->Movement().Swim().swimHeight, 0.8f);
    // The house's footstep asset; without an asset the step counter never moves.
    ASSERT_NE(player->Footstep().Asset(), nullptr);
    EXPECT_EQ(player->Footstep().Asset()->path(), "config/footsteps/PlayerFootsteps.json");
    // With the asset gone, a second of walking must leave the timer untouched, hence the exact
    // comparison with 0 instead of a tolerance.
    player->Footstep().set_Asset(nullptr);
    player->FootstepTimer = 0.0f;
    Hold(KeyCode::W);
    h.Step(60);
    EXPECT_EQ(player->FootstepTimer, 0.0f);
}

TEST_F(PlayerSettingsTest, WalkingWithAFootstepAssetCountsStepsAtItsCadence) {
    Load();
    auto asset = std::make_shared<Amble::FootstepAsset>();
    asset->walkTimer = 0.5f;
    // A step needs a surface entry: an asset without one is a configuration error.
    asset->defaultFootstepsName = "Default";
    // The entry carries the same name as defaultFootstepsName, so the default lookup has something
    // to find.
    asset->footsteps.resize(1);
    asset->footsteps[0].name = "Default";
    player->Footstep().set_Asset(asset);
    Settle();
    player->FootstepTimer = 0.5f;
    Hold(KeyCode::W);
    // Speed builds up during these 1.5 s, so the cadence is measured only afterwards.
    h.Step(90);  // up to full speed
    float before = player->FootstepTimer;
    h.Step(15);  // a quarter of a second at full walking speed
    float counted = before - player->FootstepTimer;
    // The timer runs down and gains walkTimer at a step. From 0.1 it goes to 0.1 - 0.25 + 0.5 =
    // 0.35, so the difference is -0.25 and adding 0.5 gives the 0.25 s that passed. One correction
    // is enough because 15 frames are shorter than one 0.5 s step.
    if (counted < 0) counted += asset->walkTimer;  // a step came and topped the timer up
    EXPECT_NEAR(counted, 0.25f, 0.02f);
}

// Records the calls of its module into a shared log.
class RecordingModule : public Amble::PlayerModule {
public:
    // Borrowed from the test and dereferenced by every callback, so it must be set before the
    // first frame and outlive the last one stepped.
    std::vector<std::string>* log = nullptr;
    std::string label;
    void Initialize() override { log->push_back("init " + label); }
    void BeforeUpdate() override { log->push_back("before " + label); }
    void AfterUpdate() override { log->push_back("after " + label); }
};

TEST_F(PlayerSettingsTest, ModulesRunByExecutionOrderAndSwitchedOffOnesAreOnlyInitialised) {
    Load();
    // The template brings modules of its own. They do not write to the log, but they do count in
    // Modules(), so the test checks the growth and not a total.
    const size_t templateModules = player->Modules().size();
    std::vector<std::string> log;
    // The log, label and order are set after AddComponent returns. That is early enough because
    // Initialize is expected in the next frame, not while the component is being added.
    auto add = [&](const std::string& label, int order, bool enabled) {
        auto* m = player->gameObject()->AddComponent<RecordingModule>();
        m->log = &log;
        m->label = label;
        m->set_ExecutionOrder(order);
        m->set_Enabled(enabled);
        return m;
    };
    // Added out of order on purpose: the expected run is -1, 0, 5, 5, and the two modules of order
    // 5 keep the order in which they were added. The disabled one takes its place by order among
    // the init calls and is missing from before and after.
    add("a5", 5, true);
    add("b5", 5, true);
    add("c-1", -1, true);
    add("off", 0, false);
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"init c-1", "init off", "init a5", "init b5", "before c-1", "before a5",
                                             "before b5", "after c-1", "after a5", "after b5"}));
    EXPECT_EQ(player->Modules().size(), templateModules + 4u);
    EXPECT_EQ(player->Modules()[0]->Player(), player);
}

// ------------------------------------------------------------------ input hub and adapters

struct DpiCase {
    const char* name;
    float dpi;
    float koeff;
};

class DpiTest : public ::testing::TestWithParam<DpiCase> {};

TEST_P(DpiTest, TheLookScaleIsTheReferenceDensityOverTheScreens) {
    EXPECT_FLOAT_EQ(InputManager::DPIKoeffFor(GetParam().dpi), GetParam().koeff);
}

// The factor is 320 divided by the screen's density, so 160 gives 2 and 640 gives 0.5. A density
// of zero, below zero or not a number gives 1, which leaves the look unscaled instead of dividing
// by it.
INSTANTIATE_TEST_SUITE_P(Screens, DpiTest,
                         ::testing::Values(DpiCase{"Reference", 320, 1}, DpiCase{"Half", 160, 2},
                                           DpiCase{"Desktop", 96, 320.0f / 96.0f}, DpiCase{"Dense", 640, 0.5f},
                                           DpiCase{"Zero", 0, 1}, DpiCase{"Negative", -10, 1},
                                           DpiCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class InputHubTest : public PlayerFixture {};

// The move event depends on two values: the raw input must be non-zero and the stored movement
// must still be zero. Masking changes only what is stored, so a masked axis raises the event again
// at each write.
TEST_F(InputHubTest, AMaskedAxisStillCountsAsMovementButIsStoredAsZero) {
    int moves = 0;
    GameCore::Action<> onMove([&] { ++moves; });
    GameCore::GameEventManager::OnPlayerMove.Subscribe(onMove);
    InputManager::HorizontalMovement = false;
    InputManager::SetMovementInput(Vector3(1, 0, 0));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(InputManager::MovementInput(), Vector3::zero);
    InputManager::SetMovementInput(Vector3(1, 0, 0));  // still zero stored: raised again
    EXPECT_EQ(moves, 2);
    InputManager::ActiveAll(true, false);
    InputManager::SetMovementInput(Vector3(0.5f, 0, 1));
    // The stored movement was still zero before this write, so it counts as a new start. It leaves
    // a non-zero value behind, which keeps the next write quiet.
    EXPECT_EQ(moves, 3);
    InputManager::SetMovementInput(Vector3(0, 0, 1));  // non-zero after non-zero: not raised
    EXPECT_EQ(moves, 3);
    // The event is static and the callback captures a local counter, so it has to be removed
    // before the test returns.
    GameCore::GameEventManager::OnPlayerMove.UnSubscribe(onMove);
}

TEST_F(InputHubTest, TheKeyboardAdapterFeedsTheHubUnderItsSwitches) {
    Load();
    AdaptersConfig* config = AdaptersConfig::Inst();
    ASSERT_NE(config, nullptr);
    // A desktop without touch: the keyboard adapter is current and the cursor locks.
    EXPECT_NE(config->CurrentAdapter(), nullptr);
    EXPECT_TRUE(player->Controls().mouseLocked);
    Hold(KeyCode::D);
    h.Step(2);  // the match controller's first spawn turns the control on
    EXPECT_EQ(InputManager::MovementInput(), Vector3(1, 0, 0));
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::Locked);
    // Takes effect at once: the stored movement is zero before any frame runs, and the held D key
    // must not fill it again in the frames that follow.
    config->set_CanMove(false);
    EXPECT_EQ(InputManager::MovementInput(), Vector3::zero);
    h.Step(3);
    EXPECT_EQ(InputManager::MovementInput(), Vector3::zero);
    EXPECT_TRUE(config->ControlEnabled());  // the look is still on
    // Turning the whole control on also gives movement back, so the key that was held all along
    // counts again in the next frame.
    config->set_ControlEnabled(true);
    h.Step();
    EXPECT_EQ(InputManager::MovementInput(), Vector3(1, 0, 0));
    // Hiding the adapter does not clear the hub. The last movement stays although the key is
    // released, until the adapter is shown again and a frame reads the keys.
    config->DisableAdapter();
    Release(KeyCode::D);
    h.Step(2);
    EXPECT_EQ(InputManager::MovementInput(), Vector3(1, 0, 0));  // a hidden adapter feeds nothing
    config->EnableAdapter();
    h.Step();
    EXPECT_EQ(InputManager::MovementInput(), Vector3::zero);
}

}  // namespace
}  // namespace PlayerTest

#include "GameCore/CommonSystem/SceneChanger.h"
#include "PluginsRoot/Initializer.h"
#include "engine/core/SceneManager.h"

namespace PlayerTest {
namespace {

TEST_F(PlayerSettingsTest, TheMenuStartKeyLoadsTheMatchThroughTheLoadingScene) {
    h.SetBuildList(
        {{"Loading", "scenes/Loading.json"}, {"MainMenu", "scenes/MainMenu.json"}, {"Game", "scenes/Game.json"}});
    // A menu with nothing but the start key is enough here. It is loaded under the name MainMenu,
    // which is also in the build list.
    h.LoadSceneJson(R"({ "name": "MainMenu", "objects": [
        { "id": "key", "name": "StartKey", "components": [ { "type": "GameCore.MenuStartKey" } ] } ] })",
                    "MainMenu");
    h.Step(2);
    EXPECT_FALSE(GameCore::SceneChanger::IsLoading());
    Tap(KeyCode::Return);
    EXPECT_TRUE(GameCore::SceneChanger::IsLoading());
    // The first scene change of a run waits for the online kit's start-up.
    h.Step(2);
    // Raised by hand to end that wait; the scene change goes on from here.
    PluginsRoot::Initializer::OnComplete.Invoke();
    std::string active;
    // Gives the change up to 600 frames, 10 s at this frame time, so a stuck load fails the check
    // below instead of hanging the run.
    for (int i = 0; i < 600 && active != "Game"; ++i) {
        h.Step();
        active = Engine::SceneManager::GetActiveScene()->name();
    }
    EXPECT_EQ(active, "Game");
    ASSERT_NE(Engine::GameObject::Find("Player"), nullptr);
}

}  // namespace
}  // namespace PlayerTest
