#pragma once
// The runtime's scenes: the loaded ones, the kept objects' scene and the template holder, the build
// list and the scene builder, and the loads that run all or nothing across frames (a scene whose
// build fails leaves nothing behind and the old scene as it was). Loaders report what failed here.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

class Runtime;

class SceneSet {
public:
    explicit SceneSet(Runtime& rt);
    SceneSet(const SceneSet&) = delete;
    SceneSet& operator=(const SceneSet&) = delete;

    void SetBuildList(std::vector<BuildEntry> list) { buildList_ = std::move(list); }
    const std::vector<BuildEntry>& BuildList() const { return buildList_; }
    void SetSceneBuilder(SceneBuilder b) { sceneBuilder_ = std::move(b); }
    Scene* ActiveScene() const { return activeScene_; }
    Scene* DontDestroyScene() { return &dontDestroy_; }
    const Scene* DontDestroyScene() const { return &dontDestroy_; }
    Scene* TemplateScene() { return &templates_; }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode);
    bool IsLoadingScene() const { return !loads_.empty(); }
    Scene* LoadSceneNow(int buildIndex);
    Scene* LoadSceneFromPath(const std::string& path, const std::string& name);
    // One step of the first pending load: build it, or activate it once allowed.
    void ProcessSceneLoads();

    const std::string& LastLoadError() const { return lastLoadError_; }
    void ReportLoadError(const std::string& message);

    // An empty scene made active, for objects created before any scene is loaded.
    Scene* MakeUntitledScene();
    // Disable messages for the whole scene first, then destroy messages.
    void UnloadScene(Scene* scene);
    // Every loaded scene and the kept objects (quit, the runtime's end).
    void UnloadAll();

private:
    Scene* NewScene(const std::string& name, const std::string& path, int buildIndex);
    void ActivateLoadedScene(AsyncOperation& op);

    Runtime& rt_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene dontDestroy_;
    Scene templates_;
    Scene* activeScene_ = nullptr;
    std::vector<BuildEntry> buildList_;
    SceneBuilder sceneBuilder_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    std::string lastLoadError_;
    bool stoppingForLoadError_ = false;
};

}  // namespace Engine
