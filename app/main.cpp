// The game: the desktop window with keys and mouse, or the same loop headless.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "UiOverlay.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Asset.h"
#include "engine/core/Runtime.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/app/BackendOptions.h"
#include "engine/app/DesktopBackend.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/ModuleSet.h"
#include "engine/net/BackendUrl.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"

using namespace Engine;

namespace {

// The build list and the start scene, from assets/build.json.
bool ReadBuildList(const std::string& assetsRoot, std::vector<BuildEntry>& list, std::string& start, std::string& error) {
    std::string path = (std::filesystem::path(assetsRoot) / "build.json").string();
    try {
        FieldNode root = SceneLoader::ParseJson(SceneLoader::ReadFile(path), "build.json");
        const FieldNode* scenes = root.Find("scenes");
        if (!scenes || scenes->kind != FieldNode::Kind::List) {
            error = "build.json: 'scenes' must be a list";
            return false;
        }
        for (const FieldNode& s : scenes->list) {
            const FieldNode* name = s.Find("name");
            const FieldNode* file = s.Find("path");
            if (!name || !file || name->kind != FieldNode::Kind::String || file->kind != FieldNode::Kind::String) {
                error = "build.json: each scene needs a \"name\" and a \"path\"";
                return false;
            }
            // Entries go in as they are checked, so after a failure the list can hold the scenes
            // before the bad one; main stops then and does not use it.
            list.push_back({name->s, file->s});
        }
        // The start scene is optional: if it is absent or not a string, start keeps its value and
        // main depends on --scene.
        if (const FieldNode* st = root.Find("start"); st && st->kind == FieldNode::Kind::String) start = st->s;
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// Position of the first entry with this name, or -1; with duplicate names the earlier one wins.
int IndexOf(const std::vector<BuildEntry>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

// Runs the loop to its end on one of two back ends and returns its exit code. The modules and the
// first scene must be in place already.
int Run(Runtime& rt, const AppOptions& o) {
    BackendOptions bo;
    bo.width = o.width;
    bo.height = o.height;
    bo.title = "Hide House";
    bo.frames = o.frames;
    bo.screenshotPath = o.screenshot;
    if (o.headless) {
        // Headless without a bound stops after ten seconds of game time.
        if (bo.frames < 0) bo.frames = 600;
        // Game time moves by 1/60 s a frame however long the frame really takes, so the time
        // measured around Run is the cost of the work: 600 frames in 300 ms print 0.500 ms.
        bo.fixedFrameTime = 1.0f / 60.0f;
        auto begin = std::chrono::steady_clock::now();
        int code = HeadlessBackend().Run(rt, bo);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        long long frames = Time::frameCount();
        std::printf("frames run: %lld, time per frame: %.3f ms\n", frames, frames ? ms / frames : 0.0);
        return code;
    }
    // A showing of the stand-in ad service lasts 2 s of real time while the overlay draws it.
    if (auto* services = Services::Current()) services->fakes().ads.script.showHoldSeconds = 2.0;
    DesktopBackend desktop;
    UiOverlay overlay(rt);
    overlay.Attach(desktop);
    return desktop.Run(rt, bo);
}

}  // namespace

// Sets the game up in order of dependence: options, saved data, term tables, runtime with modules
// and loader, build list, first scene, then the loop. The literal exit code 2 stands for bad
// options or folders, and 1 for content that cannot be loaded.
int main(int argc, char** argv) {
    AppOptions o;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto err = ParseAppOptions(args, o)) {
        std::fprintf(stderr, "hidehouse: %s\n%s", err->c_str(), AppUsage());
        return 2;
    }
    // Checked after parsing, so --help together with an unknown option still ends in the error;
    // checked before the assets folder, so help works without one.
    if (o.showHelp) {
        std::printf("%s", AppUsage());
        return 0;
    }
    if (!std::filesystem::is_directory(o.assetsRoot)) {
        std::fprintf(stderr, "hidehouse: the assets folder '%s' does not exist\n", o.assetsRoot.c_str());
        return 2;
    }

    std::filesystem::path storePath;
    try {
        storePath = o.dataDir.empty() ? KeyValueStore::DefaultPath("hidehouse")
                                      : std::filesystem::path(o.dataDir) / "prefs.db";
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hidehouse: %s\n", e.what());
        return 2;
    }
    KeyValueStore store(storePath);

    // Every term table under assets/localization, merged in name order.
    LocalizationManager loc;
    {
        std::vector<std::filesystem::path> tables;
        // With the error code, a missing localization folder gives no entries in place of an
        // exception, and the start goes on without term tables.
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(o.assetsRoot) / "localization", ec))
            if (e.path().extension() == ".csv") tables.push_back(e.path());
        // Directory iteration has no fixed order; sorting keeps the merge from depending on the
        // file system.
        std::sort(tables.begin(), tables.end());
        for (const auto& t : tables)
            if (!loc.LoadTable(t)) {
                std::fprintf(stderr, "hidehouse: %s\n", loc.LastError().c_str());
                return 1;
            }
    }

