// One frame of the first-person player in the match scene's house: look, movement with its
// probes and collision passes, heights and the move. The player walks and turns in a circle,
// so the frame meets walls and furniture as play does.
#include <benchmark/benchmark.h>

#include <memory>

#include "Amble/Player.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/timeline/TimelineWorld.h"
#include "engine/testing/EngineHarness.h"

namespace {

struct House {
    Engine::Testing::EngineHarness h;
    Amble::Player* player = nullptr;

    explicit House(int passes) {
        h.runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        h.runtime().AddModule(std::make_unique<Engine::TimelineWorld>());
        h.LoadScene("scenes/Game.json");
        player = Engine::GameObject::Find("Player")->GetComponent<Amble::Player>();
        player->Collisions().set_ContinuousCollisionDetectionPasses(passes);
        h.Step(10);  // started and standing
    }
};

void BM_PlayerFrame(benchmark::State& state) {
    House house(static_cast<int>(state.range(0)));
    Amble::Player* player = house.player;
    for (auto _ : state) {
        InputManager::SetMovementInput(Engine::Vector3(0.3f, 0, 1));
        InputManager::SetMouseInput(Engine::Vector2(0.5f, 0));
        player->Update();
    }
    InputManager::SetMovementInput(Engine::Vector3::zero);
    InputManager::SetMouseInput(Engine::Vector2(0, 0));
}
// The argument is the number of collision passes (1 by default, at most 8).
BENCHMARK(BM_PlayerFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// One whole frame of the match scene, headless, every component in it, the player walking.
void BM_MatchSceneFrame(benchmark::State& state) {
    House house(1);
    for (auto _ : state) {
        InputManager::SetMovementInput(Engine::Vector3(0.3f, 0, 1));
        InputManager::SetMouseInput(Engine::Vector2(0.5f, 0));
        house.h.Step();
    }
    InputManager::SetMovementInput(Engine::Vector3::zero);
    InputManager::SetMouseInput(Engine::Vector2(0, 0));
}
BENCHMARK(BM_MatchSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
