#pragma once
// A headless match stand-in for the first-person player: physics, scripted keys through the
// computer input adapter, the match controller at speed 1, and the player's template placed on
// a floor. Scenes are JSON text; extra objects join the floor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"

namespace PlayerTest {

using Amble::Player;
using Engine::KeyCode;
using Engine::Vector2;
using Engine::Vector3;

inline void ResetInputHub() {
    InputManager::ActiveAll(true, true);
    InputManager::SetMovementInput(Vector3::zero);
    InputManager::SetMouseInput(Vector2(0, 0));
}

class PlayerFixture : public ::testing::Test {
protected:
    explicit PlayerFixture(float frameTime = 1.0f / 60.0f) : h(Options(frameTime)) {
        h.runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        ResetInputHub();
    }
    ~PlayerFixture() override { ResetInputHub(); }

    static Engine::Testing::HarnessOptions Options(float frameTime) {
        Engine::Testing::HarnessOptions o;
        o.frameTime = frameTime;
        return o;
    }

    // A 40 x 40 floor with its top at y = 0, the player at spawn, the match controller and the
    // computer adapter; extra is a comma-led list of more objects. withAdapter false leaves the
    // input hub to the test.
    std::string SceneText(const std::string& extra = "", const Vector3& spawn = Vector3(0, 0.05f, 0),
                          const std::string& playerOverride = "", bool withAdapter = true) const {
        std::string pos =
            "[" + std::to_string(spawn.x) + "," + std::to_string(spawn.y) + "," + std::to_string(spawn.z) + "]";
        std::string text = R"({ "name": "PlayerTest", "objects": [
            { "id": "floor", "name": "Floor", "static": true, "position": [0, -0.5, 0],
              "components": [ { "type": "Engine.BoxCollider", "size": [40, 1, 40] } ] },
            { "id": "player", "template": "templates/Player.json", "position": )" +
                           pos;
        if (!playerOverride.empty()) text += R"(, "override": { "root": { "Amble.Player": )" + playerOverride + " } }";
        text += R"( },
            { "id": "gm", "name": "GameManager", "components": [ { "type": "GameCore.GameManager", "Player": "#player" } ] })";
        if (withAdapter)
            text += R"(,
            { "id": "adapters", "name": "Adapters", "components": [
                { "type": "GameCore.UI.Adapter.AdaptersConfig", "_computerAdapter": "#computer" } ] },
            { "id": "computer", "name": "ComputerAdapter", "parent": "adapters",
              "components": [ { "type": "GameCore.UI.Adapter.ComputerAdapter" } ] })";
        text += extra + " ] }";
        return text;
    }

    Player* Load(const std::string& extra = "", const Vector3& spawn = Vector3(0, 0.05f, 0),
                 const std::string& playerOverride = "", bool withAdapter = true) {
        h.LoadSceneJson(SceneText(extra, spawn, playerOverride, withAdapter));
        player = Engine::GameObject::Find("Player")->GetComponent<Player>();
        return player;
    }

    // Lets the body settle on the ground.
    void Settle(int frames = 10) { h.Step(frames); }

    void Hold(KeyCode key) { h.input().PressKey(key); }
    void Release(KeyCode key) { h.input().ReleaseKey(key); }
    // Pressed for exactly one frame.
    void Tap(KeyCode key) {
        Hold(key);
        h.Step();
        Release(key);
    }

    Vector3 Position() const { return player->transform()->position(); }
    float Dt() const { return h.frameTime(); }

    Engine::Testing::EngineHarness h;
    Player* player = nullptr;
};

}  // namespace PlayerTest
