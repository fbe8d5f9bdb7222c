// One frame of the bot in the match scene's house (its state, eyes and creak aura) and the
// path-distance check to the player that runs every 0.2 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotCreakingAura.h"
#include "GameCore/Bot/BotDistance.h"
#include "GameCore/Bot/BotEyes.h"
#include "GameCore/Bot/BotStatus.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"
#include "engine/timeline/TimelineWorld.h"

namespace {

struct House {
    Engine::Testing::EngineHarness h;
    Character::Bot* bot = nullptr;
    Amble::Player* player = nullptr;

    // The bot shown in the corridor; the player where given.
    explicit House(const Engine::Vector3& playerAt) {
        h.runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        h.runtime().AddModule(std::make_unique<Engine::NavigationWorld>());
        h.runtime().AddModule(std::make_unique<Engine::TimelineWorld>());
        h.LoadScene("scenes/Game.json");
        player = Engine::GameObject::Find("Player")->GetComponent<Amble::Player>();
        h.Step(10);
        player->TeleportTo(playerAt, true);
        h.Step(5);
        GameCore::BotStatus::SetActiveBot(true);
        bot = GameCore::BotStatus::Bot();
        bot->Teleport({6, 0, 6.5f});
        h.Step(5);
    }
};

// Arg 0: the player upstairs, out of sight (the patrol's frame). Arg 1: the player in the
// living room in view through its doorway, every sight test run (the throttle reset).
void BM_BotFrame(benchmark::State& state) {
    bool inView = state.range(0) == 1;
    House house(inView ? Engine::Vector3(9.0f, 0, 7.0f) : Engine::Vector3(9.5f, 3, 1.2f));
    Character::Bot* bot = house.bot;
    GameCore::BotEyes* eyes = bot->eyes();
    auto* aura = bot->GetComponent<GameCore::BotCreakingAura>();
    if (inView) bot->transform()->set_eulerAngles({0, 90, 0});
    for (auto _ : state) {
        if (inView) eyes->nextRaycastTime = 0;
        bot->Update();
        eyes->Update();
        aura->Update();
    }
    state.counters["seen"] = eyes->PlayerBaseVisibility() ? 1 : 0;
}
BENCHMARK(BM_BotFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From the corridor to the player upstairs in the cabinet, over the stairs.
void BM_PathDistance(benchmark::State& state) {
    House house(Engine::Vector3(9.5f, 3, 1.2f));
    float d = 0;
    for (auto _ : state) benchmark::DoNotOptimize(d = GameCore::BotDistance::PathDistance());
    state.counters["metres"] = d;
}
BENCHMARK(BM_PathDistance)->Unit(benchmark::kMicrosecond);

}  // namespace
