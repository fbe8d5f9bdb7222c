#pragma once
// A headless match (see MatchFixture) with navigation, the audio module on a loopback device and an audio
// manager that knows the traps' sounds, plus the red room's wiring: the door's lock and open
// cells, the activator volume and its cell, the enabled cell, the teleport and lure points, the
// room's fire with its two cameras, and the trap itself.
#include <string>
#include <vector>

#include "../match/MatchFixture.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/AudioSourceItem.h"
#include "GameCore/Audio/SoundsConfig.h"
#include "GameCore/Bot/Attention.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/Trap/BonfireDeath.h"
#include "GameCore/InteractiveObject/Trap/RedRoomTrap.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioWorld.h"
#include "engine/navigation/NavigationWorld.h"

namespace TrapsTest {

using namespace MatchTest;
using GameCore::InteractiveObject::BonfireDeath;
using GameCore::InteractiveObject::RedRoomTrap;

inline std::shared_ptr<Engine::AudioClip> Tone(float seconds) {
    const int rate = 48000;
    std::vector<float> s(static_cast<size_t>(seconds * rate), 0.25f);
    return Engine::AudioClip::Create("tone", 1, rate, std::move(s));
}

inline AudioData Entry(const std::string& id) {
    AudioData d;
    d.id = id;
    d.volume = 100;
    d.clips = {Tone(3)};
    return d;
}

// The fire of the red room, or any fire: flames, a trigger volume and two cameras.
inline std::string Fire(const std::string& id, const std::string& position, bool withCameras = true) {
    std::string cameras = withCameras ? R"(,
        { "id": ")" + id + R"(_shake", "name": "ShakingCamera", "parent": ")" + id + R"(", "components": [
            { "type": "Engine.VirtualCamera", "enabled": false }, { "type": "GameCore.VirtualCamHelper", "cameraType": 4 } ] },
        { "id": ")" + id + R"(_dead", "name": "DeadCamera", "parent": ")" + id + R"(", "components": [
            { "type": "Engine.VirtualCamera", "enabled": false }, { "type": "GameCore.VirtualCamHelper", "cameraType": 3 } ] })"
                                      : "";
    return R"(,
        { "id": ")" + id + R"(", "name": ")" + id + R"(", "position": )" + position + R"(, "components": [
            { "type": "Engine.BoxCollider", "isTrigger": true, "size": [1.5, 2, 1.5], "center": [0, 1, 0] },
            { "type": "Engine.ParticleSystem" },
            { "type": "GameCore.InteractiveObject.BonfireDeath", "flameParticles": "#)" + id + R"(" } ] })" + cameras;
}

class TrapsFixture : public MatchFixture {
protected:
    TrapsFixture() {
        Engine::AudioOptions ao;
        ao.output = Engine::AudioOptions::Output::Loopback;
        h.runtime().AddModule(std::make_unique<Engine::AudioWorld>(ao));
        h.runtime().AddModule(std::make_unique<Engine::NavigationWorld>());
    }
    void TearDown() override {
        GameEventManager::onFinishGame.UnSubscribe(onFinish);
        GameEventManager::OnAttention.UnSubscribe(onLure);
        MatchFixture::TearDown();
    }

    // The match with these objects, the audio manager and listener, and the recorders.
    void LoadWith(const std::string& extra) {
        Load(extra);
        Engine::GameObject::Create("Listener")->AddComponent<Engine::AudioListener>();
        auto* go = Engine::GameObject::Create("AudioManager");
        go->SetActive(false);
        auto* manager = go->AddComponent<AudioManager>();
        auto config = std::make_shared<SoundsConfig>();
        config->interactiveSounds = {Entry("redRoomAlarm")};
        config->playerSounds = {Entry("playerBonefireDeath")};
        manager->soundsConfig = config;
        go->SetActive(true);
        GameEventManager::onFinishGame.Subscribe(onFinish);
        GameEventManager::OnAttention.Subscribe(onLure);
        // The match starts and spawns the player, leaving the bot inactive: it runs from here.
        h.Step(3);
        bot->gameObject()->SetActive(true);
    }

    // The pooled item that last took this sound; none when it never played.
    static AudioSourceItem* Sound(const std::string& id) {
        AudioSourceItem* found = nullptr;
        if (AudioManager* m = AudioManager::instance.get())
            for (auto& ref : m->Pool())
                if (AudioSourceItem* item = ref.get(); item && item->Id() == id) found = item;
        return found;
    }
    static BoolCellContainer* Cell(const char* name) {
        auto* go = Engine::GameObject::Find(name);
        return go ? go->GetComponent<BoolCellContainer>() : nullptr;
    }
    template <class T>
    static T* Get(const char* name) {
        auto* go = Engine::GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    std::vector<bool> finishes;
    std::vector<Attention> lures;
    Action<bool> onFinish{[this](bool won) { finishes.push_back(won); }};
    Action<Attention> onLure{[this](Attention a) { lures.push_back(a); }};
};

}  // namespace TrapsTest