    RuntimeOptions ro;
    ro.assetsRoot = o.assetsRoot;
    ro.echoLog = true;
    ro.stopOnLoadError = true;
    Runtime rt(ro);
    // The context takes plain pointers, so store and loc are declared before rt and are destroyed
    // after it.
    rt.context().store = &store;
    rt.context().localization = &loc;
    BackendUrl backendUrl{o.backendUrl};
    // Left unset without --backend-url, so that the kits keep their own addresses.
    if (!backendUrl.url.empty()) rt.context().backendUrl = &backendUrl;
    rt.applicationPaused.Add([&store](bool paused) {
        if (paused) store.OnApplicationPause();
    });
    rt.applicationQuitting.Add([&store] { store.OnApplicationQuit(); });
    ModuleSet modules;
    modules.width = o.width;
    modules.height = o.height;
    if (o.headless) modules.audioOptions.output = AudioOptions::Output::Silent;
    AssembleModules(rt, std::move(modules));
    SceneLoader loader(rt);
    loader.Install();

    std::vector<BuildEntry> list;
    std::string start;
    std::string error;
    if (!ReadBuildList(o.assetsRoot, list, start, error)) {
        std::fprintf(stderr, "hidehouse: %s\n", error.c_str());
        return 1;
    }
    // The index passed to LoadSceneNow is a position in this list, so the list is set before the
    // load.
    rt.SetBuildList(list);
    // A scene given with --scene wins over the start in build.json; with neither, the search is
    // for an empty name.
    std::string first = o.scene.empty() ? start : o.scene;
    int index = IndexOf(list, first);
    if (index < 0) {
        std::fprintf(stderr, "hidehouse: no scene named '%s' in build.json\n", first.c_str());
        return 1;
    }
    try {
        rt.LoadSceneNow(index);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hidehouse: %s\n", e.what());
        return 1;
    }

#if HH_HAVE_GAME
    // The newer backend kit's start-up lives for the whole run, beside the loading scene's objects.
    if (GameObject* kit = rt.CreateGameObject("MorvekKitStartUp")) {
        rt.DontDestroyOnLoad(kit);
        kit->AddComponent("MorvekKit.MorvekKitStartUp");
    }
#endif

    // If a quit was already requested during set-up, no frame runs, but the steps below still do.
    int code = rt.QuitRequested() ? kExitOk : Run(rt, o);
    rt.Quit();
    // A scene, template or record that failed to load on the way ended the run.
    if (!rt.LastLoadError().empty()) {
        std::fprintf(stderr, "hidehouse: %s\n", rt.LastLoadError().c_str());
        // A load error overrides a good exit code from the loop, so whoever started the game sees
        // the failure.
        code = kExitFailed;
    }
    return code;
}
