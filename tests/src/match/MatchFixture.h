/*
 * Builds the match that the flow tests run in, from the engine modules up to a loaded scene. The
 * constructor registers the modules, SetUp puts back statics that outlive a scene, and Load reads
 * the scene from text and fills gm, player, films and bot, which are null until then. A test next
 * calls StartMatch and drives the match through Catch, game events or steps of h. The difficulty
 * config lives in a static, so a test may prepare it before Load, and TearDown drops it.
 */
#pragma once
// A headless match: a floor, the player placed at his spawn pose, the match controller with its
// item camera, the fade stand-in, the keyboard adapter, a bot with spawn points, the caught
// screen and a cut-scene player with short Win and Lose films. Difficulty rows are built in code
// with two tries and an escape reward; the game tutorial stays unfinished unless a test says.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/CommonSystem/CameraRenderDisabler.h"
#include "GameCore/Difficulty/DifficultyConfig.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "GameCore/User/BonusResPack.h"
#include "GameCore/User/UserData.h"
#include "GameCore/VirtualCamera/ReelworkController.h"
#include "UI/Adapter/InputManager.h"
#include "UI/Core/UIManager.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"
#include "engine/timeline/CameraWorld.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineWorld.h"

namespace MatchTest {

using namespace GameCore;
using Engine::Vector2;
using Engine::Vector3;
using GameCore::UI::ScreenStateEnum;
using GameCore::UI::UIManager;

// Goes into the difficulty rows as InGameLife. Two catches bring ReplayTries from 2 to 1 to 0, and
// the third one ends the match.
inline constexpr int kLives = 2;
// Coins added on top of what was collected when the player wins: with 7.5 picked up, the match
// pack ends at 17.5.
inline constexpr int kEscapeReward = 10;
// Used twice: as the duration of both film timelines, and by tests that step this long plus 0.2 s
// to get past a film's end.
inline constexpr float kFilmSeconds = 2.0f;

// The player's body animations: standing, and one scripted state of a second.
inline constexpr const char* kPlayerAnimations = R"({ "layers": [ { "name": "Base Layer", "stateMachine": {
    "defaultState": "idle",
    "states": [ {"name": "idle", "length": 1, "loop": true}, {"name": "climbUpAnim", "length": 1} ] } } ] })";

// A parse error is recorded as a test failure with the parser's message, but the function still
// returns, so the result can be null. EXPECT is used because the ASSERT macros need a function
// that returns void.
inline std::shared_ptr<Engine::TimelineAsset> Timeline(const std::string& json) {
    std::string error;
    auto t = Engine::TimelineAsset::FromJson(json, "test.timeline", &error);
    EXPECT_TRUE(t) << error;
    return t;
}

// gtest makes a new object of this class for each test, so the harness and the pointers start
// fresh. What carries over between tests is static state, which SetUp and TearDown put back.
class MatchFixture : public ::testing::Test {
protected:
    // gtest runs the constructor before SetUp, so the modules are in place before Load reads a
    // scene that needs colliders, animators and directors.
    MatchFixture() {
        h.runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        h.runtime().AddModule(std::make_unique<Engine::AnimationWorld>());
        h.runtime().AddModule(std::make_unique<Engine::TimelineWorld>());
        h.runtime().AddModule(std::make_unique<Engine::CameraWorld>());
    }
    void SetUp() override {
        Engine::Resources::ClearCache();
        Engine::Debug::Clear();
        BotStatus::set_Status(BotStatus::StatusState::Normal);
        GameManager::IsStartAfterTutorial = false;
        // The pick-up text test leaves this at 0.5, and experience counts depend on it, so it goes
        // back to 0 before the next match.
        GameManager::SkillExpMultiplier = 0;
        BonusResPack::Dispose();
        UIManager::OpenScreen(ScreenStateEnum::None);
        ResetInput();
    }
    void TearDown() override {
        // Load builds a config only when this static is empty. Left filled, it would make the next
        // test skip MakeDifficulty and run with the rows of this one.
        DifficultyController::Config.reset();
        ResetInput();
    }
    // Called before and after a test, so a match neither starts with input left by earlier code
    // nor leaves its own behind.
    static void ResetInput() {
        InputManager::ActiveAll(true, true);
        InputManager::SetMovementInput(Vector3::zero);
        InputManager::SetMouseInput(Vector2(0, 0));
    }

    // The difficulty service with two tries and the escape reward on every row.
    void MakeDifficulty(DifficultyType current = DifficultyType::Easy) {
        auto config = std::make_shared<DifficultyConfig>();
        // A row that the config does not have is skipped, so the loop needs no particular set of
        // rows to exist.
        for (DifficultyType t :
             {DifficultyType::Ghost, DifficultyType::Easy, DifficultyType::Normal, DifficultyType::Hard})
            if (DifficultyData* row = config->GetDataById(t)) {
                row->difficulty.gameConfig.InGameLife = kLives;
                row->NonChangeData.EscapeReward = kEscapeReward;
            }
        auto* go = Engine::GameObject::Create("Difficulty");
        // The object stays inactive while the component is added and filled, so config and
        // currentType are already set when it becomes active.
        go->SetActive(false);
        auto* c = go->AddComponent<DifficultyController>();
        c->config = config;
        c->currentType = current;
        go->SetActive(true);
        // Load brings in a scene after this, and the difficulty object has to survive that.
        Engine::Object::DontDestroyOnLoad(go);
    }

    static std::string Film(const char* type, const char* id) {
        // type is pasted without quotes and so becomes a JSON number, while id gets a leading # as
        // an object reference: "1" and "win_film" give { "Type": 1, "film": "#win_film" }.
        return std::string(R"({ "Type": )") + type + R"(, "film": "#)" + id + R"(" })";
    }

