#pragma once
// Drives the engine headless for tests: a runtime with settable clocks, its own temporary
// store, the scene loader, and fixed-time frames. Deterministic: no sleeps, no wall clock.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/storage/KeyValueStore.h"

namespace Engine::Testing {

struct HarnessOptions {
    float frameTime = 1.0f / 60.0f;
    float fixedDeltaTime = 0.02f;
    std::string assetsRoot{};  // default: the source tree's assets folder
    uint32_t seed = 12345;
    // Before each frame, while web requests are under way, up to this many real milliseconds are
    // spent waiting for one to finish, so a loopback reply lands by the next frame.
    int networkWaitMilliseconds = 5;
};

class EngineHarness {
public:
    explicit EngineHarness(HarnessOptions options = {});
    ~EngineHarness();

    Runtime& runtime() { return *runtime_; }
    SceneLoader& loader() { return *loader_; }
    ManualRealClock& realClock() { return real_; }
    ManualWallClock& wallClock() { return wall_; }
    KeyValueStore& store() { return *store_; }
    // Scripted keys, mouse and touches, sampled at the start of the next frame.
    ScriptedInputSource& input() { return *input_; }
    const std::filesystem::path& tempDir() const { return temp_; }

    // Loads and activates a scene at once (no frame runs).
    Scene* LoadScene(const std::string& path);
    Scene* LoadSceneJson(const std::string& json, const std::string& name = "Test");
    // Registers the build list (Loading, MainMenu, Game ...).
    void SetBuildList(std::vector<BuildEntry> list) { runtime_->SetBuildList(std::move(list)); }

    // Runs frames at the fixed frame time; the real clock advances with them.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    void set_frameTime(float t) { options_.frameTime = t; }
    float frameTime() const { return options_.frameTime; }

    // The store starts over (a new file).
    void ResetStore();

private:
    HarnessOptions options_;
    ManualRealClock real_;
    ManualWallClock wall_;
    std::filesystem::path temp_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<SceneLoader> loader_;
    ScriptedInputSource* input_ = nullptr;
};

}  // namespace Engine::Testing
