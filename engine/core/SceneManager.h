#pragma once
// Scene loading through the build list. A Single load builds the new scene's objects
// (no messages yet), reports progress up to 0.9 while activation is held, then unloads the
// old scene and activates the new one at the start of a frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace Engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Why the scene could not be built (done, and nothing of it was activated); empty otherwise.
    const std::string& error() const { return error_; }
    bool allowSceneActivation = true;
    int priority = 0;
    Signal<AsyncOperation*> completed;

private:
    friend class SceneManager;
    friend class Runtime;
    friend class SceneSet;
    float progress_ = 0;
    bool done_ = false;
    bool built_ = false;
    std::string error_;
    int buildIndex_ = -1;
    Scene* scene_ = nullptr;
};

struct BuildEntry {
    std::string name;
    std::string path;  // document under the assets root
};

// Fills a new scene from its document; throws LoadError on bad data. Set by the assets module.
using SceneBuilder = std::function<void(const std::string& path, Scene& scene)>;

class SceneManager {
public:
    static Scene* GetActiveScene();
    static int sceneCount();
    static int sceneCountInBuildSettings();
    static Scene* GetSceneAt(int i);
    static Scene* GetSceneByName(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Carried out at the start of the next frame, like an async load with activation allowed.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Signal<Scene*, LoadSceneMode>& sceneLoaded();
    static Signal<Scene*>& sceneUnloaded();
    static Signal<Scene*, Scene*>& activeSceneChanged();
};

}  // namespace Engine
