/*
 * Checks the static application, screen and device queries against the modules that answer them.
 * The fixture registers an application module and a render module with a runtime, then keeps raw
 * pointers so tests can change module state and read it back through the static calls, or the
 * other way round. Data goes to a temporary folder per test, which is what lets the identifier
 * tests imitate a second run and a fresh installation.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/AppSystem.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

using namespace Engine;

class AppFixture : public ::testing::Test {
protected:
    AppFixture() {
        // Process id, seed and test name together keep test processes running side by side from
        // sharing a folder.
        dir = std::filesystem::temp_directory_path() /
              ("hh_app_" + std::to_string(::getpid()) + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left under the same name, since an old data folder could already hold a
        // stored identifier.
        std::filesystem::remove_all(dir);
        AppInfo info;
        info.identifier = "com.example.house";
        info.productName = "House";
        info.companyName = "Example";
        info.version = "2.3";
        info.persistentDataPath = (dir / "data").string();
        auto a = std::make_unique<AppSystem>(info);
        // The raw pointer is taken before the move because the runtime owns the module afterwards.
        // It stays usable while rt holds the module.
        app = a.get();
        rt.AddModule(std::move(a));
        auto w = std::make_unique<RenderWorld>();
        world = w.get();
        rt.AddModule(std::move(w));
    }
    ~AppFixture() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    Runtime rt;
    AppSystem* app = nullptr;
    RenderWorld* world = nullptr;
};

using ApplicationInfo = AppFixture;

TEST_F(ApplicationInfo, IdentityComesFromTheAppModule) {
    EXPECT_EQ(Application::identifier(), "com.example.house");
    EXPECT_EQ(Application::productName(), "House");
    EXPECT_EQ(Application::companyName(), "Example");
    EXPECT_EQ(Application::version(), "2.3");
    // The tests are expected to run on a desktop host, so a mobile platform here means detection
    // went wrong.
    EXPECT_NE(Application::platform(), RuntimePlatform::Android);
    EXPECT_FALSE(Application::isMobilePlatform());
    std::string path = Application::persistentDataPath();
    EXPECT_EQ(path, (dir / "data").string());
    EXPECT_TRUE(std::filesystem::is_directory(path)) << "created on first use";
}

TEST_F(ApplicationInfo, QuitAsksTheRuntimeToStop) {
    EXPECT_FALSE(rt.QuitRequested());
    Application::Quit();
    EXPECT_TRUE(rt.QuitRequested());
}

// The address lands in a list and the test reads it there, so no browser is needed.
TEST_F(ApplicationInfo, OpenUrlOnlyRecords) {
    Application::OpenURL("https://example.com/store");
    ASSERT_EQ(app->openedUrls.size(), 1u);
    EXPECT_EQ(app->openedUrls[0], "https://example.com/store");
}

TEST_F(ApplicationInfo, FrameRateAndBackgroundSettingsAreKept) {
    // -1 is the value before anything sets a frame rate.
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::set_targetFrameRate(30);
    Application::set_runInBackground(true);
    EXPECT_EQ(app->targetFrameRate, 30);
    EXPECT_TRUE(Application::runInBackground());
    app->focused = false;
    EXPECT_FALSE(Application::isFocused());
}

TEST_F(ApplicationInfo, SystemLanguageIsTheEngineName) {
    app->info().systemLanguage = "Russian";
    EXPECT_EQ(Application::systemLanguage(), "Russian");
    // An empty setting makes the query fall back to the locale variables of the environment.
    app->info().systemLanguage.clear();
    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    std::string keep[3];
    // The values are copied because setenv may invalidate the pointers that getenv returned. After
    // this loop, saved serves just as a record of which variables existed.
    for (int i = 0; i < 3; ++i) keep[i] = saved[i] ? saved[i] : "";
    // LC_ALL overrides the other two locale variables, so the host's own settings cannot affect
    // the result.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), "German");
    // The order must match the one used to fill saved, because the restore loop pairs them by
    // index.
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) setenv(names[i], keep[i].c_str(), 1);
        else unsetenv(names[i]);
    }
}

TEST_F(ApplicationInfo, ScreenFollowsTheDisplayAndKeepsItsSettings) {
    // The size is set on the render module and read through Screen, which shows that Screen holds
    // no size of its own.
    world->SetScreenSize(800, 600);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    Screen::set_sleepTimeout(SleepTimeout::NeverSleep);
    Screen::set_fullScreen(true);
    Screen::set_orientation(ScreenOrientation::Portrait);
    EXPECT_EQ(app->sleepTimeout, SleepTimeout::NeverSleep);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_GT(Screen::dpi(), 0.0f);
}

using Device = AppFixture;

TEST_F(Device, UniqueIdentifierIsMadeOnceAndKept) {
    std::string id = SystemInfo::deviceUniqueIdentifier();
    ASSERT_EQ(id.size(), 32u);
    // The cast is needed because isxdigit is undefined for negative char values.
    for (char c : id) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    AppInfo again = app->info();
    // This module is not registered with the runtime, so the match has to come from what the first
    // one stored in the folder.
    AppSystem second(again);  // a later run on the same data folder
    EXPECT_EQ(second.DeviceUniqueIdentifier(), id);

    AppInfo other = again;
    // The new path lies inside dir, so the fixture's destructor removes it too.
    other.persistentDataPath = (dir / "elsewhere").string();
    AppSystem fresh(other);
    EXPECT_NE(fresh.DeviceUniqueIdentifier(), id);
}

TEST_F(Device, MachineFacts) {
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    // This is the name reported while no graphics back end has run. The desktop render tests check
    // that it changes.
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Null Device");
}
