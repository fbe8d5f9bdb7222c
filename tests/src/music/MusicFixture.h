#pragma once
// A headless runtime with a silent audio module, one fixed step per frame, and a small mixer
// whose exposed parameters tests read back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"

namespace MusicTests {

inline Engine::Testing::HarnessOptions OneFixedStepPerFrame() {
    Engine::Testing::HarnessOptions o;
    o.frameTime = 0.02f;
    o.fixedDeltaTime = 0.02f;
    return o;
}

// A second of a quiet sine, so that a source has something to play.
inline std::shared_ptr<Engine::AudioClip> Tone(const char* name, float seconds = 1) {
    int n = static_cast<int>(48000 * seconds);
    std::vector<float> samples(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) samples[static_cast<size_t>(i)] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    return Engine::AudioClip::Create(name, 1, 48000, std::move(samples));
}

class MusicFixture : public ::testing::Test {
protected:
    MusicFixture() : h(OneFixedStepPerFrame()) {
        Engine::AudioOptions ao;
        ao.output = Engine::AudioOptions::Output::Silent;
        h.runtime().AddModule(std::make_unique<Engine::AudioWorld>(ao));
        std::string error;
        mixer = Engine::AudioMixer::Parse(R"({
          "master": { "name": "Master", "children": [
            { "name": "Menu", "volume": -80 }, { "name": "Game", "volume": -80 },
            { "name": "Drone", "volume": -80 }, { "name": "Pulse", "volume": -80 } ] },
          "exposedParameters": [
            { "name": "menu", "group": "Menu" }, { "name": "game", "group": "Game" },
            { "name": "drone", "group": "Drone" }, { "name": "pulse", "group": "Pulse" } ] })",
                                          "TestMixer", error);
        EXPECT_TRUE(mixer) << error;
        Engine::Debug::Clear();
    }

    float Db(const std::string& parameter) const {
        float db = 1000;
        EXPECT_TRUE(mixer->GetFloat(parameter, db)) << parameter;
        return db;
    }
    // A looping source that does not start by itself, on a child of parent.
    static Engine::AudioSource* Source(Engine::GameObject* parent, const char* name) {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        auto* s = go->AddComponent<Engine::AudioSource>();
        s->set_playOnAwake(false);
        s->set_loop(true);
        s->set_clip(Tone(name));
        return s;
    }

    Engine::Testing::EngineHarness h;
    std::shared_ptr<Engine::AudioMixer> mixer;
};

}  // namespace MusicTests
