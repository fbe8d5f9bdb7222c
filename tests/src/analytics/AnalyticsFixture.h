/*
 * Isolates tests that share static engine and game state, and drives them frame by frame. SetUp
 * clears that state, installs the fakes and starts recording toasts. A test or derived fixture
 * then calls MakeApp for the scene and StartAds for the advertisements, in that order, and moves
 * time on by stepping the harness. Outcomes are read back from the toast list, the log and the
 * service fakes. TearDown undoes the static registrations before the members they point to are
 * destroyed.
 */
#pragma once
// A headless engine with the persistent application object (difficulty service, ping component),
// the switchable network status, a small term table and a record of the toasts raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ads/AdsManager.h"
#include "Ads/AppLovinController.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/User/Res.h"
#include "GameCore/User/ResPack.h"
#include "GameCore/User/SaveManager.h"
#include "GameCore/User/UserData.h"
#include "UI/Bubble/NoInternetMessage.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/net/FakeNetworkStatus.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/services/Services.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineHarness.h"

namespace AnalyticsTests {

// A CSV table with a header row. Tests compare toasts with the English column, so a changed text
// must be changed there too.
inline const char* const kTerms =
    "Key,English\n"
    "AdsLoading.Waiting,Waiting\n"
    "AdsLoading.NoInternet,No internet\n"
    "Common.Ghost.ShowAds,Ghost notice\n";

inline void SetExp(double v) { GameCore::UserData::res().Get(GameCore::Res::TypeEnum::EXP).Value = v; }
inline void FinishTutorials() {
    GameCore::SaveManager::set_IsFinishAllTutorial(true);
    GameCore::SaveManager::set_IsFinishGameTutorial(true);
    GameCore::SaveManager::set_IsFinishMenuTutorial(true);
}

class AnalyticsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::ClearCache();
        Engine::Debug::Clear();
        GameCore::DifficultyController::Config.reset();
        GameCore::Common::AppLovinController::Reset();
        GameCore::Common::AdsManager::isShowAds = true;
        auto net = std::make_unique<Engine::FakeNetworkStatus>();
        // The raw pointer is taken before ownership moves to the request system. It lets a test
        // switch the ping answer later and stays valid while that system keeps this status.
        this->net = net.get();
        Engine::WebRequestSystem::Current()->SetNetworkStatus(std::move(net));
        ASSERT_TRUE(loc.LoadTableFromString(kTerms)) << loc.LastError();
        Engine::LocalizationManager::SetCurrent(&loc);
        GameCore::Common::NoInternetMessage::ShowMessage.Subscribe(toastHandler);
        SetExp(10);  // not a first-run player unless a test says so
    }

    void TearDown() override {
        // The event and the current localization are static, while the handler and the table are
        // members of this fixture. Left registered, they would dangle once the test object is
        // gone.
        GameCore::Common::NoInternetMessage::ShowMessage.UnSubscribe(toastHandler);
        Engine::LocalizationManager::SetCurrent(nullptr);
        GameCore::DifficultyController::Config.reset();
        GameCore::Common::AppLovinController::Reset();
        GameCore::Common::AdsManager::isShowAds = true;
        SetExp(0);
    }

    // The persistent application object with the authored difficulty rows and a ping component.
    void MakeApp(GameCore::DifficultyType current = GameCore::DifficultyType::Easy, bool withPing = true) {
        // Starts with a comma because it continues the component array below; the empty variant
        // still leaves valid JSON.
        std::string ping =
            withPing ? R"(, { "type": "GameCore.Common.InternetConnectionPing", "pingHost": "ping.test" })" : "";
        h.LoadSceneJson(R"({ "objects": [ { "name": "GameReference", "components": [
            { "type": "GameCore.GameReference" },
            { "type": "GameCore.DifficultyController", "config": "config/DifficultyConfig.json" })" +
                        ping + R"( ] } ] })");
        // Set between loading and the first step, so that frame already runs with the chosen
        // difficulty.
        GameCore::DifficultyController::Instance()->currentType = current;
        h.Step();
    }

    // Returns a fresh copy each time, so a test can blank one field without touching others. Being
    // static lets it serve as StartAds' default argument.
    static PluginsRoot::AppLovinConfig Units() {
        PluginsRoot::AppLovinConfig c;
        c.SdkKey = "test_key_0123456789";
        c.AdUnit_Rewarded_Android = "rv";
        c.AdUnit_Interstitial_Android = "int";
        c.AdUnit_Banner_Android = "ban";
        c.AdUnit_AppOpen_Android = "open";
        return c;
    }
    // Starts the ad wrapper and lets the first loads land.
    void StartAds(const PluginsRoot::AppLovinConfig& config = Units()) {
        GameCore::Common::AppLovinController::Initialize(config);
        h.Step(3);
    }

    Engine::FakeServices& fakes() { return Engine::Services::Current()->fakes(); }

    // Matches the whole message, not a part of it.
    bool Logged(const std::string& text) const {
        for (const auto& e : Engine::Debug::Entries())
            if (e.message == text) return true;
        return false;
    }
    int LoggedCount(const std::string& text) const {
        int n = 0;
        for (const auto& e : Engine::Debug::Entries()) n += e.message == text;
        return n;
    }

    std::vector<std::string> MarketingNames() {
        std::vector<std::string> out;
        for (const auto& e : fakes().attribution.events()) out.push_back(e.name);
        return out;
    }

    // Declared first, so it is destroyed last and the engine outlives the table and the handler.
    Engine::Testing::EngineHarness h;
    Engine::FakeNetworkStatus* net = nullptr;
    Engine::LocalizationManager loc;
    std::vector<std::string> toasts;
    GameCore::Action<std::string> toastHandler{[this](std::string text) { toasts.push_back(text); }};
};

}  // namespace AnalyticsTests
