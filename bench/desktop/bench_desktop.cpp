// The desktop frame in the house: the match scene drawn by the desktop back end at 1280 x 720
// (an offscreen window when SDL_VIDEODRIVER=offscreen, under whatever GL driver is there), with
// no frame-rate cap. A run of 20 frames is taken off one of 20 + N, so that start-up and the
// first uploads do not count: ms is one frame, fps its inverse.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/app/BackendOptions.h"
#include "engine/app/DesktopBackend.h"
#include "engine/app/ModuleSet.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Runtime.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/storage/KeyValueStore.h"

namespace {
using namespace Engine;

// Seconds for one run of the match scene with frames frames; negative without a GL context.
double RunHouse(int frames) {
    const std::filesystem::path assets = std::filesystem::path(HH_SOURCE_DIR) / "assets";
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("hh_bench_desktop_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    double seconds = -1;
    {
        KeyValueStore store(data / "prefs.db");
        LocalizationManager loc;
        std::vector<std::filesystem::path> tables;
        for (const auto& e : std::filesystem::directory_iterator(assets / "localization"))
            if (e.path().extension() == ".csv") tables.push_back(e.path());
        std::sort(tables.begin(), tables.end());
        for (const auto& t : tables) loc.LoadTable(t);
        RuntimeOptions ro;
        ro.assetsRoot = assets.string();
        Runtime rt(ro);
        rt.context().store = &store;
        rt.context().localization = &loc;
        AssembleModules(rt, ModuleSet{});
        SceneLoader loader(rt);
        loader.Install();
        rt.SetBuildList({{"Loading", "scenes/Loading.json"}, {"MainMenu", "scenes/MainMenu.json"}, {"Game", "scenes/Game.json"}});
        rt.LoadSceneNow(2);
        BackendOptions o;
        o.width = 1280;
        o.height = 720;
        o.frames = frames;
        o.fixedFrameTime = 1.0f / 60.0f;
        if (const char* shot = std::getenv("HH_BENCH_SHOT")) o.screenshotPath = shot;  // to see what was drawn
        DesktopBackend desktop;
        auto begin = std::chrono::steady_clock::now();
        int code = desktop.Run(rt, o);
        if (code == kExitOk) seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        rt.Quit();
    }
    std::filesystem::remove_all(data);
    return seconds;
}

void BM_DesktopHouseFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const int frames = static_cast<int>(state.range(0));
    double perFrame = 0;
    for (auto _ : state) {
        double shortRun = RunHouse(20), longRun = RunHouse(20 + frames);
        if (shortRun < 0 || longRun < 0) {
            state.SkipWithError("no GL context");
            return;
        }
        perFrame = (longRun - shortRun) / frames;
        state.SetIterationTime(perFrame);
    }
    state.counters["ms"] = perFrame * 1e3;
    state.counters["fps"] = perFrame > 0 ? 1.0 / perFrame : 0.0;
}
BENCHMARK(BM_DesktopHouseFrame)->Arg(200)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
