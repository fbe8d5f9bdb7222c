// Cold start: a new runtime with the game's modules and term tables, the loading scene, and the
// frames until the main menu is the active scene (headless, audio silent). Saved data from an
// earlier run is in the store: the second and later runs start as a returning player.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/HeadlessBackend.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/UiWorld.h"

namespace {
using namespace Engine;

void BM_ColdStartToMainMenu(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        LocalizationManager loc;
        for (const auto& e :
             std::filesystem::directory_iterator(std::filesystem::path(HH_SOURCE_DIR) / "assets/localization"))
            if (e.path().extension() == ".csv") loc.LoadTable(e.path());
        LocalizationManager::SetCurrent(&loc);
        {
            Testing::EngineHarness h;
            HeadlessBackend::EnsureModules(h.runtime(), BackendOptions{});
            h.runtime().AddModule(std::make_unique<PhysicsWorld>());
            h.runtime().AddModule(std::make_unique<NavigationWorld>());
            AudioOptions audio;
            audio.output = AudioOptions::Output::Silent;
            h.runtime().AddModule(std::make_unique<AudioWorld>(audio));
            h.runtime().AddModule(std::make_unique<UiWorld>());
            h.SetBuildList({{"Loading", "scenes/Loading.json"},
                            {"MainMenu", "scenes/MainMenu.json"},
                            {"Game", "scenes/Game.json"}});
            h.LoadScene("scenes/Loading.json");
            frames = 0;
            while (SceneManager::GetActiveScene()->name() != "MainMenu" && frames < 60 * 20) {
                h.Step();
                ++frames;
            }
        }
        LocalizationManager::SetCurrent(nullptr);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ColdStartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
