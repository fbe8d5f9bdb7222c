/*
 * Plays one continuous run through the shipped scene files, driven by simulated key presses and
 * fixed steps instead of a window. The set-up loads the text tables and adds the world modules to
 * the harness before a scene is loaded, since the scenes run on them. The test then waits for the
 * active scene to change from Loading to MainMenu to Game, and walks the player there. Each stage
 * depends on the one before it, so a failed wait ends the test and prints the scene it was stuck
 * in with the logged errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Amble/Player.h"
#include "UI/Core/UIManager.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"
#include "engine/timeline/CameraWorld.h"
#include "engine/timeline/TimelineWorld.h"
#include "engine/ui/UiWorld.h"

namespace {
using namespace Engine;

// The whole road a player takes, on the game's own scenes and with the game's modules: the loading
// scene, the menu, Enter, the match through the loading scene, and a walk in the house. Nothing on
// the way may log an error.
class Journey : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(HH_SOURCE_DIR) / "assets/localization")) {
            if (e.path().extension() == ".csv") {
                ASSERT_TRUE(loc.LoadTable(e.path())) << loc.LastError();
            }
        }
        // The manager keeps a pointer to a member of this fixture, so TearDown has to clear it
        // before that member is destroyed.
        LocalizationManager::SetCurrent(&loc);
        BackendOptions o;
        HeadlessBackend::EnsureModules(h.runtime(), o);
        h.runtime().AddModule(std::make_unique<PhysicsWorld>());
        h.runtime().AddModule(std::make_unique<NavigationWorld>());
        AudioOptions audio;
        audio.output = AudioOptions::Output::Silent;
        h.runtime().AddModule(std::make_unique<AudioWorld>(audio));
        h.runtime().AddModule(std::make_unique<UiWorld>());
        h.runtime().AddModule(std::make_unique<AnimationWorld>());
        h.runtime().AddModule(std::make_unique<TimelineWorld>());
        h.runtime().AddModule(std::make_unique<CameraWorld>());
        // The names on the left are the ones StepUntil compares with the active scene.
        h.SetBuildList({{"Loading", "scenes/Loading.json"},
                        {"MainMenu", "scenes/MainMenu.json"},
                        {"Game", "scenes/Game.json"}});
        // Entries logged during set-up are dropped, so Errors() reports the journey alone.
        Debug::Clear();
    }
    void TearDown() override { LocalizationManager::SetCurrent(nullptr); }

    std::string Active() { return SceneManager::GetActiveScene()->name(); }
    // Steps until the named scene is active; false after the given seconds of game time.
    bool StepUntil(const std::string& scene, float seconds) {
        // Seconds become steps at 60 a second, so 12 seconds allow 720 steps. The scene is checked
        // before each step, and one that is already active costs none.
        for (int i = 0; i < static_cast<int>(seconds * 60) && Active() != scene; ++i) h.Step();
        return Active() == scene;
    }
    std::string Errors() {
        std::string all;
        for (const auto& e : Debug::Entries())
            if (e.type == LogType::Error || e.type == LogType::Exception) all += e.message + "\n";
        return all;
    }

    LocalizationManager loc;
    Testing::EngineHarness h;
};

TEST_F(Journey, FromTheLoadingSceneThroughTheMenuIntoTheHouseAndAWalk) {
    ASSERT_NE(h.LoadScene("scenes/Loading.json"), nullptr);
    // First start: the kit stand-in reports, then the first-install wait of four seconds.
    ASSERT_TRUE(StepUntil("MainMenu", 12)) << "still in " << Active() << "\n" << Errors();
    EXPECT_NE(GameObject::Find("GameReference"), nullptr) << "the application root came along";

    h.input().PressKey(KeyCode::Return);
    // The key is held over one step so that the menu sees it pressed, and is released before the
    // film begins.
    h.Step();
    h.input().ReleaseKey(KeyCode::Return);
    EXPECT_EQ(GameCore::UI::UIManager::StateId(), GameCore::UI::ScreenStateEnum::Cutscene) << "the Start cut-scene plays first";
    EXPECT_NE(GameObject::Find("StartFilm"), nullptr);
    ASSERT_TRUE(StepUntil("Game", 10)) << "still in " << Active() << "\n" << Errors();
    h.Step(30);

    auto* player = h.runtime().FindObjectOfType<Amble::Player>();
    ASSERT_NE(player, nullptr);
    Vector3 start = player->transform()->position();
    h.input().PressKey(KeyCode::W);
    h.Step(120);
    h.input().ReleaseKey(KeyCode::W);
    Vector3 end = player->transform()->position();
    Vector3 walked = end - start;
    // Height is removed so that a fall or a step up cannot pass for walking; the height is checked
    // on its own below.
    walked.y = 0;
    EXPECT_GT(walked.magnitude(), 1.0f) << "two seconds of W move the player";
    EXPECT_NEAR(end.y, start.y, 0.05f) << "on the lobby floor";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
