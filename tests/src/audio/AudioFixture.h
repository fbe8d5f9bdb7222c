/*
 * Supplies the audio tests with synthesised clips, a sounds configuration built from them and a
 * way to measure what is audible. Tones become entries, the constructor puts the entries into a
 * shared configuration, and a manager made by the fixture receives that configuration and the
 * mixer before it wakes. Sounds played through it end up in the audio world, from which Hear
 * renders samples directly. The world has to be a module of the runtime before a listener or a
 * manager is created, so the constructor's order matters.
 */
#pragma once
// A headless engine with the audio module (loopback device, so levels can be heard), a
// listener at the origin, a mixer with the music and cut-scene parameters, and an audio
// manager set up from a small configuration of sine clips made here.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/SoundsConfig.h"
#include "engine/app/AppSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"

namespace AudioTests {

using GameCore::AudioManager;
using GameCore::AudioSourceItem;
using GameCore::PlaySettings;
using GameCore::SoundCategory;
using GameCore::StopSettings;

// A mono sine clip.
inline std::shared_ptr<Engine::AudioClip> Tone(float seconds, float hz = 440.0f, const std::string& name = "tone") {
    // The sample count is duration times rate: half a second gives 24000 samples. At half
    // amplitude a single tone stays well below full scale.
    const int rate = 48000;
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / static_cast<float>(rate));
    return Engine::AudioClip::Create(name, 1, rate, std::move(s));
}

// Volume is a percentage: an entry at 80 scales its source to 0.8.
inline GameCore::AudioData Entry(const std::string& id, std::vector<std::shared_ptr<Engine::AudioClip>> clips,
                                 float volume = 100) {
    GameCore::AudioData d;
    d.id = id;
    d.volume = volume;
    d.clips = std::move(clips);
    return d;
}

// Parameters are looked up by their exact text, so the names here must be spelled as the callers
// spell them.
inline const char* kMixerJson = R"({
  "master": { "name": "Master", "children": [ { "name": "Music" }, { "name": "Cinematic" } ] },
  "exposedParameters": [ { "name": "music_volume", "group": "Music" },
                         { "name": "cinimatic_volume", "group": "Cinematic" } ] })";

class AudioFixture : public ::testing::Test {
protected:
    // Drawn and fixed steps are equally long, so timings can be counted in frames: Step(3) is 0.06
    // s.
    static constexpr float kFrame = 0.02f;

    AudioFixture() : h(Engine::Testing::HarnessOptions{.frameTime = kFrame, .fixedDeltaTime = kFrame}) {
        Engine::AudioOptions ao;
        ao.output = Engine::AudioOptions::Output::Loopback;
        auto w = std::make_unique<Engine::AudioWorld>(ao);
        // Taken before ownership moves to the runtime. The pointer is valid for as long as the
        // harness lives.
        world = w.get();
        h.runtime().AddModule(std::move(w));
        h.runtime().AddModule(std::make_unique<Engine::AppSystem>());
        Engine::GameObject::Create("Listener")->AddComponent<Engine::AudioListener>();

        config = std::make_shared<GameCore::SoundsConfig>();
        // Tests address entries by position, door_open as 0 and click as 4, so new ones belong at
        // the end. The "silent" entry has no clips on purpose.
        config->interactiveSounds = {Entry("door_open", {Tone(2)}, 80), Entry("door_close", {Tone(2)}),
                                     Entry("door", {Tone(2)}), Entry("door_1", {Tone(2)}),
                                     Entry("click", {Tone(0.5f)}), Entry("alarm", {Tone(1)}),
                                     Entry("silent", {})};
        config->menuSounds = {Entry("UI_ChangeTab", {Tone(0.3f)}, 50)};
        std::string error;
        mixer = Engine::AudioMixer::Parse(kMixerJson, "TestMixer", error);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros cannot be used in a
        // constructor.
        EXPECT_TRUE(mixer) << error;
    }

    // A manager on an object of its own, awake; its Start runs with the next frame.
    AudioManager* Manager(const std::string& name = "AudioManager") {
        auto* go = Engine::GameObject::Create(name);
        // Adding the component to an active object would wake the manager before its configuration
        // and mixer are set.
        go->SetActive(false);
        auto* m = go->AddComponent<AudioManager>();
        m->soundsConfig = config;
        m->backgroundMixer = mixer;
        go->SetActive(true);
        return m;
    }
    AudioManager* StartedManager() {
        auto* m = Manager();
        h.Step();
        return m;
    }

    static PlaySettings Sound(const std::string& id, SoundCategory c = SoundCategory::Interactive) {
        return PlaySettings(id, c);
    }

    float MixerDb(const char* param) const {
        float db = 0;
        // An unknown parameter fails the test, and the caller gets 0 dB.
        EXPECT_TRUE(mixer->GetFloat(param, db));
        return db;
    }

    // The loopback mix of the next frames (after a short settling stretch), RMS of both ears.
    double Hear(int frames = 4096) {
        std::vector<float> out;
        world->Render(1024, out);
        world->Render(frames, out);
        double sum = 0;
        for (float v : out) sum += static_cast<double>(v) * v;
        // The guard avoids dividing by zero when nothing was rendered.
        return out.empty() ? 0 : std::sqrt(sum / static_cast<double>(out.size()));
    }

    // Declared first and so destroyed last, after the configuration and mixer references below
    // have been released.
    Engine::Testing::EngineHarness h;
    Engine::AudioWorld* world = nullptr;
    std::shared_ptr<GameCore::SoundsConfig> config;
    std::shared_ptr<Engine::AudioMixer> mixer;
};

}  // namespace AudioTests
