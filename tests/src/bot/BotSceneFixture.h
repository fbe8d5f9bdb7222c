#pragma once
// A small lit room headless with physics and navigation: a floor, the scene's player and a bot
// with its eyes at head height facing +z, plus whatever objects a test adds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotEyes.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"

namespace BotTest {

using namespace Engine;

class BotScene : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::ClearCache();
        GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Normal);
        GameCore::BuffsGameController::InGameBuffCollection.clear();
        InputManager::SetMovementInput(Vector3::zero);
        h = std::make_unique<Testing::EngineHarness>();
        h->runtime().AddModule(std::make_unique<PhysicsWorld>());
        h->runtime().AddModule(std::make_unique<NavigationWorld>());
        h->set_frameTime(0.02f);
    }
    void TearDown() override {
        h.reset();
        GameCore::DifficultyController::Config.reset();
        GameCore::BuffsGameController::InGameBuffCollection.clear();
        InputManager::SetMovementInput(Vector3::zero);
    }

    // extra: a comma-led list of more objects; eyesFields: more BotEyes fields.
    // playerZ: where the player stands on the bot's forward axis (19: out of its sight).
    void Load(const std::string& extra = "", const std::string& eyesFields = "", float playerZ = 5) {
        std::string json = R"({ "name": "BotRoom", "objects": [
            { "id": "floor", "name": "Floor", "static": true, "position": [0, -0.1, 0], "scale": [40, 0.2, 40],
              "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }, { "type": "Engine.BoxCollider" }] },
            { "id": "player", "template": "templates/Player.json", "position": [0, 0, )" +
                           std::to_string(playerZ) + R"(], "rotation": [0, 180, 0] },
            { "id": "bot", "name": "Bot", "tag": "Bot", "layer": "Bot", "position": [0, 0, 0], "components": [
                { "type": "Engine.NavMeshAgent", "radius": 0.3, "height": 1.8, "speed": 1.5 },
                { "type": "Engine.CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8 },
                { "type": "Character.Bot", "SpeedPatrulMove": 1.5, "SpeedPursuitMove": 3, "SpeedSneakMove": 1, "TimeToSearchPlayer": 5 },
                { "type": "GameCore.BotEyes", "viewPoint": "#eyes", "headTransform": "#eyes")" +
                           eyesFields + R"( } ] },
            { "id": "eyes", "name": "Eyes", "parent": "bot", "position": [0, 1.6, 0] })" +
                           extra + "] }";
        h->LoadSceneJson(json);
        bot = GameCore::BotStatus::Bot();
        ASSERT_NE(bot, nullptr);
        eyes = bot->eyes();
        ASSERT_NE(eyes, nullptr);
        player = bot->Player();
        ASSERT_NE(player, nullptr);
        h->Step(2);
    }

    // Feet of the player at p, facing the bot's side.
    void PlacePlayer(const Vector3& p) {
        player->transform()->set_position(p);
        h->Step();
    }

    // The sight after a few frames (at least one cone test runs).
    bool SeenAfterAWhile() {
        h->StepSeconds(0.6f);
        return eyes->PlayerBaseVisibility();
    }

    std::unique_ptr<Testing::EngineHarness> h;
    Character::Bot* bot = nullptr;
    GameCore::BotEyes* eyes = nullptr;
    Amble::Player* player = nullptr;
};

}  // namespace BotTest
