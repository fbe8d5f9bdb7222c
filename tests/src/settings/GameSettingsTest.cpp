/*
 * Checks how the static GameSettings chooses, applies and stores the language, the sensitivity and
 * the graphics quality. Each test runs on a fresh headless engine, and the settings load from
 * PlayerPrefs on first use, so stored values and the system language have to be set before that.
 * GameSettings::Reset drops the loaded state but keeps the store, which lets one test play several
 * application starts in a row. Effects are read back from the localization manager, the render
 * quality settings, the store and the quality event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameCore/Settings/GameSettings.h"
#include "engine/app/AppSystem.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineHarness.h"

namespace SettingsTests {
namespace {

using GameCore::GameSettings;
using Quality = GameSettings::QualityType;
using Engine::PlayerPrefs;

// A headless engine with the render world (for the anti-aliasing level), an application module
// whose system language a test sets, and the game's own term table. Every test is a new run:
// the settings load again from the store on first use.
class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes the next use load again, whatever an earlier test left in the statics.
        GameSettings::Reset();
        auto app = std::make_unique<Engine::AppSystem>();
        // Keeps a plain pointer before ownership moves to the runtime on the next line. The member
        // is written through this-> because the local variable has the same name.
        this->app = app.get();
        h.runtime().AddModule(std::move(app));
        h.runtime().AddModule(std::make_unique<Engine::RenderWorld>());
        ASSERT_TRUE(loc.LoadTable(std::string(HH_SOURCE_DIR) + "/assets/localization/Terms.csv")) << loc.LastError();
        // Hands out the address of a fixture member, so TearDown has to clear it before the
        // fixture is destroyed.
        Engine::LocalizationManager::SetCurrent(&loc);
    }
    void TearDown() override {
        // The handler captures this fixture while the event is static, so it must be gone before
        // the fixture is. This also runs for tests that never subscribed.
        GameSettings::OnQualityUpdate().UnSubscribe(onQuality);
        GameSettings::Reset();
        Engine::LocalizationManager::SetCurrent(nullptr);
    }

    // Takes effect only if it is called before the first use of the settings, since the language
    // is chosen during that load.
    void SystemLanguage(const std::string& name) { app->info().systemLanguage = name; }
    void ListenQuality() { GameSettings::OnQualityUpdate().Subscribe(onQuality); }

    Engine::Testing::EngineHarness h;
    Engine::AppSystem* app = nullptr;
    Engine::LocalizationManager loc;
    std::vector<Quality> qualityEvents;
    // Kept as a member so that TearDown can unsubscribe the very action that was subscribed.
    GameCore::Action<Quality> onQuality{[this](Quality q) { qualityEvents.push_back(q); }};
};

// The system language of a first launch and the language chosen for it.
struct LanguageCase {
    const char* system;
    const char* chosen;
};

class FirstLaunchLanguageTest : public GameSettingsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(FirstLaunchLanguageTest, IsChosenFromTheSystemAndStored) {
    const LanguageCase c = GetParam();
    SystemLanguage(c.system);
    ASSERT_FALSE(PlayerPrefs::HasKey("Language"));
    // The returned value is not needed; touching any setting loads them all, the language
    // included.
    GameSettings::Sensitivity();  // the first use
    EXPECT_EQ(loc.CurrentLanguage(), c.chosen);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), c.chosen);
}

// Ukrainian, Russian and Belarusian choose Русский; the other listed systems, an unknown one among
// them, fall back to English.
INSTANTIATE_TEST_SUITE_P(Systems, FirstLaunchLanguageTest,
                         ::testing::Values(LanguageCase{"Ukrainian", "Русский"}, LanguageCase{"Russian", "Русский"},
                                           LanguageCase{"Belarusian", "Русский"}, LanguageCase{"English", "English"},
                                           LanguageCase{"German", "English"}, LanguageCase{"Unknown", "English"}),
                         [](const auto& info) { return std::string(info.param.system); });

// Tries a conflict in both directions. Reset between the two halves starts a new run, so the
// second stored value is really read and not hidden by the one already loaded.
TEST_F(GameSettingsTest, AStoredLanguageIsAppliedWhateverTheSystemSays) {
    SystemLanguage("English");
    PlayerPrefs::SetString("Language", "Русский");
    GameSettings::Sensitivity();
    EXPECT_EQ(loc.CurrentLanguage(), "Русский");
    GameSettings::Reset();
    SystemLanguage("Ukrainian");
    PlayerPrefs::SetString("Language", "English");
    GameSettings::Sensitivity();
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "English");
}

// An empty store gives 0.27. The value stored afterwards is seen only because Reset forces a new
// load.
TEST_F(GameSettingsTest, SensitivityLoadsFromTheStoreOrDefaults) {
    EXPECT_FLOAT_EQ(GameSettings::Sensitivity().value(), 0.27f);
    GameSettings::Reset();
    PlayerPrefs::SetFloat("Sensitivity", 0.4f);
    EXPECT_FLOAT_EQ(GameSettings::Sensitivity().value(), 0.4f);
}

// The second update with 0.5 changes nothing, so the listener hears a single value. The final
// check reads 0.5 from the store after Reset.
TEST_F(GameSettingsTest, UpdateSensitivityStoresAndTellsListenersOfChangesOnly) {
    std::vector<float> heard;
    auto handle = GameSettings::Sensitivity().ListenUpdates([&](float v) { heard.push_back(v); });
    GameSettings::UpdateSensitivity(0.5f);
    EXPECT_FLOAT_EQ(GameSettings::Sensitivity().value(), 0.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 0.5f);
    GameSettings::UpdateSensitivity(0.5f);
    EXPECT_EQ(heard, std::vector<float>{0.5f});
    // The listener writes to a local vector, so it is released before that vector goes out of
    // scope.
    handle.Dispose();
    GameSettings::Reset();
    EXPECT_FLOAT_EQ(GameSettings::Sensitivity().value(), 0.5f) << "the next run starts from the stored value";
}

// A stored quality applied at start: what it leaves selected and whether anything happened.
struct StartQualityCase {
    const char* name;
    const char* stored;  // nullptr: nothing stored
    Quality selected;
    int antiAliasing;
    // True when applying the stored quality must raise the quality event, which here happens only
    // for High.
    bool raised;
};

class StartQualityTest : public GameSettingsTest, public ::testing::WithParamInterface<StartQualityCase> {};

TEST_P(StartQualityTest, AppliesTheStoredQuality) {
    const StartQualityCase c = GetParam();
    if (c.stored) PlayerPrefs::SetString("Quality", c.stored);
    ListenQuality();
    GameSettings::ApplyStartQuality();
    EXPECT_EQ(GameSettings::selectedQualityType(), c.selected);
    EXPECT_EQ(Engine::QualitySettings::antiAliasing(), c.antiAliasing);
    EXPECT_EQ(qualityEvents.size(), c.raised ? 1u : 0u);
    if (!c.raised) {
        // Without a change the store is left as it was: no key appears when there was none, and an
        // unusable value does not cause its key to be removed.
        EXPECT_EQ(PlayerPrefs::HasKey("Quality"), c.stored != nullptr) << "a start on Middle stores nothing";
    }
}

// Only the exact text High selects High. The unknown Ultra and the lower-case high both fall back
// to Middle, with anti-aliasing 0 and no event.
INSTANTIATE_TEST_SUITE_P(Stored, StartQualityTest,
                         ::testing::Values(StartQualityCase{"nothing", nullptr, Quality::Middle, 0, false},
                                           StartQualityCase{"middle", "Middle", Quality::Middle, 0, false},
                                           StartQualityCase{"high", "High", Quality::High, 2, true},
                                           StartQualityCase{"not_a_quality", "Ultra", Quality::Middle, 0, false},
                                           StartQualityCase{"wrong_case", "high", Quality::Middle, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Four calls give two events, because stepping past either end changes nothing: Middle to High,
// High again, back to Middle, Middle again. The store and the anti-aliasing level follow the last
// real change.
TEST_F(GameSettingsTest, UpThenDownRaisesTwiceAndEndsOnMiddle) {
    ListenQuality();
    GameSettings::UpQuality();
    EXPECT_EQ(Engine::QualitySettings::antiAliasing(), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Quality"), "High");
    GameSettings::UpQuality();  // High stays
    GameSettings::DownQuality();
    GameSettings::DownQuality();  // Middle stays
    EXPECT_EQ(qualityEvents, (std::vector<Quality>{Quality::High, Quality::Middle}));
    EXPECT_EQ(PlayerPrefs::GetString("Quality"), "Middle");
    EXPECT_EQ(Engine::QualitySettings::antiAliasing(), 0);
}

// The name is looked up at each call, so it follows both a change of quality and a change of
// language. The first call also loads the settings, which picks Русский from the system language.
TEST_F(GameSettingsTest, TheQualityNameIsLocalised) {
    SystemLanguage("Russian");
    EXPECT_EQ(GameSettings::GetQualityName(), "Среднее");
    GameSettings::UpQuality();
    EXPECT_EQ(GameSettings::GetQualityName(), "Высокое");
    loc.SetCurrentLanguage("English");
    EXPECT_EQ(GameSettings::GetQualityName(), "High");
}

}  // namespace
}  // namespace SettingsTests
