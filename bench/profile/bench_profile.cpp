// A burst of 100 coin pick-ups on the user's resources: each change is stored as a 32-bit
// float and the store flushed, as the profile does from its start on. Reported per change.
#include <benchmark/benchmark.h>

#include "GameCore/User/Res.h"
#include "GameCore/User/ResPack.h"
#include "GameCore/User/SaveManager.h"
#include "engine/testing/EngineHarness.h"

namespace {

void BM_CoinPickUpBurst(benchmark::State& state) {
    Engine::Testing::EngineHarness h;
    GameCore::ResPack pack;
    GameCore::SaveManager::SubscribeRes(pack);
    GameCore::Res& coins = pack.Get(GameCore::Res::TypeEnum::COINS);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) coins.Add(1);
    }
    benchmark::DoNotOptimize(coins.Value);
    state.SetItemsProcessed(state.iterations() * 100);
    // Seconds per change, shown with a unit prefix (u for microseconds).
    state.counters["per_change"] = benchmark::Counter(static_cast<double>(state.iterations()) * 100,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoinPickUpBurst)->Unit(benchmark::kMicrosecond);

}  // namespace
