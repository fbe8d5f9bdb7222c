#pragma once
// A runtime with the audio module, a listener at the origin looking along +z, and helpers to
// step frames and to hear what the loopback device mixes.
#include <gtest/gtest.h>

#include <memory>

#include "AudioTestUtil.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace AudioTest {

class AudioScene {
public:
    explicit AudioScene(Engine::AudioOptions::Output output) {
        Engine::RuntimeOptions ro;
        ro.realClock = &clock;
        rt = std::make_unique<Engine::Runtime>(ro);
        Engine::AudioOptions ao;
        ao.output = output;
        auto w = std::make_unique<Engine::AudioWorld>(ao);
        world = w.get();
        rt->AddModule(std::move(w));
        listener = Engine::GameObject::Create("Listener")->AddComponent<Engine::AudioListener>();
        Engine::Debug::Clear();
    }

    static constexpr float kFrame = 1.0f / 60.0f;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrame);
            rt->Frame(kFrame);
        }
    }
    // Frames until at least seconds of real time have passed.
    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-4f))); }

    Engine::AudioSource* Source(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Vector3 position = {},
                                float spatialBlend = 0, const char* name = "Source") {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->set_position(position);
        auto* s = go->AddComponent<Engine::AudioSource>();
        s->set_clip(clip);
        s->set_spatialBlend(spatialBlend);
        return s;
    }

    // Mixes a short settling stretch (gain changes glide), then measures the next frames.
    Levels Hear(int frames = 4096) {
        std::vector<float> out;
        world->Render(1024, out);
        world->Render(frames, out);
        return Rms(out);
    }
    std::vector<float> Record(int frames) {
        std::vector<float> out;
        world->Render(frames, out);
        return out;
    }

    Engine::ManualRealClock clock;
    std::unique_ptr<Engine::Runtime> rt;
    Engine::AudioWorld* world = nullptr;
    Engine::AudioListener* listener = nullptr;
};

}  // namespace AudioTest
