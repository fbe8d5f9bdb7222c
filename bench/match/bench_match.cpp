// A full match frame headless: the match scene's house with every component, the player on
// the upper landing and the bot active (patrolling, chasing, catching, the respawn after it),
// on the modules and the fixed frame time of the headless runner; and the runner itself over
// a stretch of frames. Tries are topped up so the match never ends.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/GameManager/GameManager.h"
#include "UI/Core/UIManager.h"
#include "engine/app/BackendOptions.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/ModuleSet.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/EngineHarness.h"

namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60.0f;  // the headless runner's fixed frame

struct Match {
    std::unique_ptr<Testing::EngineHarness> h;
    Amble::Player* player = nullptr;

    Match() {
        Resources::ClearCache();
        h = std::make_unique<Testing::EngineHarness>(
            Testing::HarnessOptions{.frameTime = kFrame, .fixedDeltaTime = 0.02f, .networkWaitMilliseconds = 0});
        ModuleSet modules;
        modules.audioOptions.output = AudioOptions::Output::Silent;
        AssembleModules(h->runtime(), std::move(modules));
        h->runtime().LoadSceneFromPath("scenes/Game.json", "Game");
        player = GameObject::FindWithTag("Player")->GetComponent<Amble::Player>();
        h->Step(10);
        // From the lobby up the stairs onto the landing: the bot shows and hunts.
        Walk(270, 1.8f);
        Walk(0, 4.5f);
        Walk(90, 1.0f);
    }
    void Walk(float yaw, float seconds) {
        player->TargetLookAngles = Vector2(yaw, 0);
        player->LookAngles = player->TargetLookAngles;
        h->input().PressKey(KeyCode::W);
        h->StepSeconds(seconds);
        h->input().ReleaseKey(KeyCode::W);
        h->Step(5);
    }
    // After a respawn in the lobby the player is put back on the landing and the bot shown, as
    // leaving the lobby would, so the bot hunts again.
    void BackUpstairs() {
        Character::Bot* bot = GameCore::BotStatus::Bot();
        bool waiting = bot && !bot->gameObject()->activeSelf() &&
                       GameCore::UI::UIManager::StateId() == GameCore::UI::ScreenStateEnum::InGame;
        idle = waiting ? idle + 1 : 0;
        if (idle < 60) return;
        player->TeleportTo({3.1f, 3.05f, 6.5f}, true);
        GameCore::BotStatus::SetActiveBot(true);
        idle = 0;
        ++returns;
    }
    int idle = 0;
    int returns = 0;
    static void TopUpTries() {
        if (auto* gm = GameCore::GameManager::Instance()) gm->ReplayTries = 1000;
    }
};

void BM_MatchFrame(benchmark::State& state) {
    Match match;
    Runtime& rt = match.h->runtime();
    long long frames = 0;
    int active = 0;
    double activeUs = 0, hiddenUs = 0;
    for (auto _ : state) {
        Match::TopUpTries();
        match.BackUpstairs();
        bool hunting = GameCore::BotStatus::Bot()->gameObject()->activeInHierarchy();
        auto begin = std::chrono::steady_clock::now();
        rt.Frame(kFrame);
        double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
        ++frames;
        if (hunting) {
            ++active;
            activeUs += us;
        } else {
            hiddenUs += us;
        }
    }
    // Mean frame with the bot in the house, and with it hidden (caught screen, respawn).
    state.counters["usBotActive"] = active ? activeUs / active : 0;
    state.counters["usBotHidden"] = frames > active ? hiddenUs / static_cast<double>(frames - active) : 0;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // Share of the frames with the bot in the house, and the catches that sent the player back.
    state.counters["botActive"] = frames ? static_cast<double>(active) / static_cast<double>(frames) : 0;
    state.counters["respawns"] = match.returns;
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// The headless runner over 600 frames (ten seconds of match), as the application runs it.
void BM_HeadlessRunner(benchmark::State& state) {
    constexpr int kRun = 600;
    for (auto _ : state) {
        state.PauseTiming();
        auto match = std::make_unique<Match>();
        Match::TopUpTries();
        BackendOptions o;
        o.frames = kRun;
        o.fixedFrameTime = kFrame;
        state.ResumeTiming();
        HeadlessBackend().Run(match->h->runtime(), o);
        state.PauseTiming();
        match.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRun);
}
BENCHMARK(BM_HeadlessRunner)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