    // extra: a comma-led list of more objects.
    std::string SceneText(const std::string& extra = "") const {
        // Objects refer to each other by id with a leading #. The player's position (3, 0.05, 4)
        // and turn of 90 are the spawn pose that the tests compare with, so a change here must be
        // followed there. The item camera and both film objects start inactive, which lets tests
        // tell when the match turns them on. The text in extra lands after the last object, inside
        // the list.
        return R"({ "name": "Match", "objects": [
            { "id": "floor", "name": "Floor", "static": true, "position": [0, -0.5, 0],
              "components": [ { "type": "Engine.BoxCollider", "size": [40, 1, 40] } ] },
            { "id": "player", "template": "templates/Player.json", "position": [3, 0.05, 4], "rotation": [0, 90, 0] },
            { "id": "item_camera", "name": "ItemCamera", "active": false },
            { "id": "gm", "name": "GameManager", "components": [
                { "type": "GameCore.GameManager", "Player": "#player", "ItemCamera": "#item_camera" } ] },
            { "id": "blackout", "name": "UIBlackOut", "components": [ { "type": "GameCore.UI.UIBlackOut" } ] },
            { "id": "adapters", "name": "Adapters", "components": [
                { "type": "GameCore.UI.Adapter.AdaptersConfig", "_computerAdapter": "#computer" } ] },
            { "id": "computer", "name": "ComputerAdapter", "parent": "adapters",
              "components": [ { "type": "GameCore.UI.Adapter.ComputerAdapter" } ] },
            { "id": "bot", "name": "Bot", "position": [-8, 0, -8], "components": [
                { "type": "Engine.NavMeshAgent" }, { "type": "Character.Bot" } ] },
            { "id": "bot_points", "name": "BotSpawnPoints", "components": [ { "type": "GameCore.BotSpawnPointsCollection" } ] },
            { "id": "bot_point1", "name": "Point1", "parent": "bot_points", "position": [-10, 0, 10],
              "components": [ { "type": "GameCore.BotSpawnPoint" } ] },
            { "id": "bot_point2", "name": "Point2", "parent": "bot_points", "position": [10, 0, -10],
              "components": [ { "type": "GameCore.BotSpawnPoint" } ] },
            { "id": "caught", "name": "CaughtScreen", "components": [ { "type": "GameCore.UI.UINewCaughtScreen" } ] },
            { "id": "catch_key", "name": "CatchKey", "components": [ { "type": "GameCore.DebugCatchKey" } ] },
            { "id": "win_film", "name": "WinFilm", "active": false },
            { "id": "lose_film", "name": "LoseFilm", "active": false },
            { "id": "director", "name": "CutScenes", "components": [
                { "type": "Engine.PlayableDirector", "playOnAwake": false },
                { "type": "GameCore.ReelworkController", "director": "#director", "reelwerkFilms": [ )" +
               Film("1", "win_film") + ", " + Film("2", "lose_film") + R"( ] } ] })" + extra + " ] }";
    }

    // Loads the match with these extra objects and gives both films a short empty timeline.
    void Load(const std::string& extra = "") {
        // A config that the test made itself is kept, which is how a test picks the Ghost row or
        // edits a row before loading.
        if (!DifficultyController::Config) MakeDifficulty();
        h.LoadSceneJson(SceneText(extra));
        gm = GameManager::Instance();
        // Fatal, because the next line reads through gm. It leaves Load, not the test that called
        // Load.
        ASSERT_NE(gm, nullptr);
        player = gm->Player.get();
        ASSERT_NE(player, nullptr);
        auto* animator = player->gameObject()->AddComponent<Engine::Animator>();
        std::string error;
        animator->set_runtimeAnimatorController(
            Engine::AnimatorController::FromJson(kPlayerAnimations, "player.controller", &error));
        EXPECT_TRUE(error.empty()) << error;
        // The animator has its controller now but stays switched off, so the idle state does not
        // run by itself during the steps.
        animator->set_enabled(false);
        films = Engine::GameObject::Find("CutScenes")->GetComponent<ReelworkController>();
        // The scene text gives the films no timeline, so they get one here, before any ending can
        // play them. The text becomes { "duration": 2.000000, "tracks": [] }.
        for (auto& film : films->reelwerkFilms)
            film.asset = Timeline(R"({ "duration": )" + std::to_string(kFilmSeconds) + R"(, "tracks": [] })");
        // Read after the scene is loaded, since the bot is one of its objects.
        bot = BotStatus::Bot();
        ASSERT_NE(bot, nullptr);
    }

    // The first frame starts the match, the second spawns.
    void StartMatch() { h.Step(2); }

    // The catch as the bot's killing state raises it.
    void Catch() {
        // The K key is meant for the DebugCatchKey object in the scene. One frame passes while it
        // is down so that the press is seen, and the release makes a later Catch a new press.
        h.input().PressKey(Engine::KeyCode::K);
        h.Step();
        h.input().ReleaseKey(Engine::KeyCode::K);
    }

    // Reads the user's pack, not gm->res, which is the pack of the running match. Tests take the
    // value before and after and compare the difference, so the starting amount does not matter.
    double UserCoins() const { return UserData::res().Get(Res::TypeEnum::COINS).Value; }
    Vector3 Position() const { return player->transform()->position(); }

    Engine::Testing::EngineHarness h;
    // Borrowed pointers into the loaded scene: the fixture does not delete them, and they are of
    // use only between Load and the end of the test.
    GameManager* gm = nullptr;
    Amble::Player* player = nullptr;
    ReelworkController* films = nullptr;
    Character::Bot* bot = nullptr;
};

}  // namespace MatchTest
