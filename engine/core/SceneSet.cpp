/*
 * Queues scene loads and carries the first one forward a step per ProcessSceneLoads call: one call
 * builds the scene, a later one activates it if allowed. LoadSceneAsync puts an operation into
 * loads_, NewScene puts the scene under construction into scenes_ with loaded_ still false, and
 * ActivateLoadedScene swaps it with the loaded scenes. LoadSceneNow drives the same steps in a
 * loop, so both routes share one build and failure path. Raw Scene pointers handed out here stay
 * owned by scenes_.
 */
#include "engine/core/SceneSet.h"

#include <algorithm>

#include "engine/core/FieldTree.h"
#include "engine/core/Runtime.h"

namespace Engine {

// The two built-in scenes are members outside scenes_, so activating a new scene does not unload
// them.
SceneSet::SceneSet(Runtime& rt) : rt_(rt) {
    dontDestroy_.name_ = "DontDestroyOnLoad";
    dontDestroy_.loaded_ = true;
    templates_.name_ = "Templates";
}

Scene* SceneSet::MakeUntitledScene() {
    Scene* scene = NewScene("Untitled", "", -1);
    scene->loaded_ = true;
    activeScene_ = scene;
    return scene;
}

void SceneSet::UnloadAll() {
    for (auto& s : scenes_) UnloadScene(s.get());
    UnloadScene(&dontDestroy_);
}

// The new scene is not loaded yet; loaded_ is set by the caller once its objects may count as
// live.
Scene* SceneSet::NewScene(const std::string& name, const std::string& path, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    s->path_ = path;
    s->buildIndex_ = buildIndex;
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    return raw;
}

std::shared_ptr<AsyncOperation> SceneSet::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    (void)mode;
    // Valid indices run from 0 to size - 1: with three entries, 2 is accepted and 3 is logged and
    // gives a null operation.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    loads_.push_back(op);
    return op;
}

void SceneSet::ProcessSceneLoads() {
    if (loads_.empty()) return;
    // This copy of the shared pointer keeps the operation alive after it is erased from loads_
    // below.
    auto op = loads_.front();
    if (!op->built_) {
        const BuildEntry& e = buildList_[static_cast<size_t>(op->buildIndex_)];
        Scene* s = NewScene(e.name, e.path, op->buildIndex_);
        op->scene_ = s;
        std::string error;
        // BeginBuild and EndBuild must pair up; both catches swallow the builder's exception so
        // that EndBuild is reached on failure too.
        rt_.BeginBuild(s);
        try {
            if (sceneBuilder_) sceneBuilder_(e.path, *s);
        } catch (const std::exception& ex) {
            error = ex.what();
        } catch (...) {
            error = e.path + ": the scene builder failed";
        }
        rt_.EndBuild();
        if (!error.empty()) {
            // All or nothing: what was built goes without a message, the old scene stays as it was.
            auto roots = s->roots_;
            for (GameObject* r : roots) rt_.objects().DestroyGameObjectNow(r, false);
            // The load leaves the queue before the error is reported and completed is raised, so
            // callbacks no longer see it as pending and may queue another.
            loads_.erase(loads_.begin());
            scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [s](auto& p) { return p.get() == s; }),
                          scenes_.end());
            op->scene_ = nullptr;
            op->error_ = error;
            op->done_ = true;
            ReportLoadError("Scene load failed: " + error);
            op->completed.Invoke(op.get());
            return;
        }
        // A run that is stopping for a load error keeps it for the caller.
        if (!stoppingForLoadError_) lastLoadError_.clear();
        op->built_ = true;
        // Progress rests at 0.9 while the scene is built but not active; 1.0 is set in
        // ActivateLoadedScene.
        op->progress_ = 0.9f;
        for (auto& m : rt_.Modules()) Runtime::Guard("scene built", nullptr, [&] { m->OnSceneBuilt(*s); });
        if (!op->allowSceneActivation) return;
        // Activation waits for the next frame even when allowed at once.
        return;
    }
    if (!op->allowSceneActivation) return;
    loads_.erase(loads_.begin());
    ActivateLoadedScene(*op);
}

void SceneSet::ActivateLoadedScene(AsyncOperation& op) {
    Scene* s = op.scene_;
    Scene* old = activeScene_;
    // Collected first because the unloading and the notices below need a fixed list. Scenes that
    // are not loaded yet are left alone.
    std::vector<Scene*> olds;
    for (auto& sc : scenes_)
        if (sc.get() != s && sc->loaded_) olds.push_back(sc.get());
    for (Scene* o : olds) UnloadScene(o);
    // Pending destroys are flushed before the unload notices, and the Scene objects are erased
    // after them, so listeners still get a valid pointer to the scene that went.
    rt_.objects().FlushDestroys();
    for (Scene* o : olds) {
        rt_.sceneUnloaded.Invoke(o);
        for (auto& m : rt_.Modules()) Runtime::Guard("scene unloaded", nullptr, [&] { m->OnSceneUnloaded(*o); });
    }
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [&](auto& p) { return std::find(olds.begin(), olds.end(), p.get()) != olds.end(); }),
                  scenes_.end());
    s->loaded_ = true;
    activeScene_ = s;
    rt_.activeSceneChanged.Invoke(olds.empty() ? nullptr : old, s);
    // The roots are copied so that activation messages may change the scene's own list.
    std::vector<GameObject*> all;
    for (GameObject* r : s->roots_) all.push_back(r);
    rt_.ActivateBuilt(all);
    for (auto& m : rt_.Modules()) Runtime::Guard("scene activated", nullptr, [&] { m->OnSceneActivated(*s); });
    // The operation is finished before sceneLoaded and completed are raised, so a callback that
    // polls it reads isDone() as true.
    op.progress_ = 1.0f;
    op.done_ = true;
    rt_.sceneLoaded.Invoke(s, LoadSceneMode::Single);
    op.completed.Invoke(&op);
}

void SceneSet::UnloadScene(Scene* scene) {
    // Walks a copy, since destroying roots may change the scene's list. IsAlive is checked again
    // in both passes because a message sent to one root can destroy another.
    auto roots = scene->roots_;
    // Disable messages for the whole scene first, then destroy messages.
    for (GameObject* r : roots)
        if (r->IsAlive() && r->activeInHierarchy()) rt_.objects().DeactivateSubtree(r);
    for (GameObject* r : roots)
        if (r->IsAlive()) rt_.objects().DestroyGameObjectNow(r, false);
    scene->loaded_ = false;
}

Scene* SceneSet::LoadSceneNow(int buildIndex) {
    auto op = LoadSceneAsync(buildIndex, LoadSceneMode::Single);
    if (!op) return nullptr;
    // Run the load steps without a frame; loads asked for before this one go first.
    while (!op->isDone()) ProcessSceneLoads();
    if (!op->error().empty()) throw LoadError(op->error());
    return op->scene_;
}

Scene* SceneSet::LoadSceneFromPath(const std::string& path, const std::string& name) {
    // The entry is appended and stays in the build list. With three entries before the call, the
    // new one is loaded as index 3.
    buildList_.push_back({name, path});
    return LoadSceneNow(static_cast<int>(buildList_.size()) - 1);
}

void SceneSet::ReportLoadError(const std::string& message) {
    lastLoadError_ = message;
    Debug::LogError(message);
    if (rt_.options().stopOnLoadError) {
        // Once set, later successful builds no longer clear lastLoadError_, so the error that
        // caused the quit can still be read afterwards.
        stoppingForLoadError_ = true;
        rt_.RequestQuit();
    }
}

}  // namespace Engine
