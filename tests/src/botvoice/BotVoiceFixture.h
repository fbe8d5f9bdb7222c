/*
 * Builds a one-room scene with a bot and a player on a running engine, and records the sounds that
 * the audio manager starts. SetUp resets static game state and starts the engine modules but loads
 * nothing: a test or derived fixture must call Load next, and until then the bot, voice and other
 * pointers are null. After that a test changes state or raises an event, moves time with h->Step
 * or h->StepSeconds, and reads heard directly or through Count and Ids. TearDown drops the OnPlay
 * handler before it destroys the engine. Plain lets a test put the bot in a state kind without
 * that state's behaviour.
 */
#pragma once
// A lit floor headless with physics, navigation, animation and silent audio: the scene's
// player, a bot with its voice, its model (animator, steps and event target) and its neck, and
// an audio manager that knows the bot's sounds. Every pooled sound started is recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/SoundsConfig.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/BotHeadRotator.h"
#include "GameCore/Bot/BotSoundManager.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/CharacterSteps.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "UI/Adapter/InputManager.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"

namespace BotVoiceTest {

using namespace Engine;
using FMS::StateEnum;

// Holds copies of the settings, so an entry stays true after the pooled item has moved on to
// another sound.
struct Heard {
    std::string id;
    float relVolume = 0;
    float delay = 0;
};

// A mono clip at 8000 samples a second with a constant level, since the tests look at ids and
// timing, not at content. 0.05 s gives 400 samples.
inline std::shared_ptr<AudioClip> Tone(float seconds, const std::string& name) {
    std::vector<float> s(static_cast<size_t>(seconds * 8000), 0.1f);
    return AudioClip::Create(name, 1, 8000, std::move(s));
}

class VoiceScene : public ::testing::Test {
protected:
    // Used for both the frame and the physics step, so the two advance together. One second is 50
    // frames.
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        // The cache, bot status, buffs and movement input outlive a test, so they are reset before
        // the engine starts.
        Resources::ClearCache();
        GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Normal);
        GameCore::BuffsGameController::InGameBuffCollection.clear();
        InputManager::SetMovementInput(Vector3::zero);
        h = std::make_unique<Testing::EngineHarness>(Testing::HarnessOptions{.frameTime = kFrame, .fixedDeltaTime = kFrame});
        AudioOptions ao;
        // No audible output is needed, but sources still report whether they are playing, which
        // the tests rely on.
        ao.output = AudioOptions::Output::Silent;
        h->runtime().AddModule(std::make_unique<AudioWorld>(ao));
        h->runtime().AddModule(std::make_unique<PhysicsWorld>());
        h->runtime().AddModule(std::make_unique<NavigationWorld>());
        h->runtime().AddModule(std::make_unique<AnimationWorld>());
        onPlay = GameCore::AudioManager::PlayEventHandler([this](GameCore::AudioSourceItem* item) {
            // An item or its settings may be null; such a call is left out of the record.
            const GameCore::PlaySettings* s = item ? item->PlaySettings() : nullptr;
            if (s) heard.push_back({s->Id, s->relVolume, s->delay});
        });
        GameCore::AudioManager::OnPlay.Subscribe(onPlay);
    }
    void TearDown() override {
        // The handler captures this and OnPlay is static, so it has to go before the engine and
        // the fixture do.
        GameCore::AudioManager::OnPlay.UnSubscribe(onPlay);
        h.reset();
        GameCore::BuffsGameController::InGameBuffCollection.clear();
    }

    // voiceFields: the manager's fields after its type; extra: a comma-led list of objects.
    void Load(const std::string& voiceFields = R"(, "config": "config/BotStateSoundConfig.json")",
              const std::string& extra = "") {
        // The floor's centre at -0.1 and its height of 0.2 put its top at y = 0. The player starts
        // 19 m from the bot, far outside the view radius of 0.1, so the bot does not spot him. The
        // head's speed 2, dead angle 30 and cap 0.8 are the numbers behind the look-at tests.
        std::string json = R"({ "name": "VoiceRoom", "objects": [
            { "id": "floor", "name": "Floor", "static": true, "position": [0, -0.1, 0], "scale": [40, 0.2, 40],
              "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }, { "type": "Engine.BoxCollider" }] },
            { "id": "player", "template": "templates/Player.json", "position": [0, 0, 19], "rotation": [0, 180, 0] },
            { "id": "bot", "name": "Bot", "tag": "Bot", "layer": "Bot", "position": [0, 0, 0], "components": [
                { "type": "Engine.NavMeshAgent", "radius": 0.3, "height": 1.8, "speed": 1.5 },
                { "type": "Engine.CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8 },
                { "type": "Character.Bot", "SpeedPatrulMove": 1.5, "SpeedPursuitMove": 3, "SpeedSneakMove": 1 },
                { "type": "GameCore.BotEyes", "viewPoint": "#eyes", "headTransform": "#eyes", "ViewRadius": 0.1 } ] },
            { "id": "eyes", "name": "Eyes", "parent": "bot", "position": [0, 1.6, 0] },
            { "id": "model", "name": "Model", "parent": "bot", "components": [
                { "type": "Engine.Animator", "controller": "animations/BotAnimator.json" },
                { "type": "Character.BotAnimController", "_animator": "#model" },
                { "type": "Character.BotAnimTriggerHandler" },
                { "type": "Engine.AudioSource", "spatialBlend": 1 },
                { "type": "GameCore.CharacterSteps", "stepsAudioTag": "botSteps", "audioSource": "#model" } ] },
            { "id": "voice", "name": "Voice", "parent": "bot", "position": [0, 1.6, 0], "components": [
                { "type": "Character.BotSoundManager")" + voiceFields + R"( } ] },
            { "id": "head", "name": "Head", "parent": "bot", "position": [0, 1.45, 0], "components": [
                { "type": "Character.BotHeadRotator", "speed": 2, "deadAngle": 30, "maxWeight": 0.8, "neckConstraint": "#neck" } ] },
            { "id": "neck", "name": "Neck", "parent": "head", "components": [ { "type": "Engine.LookAtConstraint", "weight": 0 } ] })" +
                           extra + "] }";
        h->LoadSceneJson(json);
        // The audio manager is not part of the JSON, so it is added here, before the first frames
        // run.
        MakeAudioManager();
        bot = GameCore::BotStatus::Bot();
        // The pointers are checked in order, because the later ones are read through bot and a
        // fatal failure leaves Load at once.
        ASSERT_NE(bot, nullptr);
        player = bot->Player();
        ASSERT_NE(player, nullptr);
        voice = bot->SoundManager();
        ASSERT_NE(voice, nullptr) << "found on the bot's head";
        anim = bot->AnimController();
        ASSERT_NE(anim, nullptr);
        head = bot->headRotator();
        ASSERT_NE(head, nullptr);
        steps = GameObject::Find("Model")->GetComponent<GameCore::CharacterSteps>();
        ASSERT_NE(steps, nullptr);
        // Two frames let the scene settle. Sounds made during them are dropped, so a test begins
        // with an empty record.
        h->Step(2);
        heard.clear();
    }

    // The bot's sounds of the house, each one short clip.
    void MakeAudioManager() {
        auto config = std::make_shared<GameCore::SoundsConfig>();
        // An id must be listed here for the manager to know it: botSteps matches the tag in the
        // scene, and lineA to lineC serve the tests' own configs.
        for (const char* id : {"botGrowl", "botBreath", "botLaugh", "botSoundInterruption", "botOnUseRing",
                               "botExitHome", "botSteps", "botAttack", "botHit", "lineA", "lineB", "lineC"}) {
            GameCore::AudioData d;
            d.id = id;
            d.clips = {Tone(0.05f, id)};
            config->botSounds.push_back(d);
        }
        auto* go = GameObject::Create("AudioManager");
        // The object stays inactive until soundsConfig is set, so the manager never becomes active
        // without its sounds.
        go->SetActive(false);
        auto* m = go->AddComponent<GameCore::AudioManager>();
        m->soundsConfig = config;
        go->SetActive(true);
        GameObject::Create("Listener")->AddComponent<AudioListener>();
    }

    // The player's feet dy metres above the bot's.
    void PlayerAbove(float dy) {
        // Height is measured from the bot, so a negative dy puts the player on a floor below. The
        // distance along the floor stays that of the start.
        player->TeleportTo({0, bot->Position().y + dy, 19}, true);
        player->set_enabled(false);  // held there, no fall
    }

    // Counts exact matches of the id since the record was last cleared.
    int Count(const std::string& id) const {
        int n = 0;
        for (const auto& e : heard) n += e.id == id ? 1 : 0;
        return n;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> out;
        for (const auto& e : heard) out.push_back(e.id);
        return out;
    }

    // Owns the engine and with it the scene. The raw pointers below are borrowed and must not be
    // used after TearDown resets it.
    std::unique_ptr<Testing::EngineHarness> h;
    Character::Bot* bot = nullptr;
    Amble::Player* player = nullptr;
    Character::BotSoundManager* voice = nullptr;
    Character::BotAnimController* anim = nullptr;
    Character::BotHeadRotator* head = nullptr;
    GameCore::CharacterSteps* steps = nullptr;
    // In the order of the OnPlay calls. A delayed sound is entered when it is requested, not when
    // it becomes audible, so its delay can be checked right away.
    std::vector<Heard> heard;
    GameCore::AudioManager::PlayEventHandler onPlay;
};

// A state of any kind, doing nothing, for driving the voice.
class Plain : public FMS::IState {
public:
    // The kind is what the voice looks up in its config, so any kind can be tried without the real
    // state's movement or animation.
    explicit Plain(StateEnum kind) : kind_(kind) {}
    uint8_t DangerIndex() const override { return 0; }
    StateEnum State() const override { return kind_; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}

private:
    StateEnum kind_;
};

}  // namespace BotVoiceTest
