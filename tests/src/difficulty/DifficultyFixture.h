#pragma once
// A headless engine with a difficulty service on a persistent object; the rows are built in
// code unless a test loads the authored ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineHarness.h"

namespace DifficultyTests {

class DifficultyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::ClearCache();
        Engine::Debug::Clear();
        GameCore::DifficultyController::Config.reset();
        GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Normal);
    }
    void TearDown() override { GameCore::DifficultyController::Config.reset(); }

    // A controller on a new object, with these rows (one zeroed row per difficulty by default).
    GameCore::DifficultyController* MakeController(std::shared_ptr<GameCore::DifficultyConfig> config = nullptr,
                                                   GameCore::DifficultyType current = GameCore::DifficultyType::Easy) {
        auto* go = Engine::GameObject::Create("Difficulty");
        go->SetActive(false);
        auto* c = go->AddComponent<GameCore::DifficultyController>();
        c->config = config ? config : std::make_shared<GameCore::DifficultyConfig>();
        c->currentType = current;
        go->SetActive(true);
        return c;
    }

    static std::string Stored(const std::string& key) { return Engine::PlayerPrefs::GetString(key, "<absent>"); }

    Engine::Testing::EngineHarness h;
};

}  // namespace DifficultyTests
