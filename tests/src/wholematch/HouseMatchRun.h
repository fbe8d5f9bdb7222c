#pragma once
// One whole match in the house, headless with a fixed frame time and a fixed seed: the match
// scene with every module a match uses, the scene's own player walked by scripted keys, the
// match's events counted, and a hash of every transform of the loaded scenes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"
#include "UI/Adapter/InputManager.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"
#include "engine/timeline/CameraWorld.h"
#include "engine/timeline/TimelineWorld.h"
#include "engine/ui/UiWorld.h"

namespace WholeMatch {

using namespace Engine;

inline constexpr float kFrame = 1.0f / 30.0f;  // the game's own frame cap

class HouseMatchRun {
public:
    explicit HouseMatchRun(uint32_t seed = 12345) {
        Resources::ClearCache();
        Debug::Clear();
        h = std::make_unique<Testing::EngineHarness>(
            Testing::HarnessOptions{.frameTime = kFrame, .fixedDeltaTime = 0.02f, .seed = seed});
        AudioOptions audio;
        audio.output = AudioOptions::Output::Silent;
        h->runtime().AddModule(std::make_unique<AudioWorld>(audio));
        h->runtime().AddModule(std::make_unique<PhysicsWorld>());
        h->runtime().AddModule(std::make_unique<NavigationWorld>());
        h->runtime().AddModule(std::make_unique<UiWorld>());
        h->runtime().AddModule(std::make_unique<AnimationWorld>());
        h->runtime().AddModule(std::make_unique<TimelineWorld>());
        h->runtime().AddModule(std::make_unique<CameraWorld>());
        InputManager::SetMovementInput(Vector3::zero);
        scene = h->runtime().LoadSceneFromPath("scenes/Game.json", "Game");
        if (GameObject* go = GameObject::FindWithTag("Player")) player = go->GetComponent<Amble::Player>();
        onFinish = GameCore::Action<bool>([this](bool won) { finishes.push_back(won); });
        GameCore::GameEventManager::onFinishGame.Subscribe(onFinish);
        onState = Character::Bot::BotHandler([this](FMS::IState*, FMS::IState* s) {
            if (s) states.push_back(s->State());
        });
        Character::Bot::OnState.Subscribe(onState);
    }
    ~HouseMatchRun() {
        GameCore::GameEventManager::onFinishGame.UnSubscribe(onFinish);
        Character::Bot::OnState.UnSubscribe(onState);
        h.reset();
        InputManager::SetMovementInput(Vector3::zero);
        InputManager::SetMouseInput(Vector2(0, 0));
    }
    HouseMatchRun(const HouseMatchRun&) = delete;
    HouseMatchRun& operator=(const HouseMatchRun&) = delete;

    bool Loaded() const { return scene && player && GameCore::GameManager::Instance() && GameCore::BotStatus::Bot(); }
    Character::Bot* Bot() const { return GameCore::BotStatus::Bot(); }
    int Tries() const { return GameCore::GameManager::Instance()->ReplayTries; }
    Vector3 At() const { return player->transform()->position(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            h->Step();
            ++frame;
            if (hashing) hashes.push_back(Hash());
        }
    }
    void Seconds(float s) { Step(static_cast<int>(s / kFrame + 0.5f)); }

    // The player turns to the yaw (degrees), level.
    void Face(float yaw) {
        player->TargetLookAngles = Vector2(yaw, 0);
        player->LookAngles = player->TargetLookAngles;
    }
    // Holds the key for the seconds, then lets go and settles for a few frames.
    void Hold(KeyCode key, float seconds) {
        h->input().PressKey(key);
        Seconds(seconds);
        h->input().ReleaseKey(key);
        Step(5);
    }
    // Unlocks and opens the door as its wiring would, and waits out its swing.
    void OpenDoor(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        auto* door = go ? go->GetComponent<GameCore::InteractiveObject::Door::InteractiveBaseDoor>() : nullptr;
        if (!door) {
            ADD_FAILURE() << "no door " << name;
            return;
        }
        if (auto* lock = door->DevSettings().DoorIsLock.get()) lock->SetValue(false);
        door->DoorIsOpen()->SetValue(true);
        Seconds(1.5f);
    }

    // FNV-1a over the world position, rotation and scale of every object of every loaded scene,
    // walked in hierarchy order, with each object's active flag.
    uint64_t Hash() const {
        uint64_t hash = 1469598103934665603ull;
        auto mix = [&](const void* p, size_t n) {
            const auto* b = static_cast<const unsigned char*>(p);
            for (size_t i = 0; i < n; ++i) hash = (hash ^ b[i]) * 1099511628211ull;
        };
        auto floats = [&](std::initializer_list<float> fs) {
            for (float f : fs) {
                if (f == 0) f = 0;  // -0 and 0 alike
                mix(&f, sizeof f);
            }
        };
        std::vector<Transform*> stack;
        for (int s = 0; s < SceneManager::sceneCount(); ++s)
            if (Scene* sc = SceneManager::GetSceneAt(s)) {
                std::vector<GameObject*> roots = sc->GetRootGameObjects();
                for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back((*it)->transform());
            }
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            Vector3 p = t->position();
            Quaternion q = t->rotation();
            Vector3 sc = t->localScale();
            floats({p.x, p.y, p.z, q.x, q.y, q.z, q.w, sc.x, sc.y, sc.z});
            char active = t->gameObject()->activeSelf() ? 1 : 0;
            mix(&active, 1);
            for (int i = t->childCount(); i-- > 0;) stack.push_back(t->GetChild(i));
        }
        return hash;
    }

    // Errors logged, but for the services a match scene loaded alone goes without (the
    // difficulty row and the kit's queue come from the loading scene).
    std::string Errors() const {
        std::string all;
        for (const auto& e : Debug::Entries()) {
            if (e.type != LogType::Error && e.type != LogType::Exception) continue;
            if (e.message.find("no difficulty configuration") != std::string::npos ||
                e.message.find("NetSystem has not been initialized") != std::string::npos)
                continue;
            all += e.message + "\n";
        }
        return all;
    }

    std::unique_ptr<Testing::EngineHarness> h;
    Scene* scene = nullptr;
    Amble::Player* player = nullptr;
    std::vector<bool> finishes;
    std::vector<FMS::StateEnum> states;
    bool hashing = false;
    std::vector<uint64_t> hashes;
    int frame = 0;

private:
    GameCore::Action<bool> onFinish;
    Character::Bot::BotHandler onState;
};

}  // namespace WholeMatch
