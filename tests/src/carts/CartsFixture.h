/*
 * Runs each test in an engine of its own, on a scene assembled from JSON object texts. The
 * constructor registers the modules, Load wraps the objects into a scene, and stepping the harness
 * then drives everything. AddAudio only notes a request that Load carries out after the scene
 * exists, so it has to be called first. The play event is static and outlives a test, which is why
 * the teardown empties it.
 */
#pragma once
// A headless engine with physics and silent audio at one physics step per frame, an audio
// manager whose configuration knows the cart's and the shelves' sounds, and scenes from JSON
// text. Sounds started through the manager are recorded by id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/SoundsConfig.h"
#include "engine/app/AppSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"

namespace CartsTest {

using Engine::GameObject;
using Engine::Vector3;

// The search resumes behind the inserted text, so a replacement that contains the searched text
// does not loop: replacing "a" by "aa" in "aXa" gives "aaXaa". The searched text must not be
// empty.
inline std::string Replace(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

// Writes a JSON array with six decimals per number: (0.6, 0, -0.7) gives [0.600000, 0.000000,
// -0.700000].
inline std::string Vec(const Vector3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

class CartsFixture : public ::testing::Test {
protected:
    // Used for both the frame and the physics step, so Step(n) runs n of each and tests can count
    // in frames.
    static constexpr float kFrame = 0.02f;

    CartsFixture() : h(Engine::Testing::HarnessOptions{.frameTime = kFrame, .fixedDeltaTime = kFrame}) {
        Engine::Debug::Clear();
        h.runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        Engine::AudioOptions ao;
        ao.output = Engine::AudioOptions::Output::Silent;
        h.runtime().AddModule(std::make_unique<Engine::AudioWorld>(ao));
        h.runtime().AddModule(std::make_unique<Engine::AppSystem>());
    }

    // An audio manager for the next scene loaded, configured with the given wheel volume
    // (withWheels false: no wheel sound at all).
    void AddAudio(float wheelVolume = 60, bool withWheels = true) {
        audio_ = true;
        wheelVolume_ = wheelVolume;
        withWheels_ = withWheels;
    }

    void Load(const std::string& objects) {
        // The objects are joined inside the brackets, so the text needs commas between objects but
        // none at its ends.
        ASSERT_NE(h.LoadSceneJson(R"({ "name": "Carts", "objects": [ )" + objects + " ] }", "Carts"), nullptr);
        if (audio_) MakeAudioManager(wheelVolume_, withWheels_);
    }

    void MakeAudioManager(float wheelVolume, bool withWheels) {
        auto config = std::make_shared<GameCore::SoundsConfig>();
        auto clip = [](const std::string& name) {
            return Engine::AudioClip::Create(name, 1, 48000, std::vector<float>(48000, 0.1f));
        };
        // The cabinet and box sounds are configured even when the wheel sound is left out.
        for (const char* id : {"openCabinetDoor", "clouseCabinetDoor", "openBox", "clouseBox"})
            config->interactiveSounds.push_back({id, 80, {clip(id)}});
        if (withWheels) config->interactiveSounds.push_back({"creakOfWheels", wheelVolume, {clip("wheels")}});
        auto* go = GameObject::Create("AudioManager");
        // The object stays inactive until its configuration is assigned, so the manager never
        // becomes active without one.
        go->SetActive(false);
        auto* m = go->AddComponent<GameCore::AudioManager>();
        m->soundsConfig = config;
        go->SetActive(true);
        // The callback holds a pointer to this fixture and must be gone before the fixture is
        // destroyed. A null item is recorded as an empty id.
        GameCore::AudioManager::OnPlay.Subscribe(GameCore::Action<GameCore::AudioSourceItem*>(
            [this](GameCore::AudioSourceItem* item) { sounds.push_back(item ? item->Id() : ""); }));
    }

    void TearDown() override {
        // Removes every subscriber, not only the one added by this fixture.
        for (auto& cb : GameCore::AudioManager::OnPlay.GetInvocationList()) GameCore::AudioManager::OnPlay.UnSubscribe(cb);
    }

    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. A
    // missing object is reported by name and gives null.
    static Engine::Transform* T(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->transform() : nullptr;
    }

    Engine::Testing::EngineHarness h;
    // Ids in the order in which the sounds were started.
    std::vector<std::string> sounds;

private:
    bool audio_ = false;
    float wheelVolume_ = 60;
    bool withWheels_ = true;
};

}  // namespace CartsTest
