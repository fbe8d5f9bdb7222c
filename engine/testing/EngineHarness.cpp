/*
 * Builds a headless engine for one test: a temporary store, a runtime on hand-moved clocks,
 * scripted input and a scene loader. The constructor wires them together and the destructor takes
 * them apart in a set order. Step moves both clocks before each runtime frame, so the frame sees
 * the new time.
 */
#include "engine/testing/EngineHarness.h"

#include <atomic>
#include <random>
#include <unistd.h>

#include "engine/app/ModuleSet.h"
#include "engine/core/Asset.h"
#include "engine/core/StaticResets.h"
#include "engine/net/NetModule.h"

#ifndef HH_SOURCE_DIR
#define HH_SOURCE_DIR "."
#endif

namespace Engine::Testing {

namespace {
// The process id keeps parallel test processes apart and the counter keeps harnesses within one
// process apart. A folder left by an earlier process with the same id is emptied first.
std::filesystem::path MakeTempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("hh-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base;
}
}  // namespace

EngineHarness::EngineHarness(HarnessOptions options) : options_(std::move(options)), temp_(MakeTempDir()) {
    // Every test starts from the statics' first state, whatever ran before it in this process.
    StaticResets::ResetAll();
    store_ = std::make_unique<KeyValueStore>(temp_ / "prefs.db");
    RuntimeOptions ro;
    ro.assetsRoot = options_.assetsRoot.empty() ? std::string(HH_SOURCE_DIR) + "/assets" : options_.assetsRoot;
    ro.fixedDeltaTime = options_.fixedDeltaTime;
    ro.randomSeed = options_.seed;
    ro.realClock = &real_;
    ro.wallClock = &wall_;
    runtime_ = std::make_unique<Runtime>(ro);
    runtime_->context().store = store_.get();
    auto source = std::make_unique<ScriptedInputSource>();
    // Taken before the source is moved away; the harness does not own it.
    input_ = source.get();
    AssembleModules(*runtime_, ModuleSet::Testing(std::move(source)));
    loader_ = std::make_unique<SceneLoader>(*runtime_);
    loader_->Install();
}

EngineHarness::~EngineHarness() {
    // The runtime goes first, while the store its context points at still exists.
    runtime_.reset();
    loader_.reset();
    Resources::SetRecordReader(nullptr);
    Resources::SetTemplateLoader(nullptr);
    store_.reset();
    std::error_code ec;
    // The error_code overload reports a failure without throwing out of the destructor.
    std::filesystem::remove_all(temp_, ec);
}

Scene* EngineHarness::LoadScene(const std::string& path) { return runtime_->LoadSceneFromPath(path, path); }

Scene* EngineHarness::LoadSceneJson(const std::string& json, const std::string& name) {
    auto previous = runtime_->BuildList();
    SceneLoader* loader = loader_.get();
    // This builder ignores the path and builds from the captured text; Install runs again after
    // success and after a throw, so it serves this one load.
    runtime_->SetSceneBuilder([loader, json, name](const std::string&, Scene& s) {
        loader->BuildSceneFromText(json, name, s);
    });
    Scene* s = nullptr;
    try {
        s = runtime_->LoadSceneFromPath(name, name);
    } catch (...) {
        loader_->Install();
        throw;
    }
    loader_->Install();
    return s;
}

void EngineHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (auto* net = runtime_->GetModule<NetModule>()) net->system().WaitForActivity(options_.networkWaitMilliseconds);
        real_.Advance(options_.frameTime);
        // Whole milliseconds: a 1/60 s frame adds 16 and drops the fraction.
        wall_.AdvanceMilliseconds(static_cast<int64_t>(options_.frameTime * 1000.0f));
        runtime_->Frame(options_.frameTime);
    }
}

void EngineHarness::StepSeconds(float seconds) {
    // Rounds to the nearest frame, but runs at least one: at 1/60 s, 0.5 s gives 30 frames and 0 s
    // gives 1.
    int n = static_cast<int>(seconds / options_.frameTime + 0.5f);
    Step(n < 1 ? 1 : n);
}

void EngineHarness::ResetStore() {
    // The context lets go of the store before it is destroyed, and the store is gone before its
    // file is removed.
    runtime_->context().store = nullptr;
    store_.reset();
    std::filesystem::remove(temp_ / "prefs.db");
    store_ = std::make_unique<KeyValueStore>(temp_ / "prefs.db");
    runtime_->context().store = store_.get();
}

}  // namespace Engine::Testing
