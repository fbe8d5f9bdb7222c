/*
 * Gives each test a fresh engine harness with physics, silent audio and an AudioManager that is
 * already awake. The manager raises its static OnPlay event for a sound, and onPlay copies the
 * details into played, where tests read them after stepping h. Helpers create components either
 * awake or still inactive, so that fields can be set before they wake. The constructor's order
 * matters: modules first, then objects, then the subscription that the destructor undoes.
 */
#pragma once
// A headless match-like world: physics, an audio manager with short sine clips for the ids these
// components play, and a record of every pooled sound that starts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/app/AppSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"

namespace EnvironmentTests {

using Engine::GameObject;
using Engine::Vector3;
using GameCore::BoolCellContainer;

// The samples are all 0.1, since tests depend only on the clip's length. That is seconds times
// 8000 samples: half a second gives 4000.
inline std::shared_ptr<Engine::AudioClip> Clip(float seconds, const std::string& name = "clip") {
    const int rate = 8000;
    std::vector<float> s(static_cast<size_t>(seconds * rate), 0.1f);
    return Engine::AudioClip::Create(name, 1, rate, std::move(s));
}

inline GameCore::AudioData Entry(const std::string& id, std::vector<std::shared_ptr<Engine::AudioClip>> clips) {
    GameCore::AudioData d;
    d.id = id;
    d.volume = 100;
    d.clips = std::move(clips);
    return d;
}

// A copy of the sound's values at the moment it starts, so tests can read them later whatever has
// become of the source item.
struct Played {
    std::string id;
    float relVolume;
    float relPitch;
    float delay;
};

class EnvironmentFixture : public ::testing::Test {
protected:
    // Used for both the frame and the fixed step, so 50 steps make one second. Time checks in the
    // tests allow one such frame of error.
    static constexpr float kFrame = 0.02f;

    EnvironmentFixture() : h(Engine::Testing::HarnessOptions{.frameTime = kFrame, .fixedDeltaTime = kFrame}) {
        h.runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        h.runtime().AddModule(std::make_unique<Engine::AudioWorld>(Engine::AudioOptions{.output = Engine::AudioOptions::Output::Silent}));
        h.runtime().AddModule(std::make_unique<Engine::AppSystem>());
        auto config = std::make_shared<GameCore::SoundsConfig>();
        // Clip lengths are part of the contract with the tests: the kick lasts 2 seconds, and
        // voice_N lasts N seconds, from which DialogTest works out its line times.
        config->interactiveSounds = {Entry("woodCrack", {Clip(0.5f)}), Entry("kick", {Clip(2.0f)}),
                                     Entry("clatter", {Clip(0.3f)}), Entry("switch", {Clip(0.2f)})};
        config->tutorial = {Entry("voice_2", {Clip(2)}), Entry("voice_3", {Clip(3)}), Entry("voice_4", {Clip(4)}),
                            Entry("voice_1", {Clip(1)})};
        GameObject* go = GameObject::Create("AudioManager");
        // Inactive until soundsConfig is set, so that the manager does not wake without its
        // sounds.
        go->SetActive(false);
        auto* m = go->AddComponent<GameCore::AudioManager>();
        m->soundsConfig = config;
        go->SetActive(true);
        // Subscribed before the first step, so a sound started during that frame would be recorded
        // too.
        GameCore::AudioManager::OnPlay.Subscribe(onPlay);
        h.Step();
        GameCore::AudioManager::set_IsSoundOn(true);
    }
    // OnPlay is static and outlives the fixture, while onPlay captures this; left subscribed, the
    // next sound would write into a destroyed object.
    ~EnvironmentFixture() override { GameCore::AudioManager::OnPlay.UnSubscribe(onPlay); }

    // A container on an object of its own, created active (so already awake).
    BoolCellContainer* Container(bool value = false, const std::string& name = "Cell") {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* c = go->AddComponent<BoolCellContainer>();
        // Set while the object is inactive, so the container already holds this value when it
        // wakes.
        c->Value = value;
        go->SetActive(true);
        return c;
    }

    // Adds a component to a new inactive object; Activate() wakes it.
    template <class T>
    T* Inactive(const std::string& name = "Object") {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    static void Activate(Engine::Component* c) { c->gameObject()->SetActive(true); }

    // Ids in the order the sounds started, with repeats kept.
    std::vector<std::string> PlayedIds() const {
        std::vector<std::string> ids;
        for (const auto& p : played) ids.push_back(p.id);
        return ids;
    }

    // Declared before played and onPlay, so it is destroyed after them.
    Engine::Testing::EngineHarness h;
    std::vector<Played> played;
    GameCore::Action<GameCore::AudioSourceItem*> onPlay{[this](GameCore::AudioSourceItem* item) {
        const GameCore::PlaySettings* s = item->PlaySettings();
        // A sound without settings is recorded with neutral values: volume and pitch 1, delay 0.
        played.push_back({item->Id(), s ? s->relVolume : 1, s ? s->relPitch : 1, s ? s->delay : 0});
    }};
};

}  // namespace EnvironmentTests
