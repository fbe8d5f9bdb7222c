#pragma once
// A headless engine for foundation tests: a runtime on a manual clock, a throw-away store as
// the current PlayerPrefs store, and a localisation table as the current one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace FoundationTests {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (auto& c : name)
            if (c == '/') c = '_';
        file_ = std::filesystem::temp_directory_path() / ("found_" + std::to_string(::getpid()) + "_" + name + ".db");
        std::filesystem::remove(file_);
        store_ = std::make_unique<Engine::KeyValueStore>(file_);
        rt_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{.realClock = &clock_});
        Engine::PlayerPrefs::SetCurrent(store_.get());
        Engine::LocalizationManager::SetCurrent(&loc_);
    }

    void TearDown() override {
        Engine::LocalizationManager::SetCurrent(nullptr);
        Engine::PlayerPrefs::SetCurrent(nullptr);
        rt_.reset();
        store_.reset();
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix, ec);
    }

    // Frames of at most 0.25 s (the engine caps a frame's scaled time at 1/3 s).
    void Advance(float seconds) {
        while (seconds > 1e-6f) {
            float dt = seconds > 0.25f ? 0.25f : seconds;
            clock_.Advance(dt);
            rt_->Frame(dt);
            seconds -= dt;
        }
    }
    void Frame() {
        clock_.Advance(1.0 / 60.0);
        rt_->Frame(1.0f / 60.0f);
    }

    void LoadTerms(const std::string& csv) { ASSERT_TRUE(loc_.LoadTableFromString(csv)) << loc_.LastError(); }

    Engine::ManualRealClock clock_;
    std::filesystem::path file_;
    std::unique_ptr<Engine::KeyValueStore> store_;
    std::unique_ptr<Engine::Runtime> rt_;
    Engine::LocalizationManager loc_;
};

}  // namespace FoundationTests
