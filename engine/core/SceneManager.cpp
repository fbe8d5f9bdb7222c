/*
 * Forwards static scene calls to the current runtime, so each of them needs one to exist. Lookups
 * by position or name skip scenes that are not loaded, and a scene name is turned into a build
 * list index before a load.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
Runtime& R() { return *Runtime::Current(); }
int IndexOf(const std::string& name) {
    auto& list = R().BuildList();
    // The first entry wins when names repeat; an unknown name gives -1, which goes on to the load
    // call as it is.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

Scene* SceneManager::GetActiveScene() { return R().ActiveScene(); }
int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : R().Scenes())
        if (s->isLoaded()) ++n;
    return n;
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(R().BuildList().size()); }
Scene* SceneManager::GetSceneAt(int i) {
    int n = 0;
    // Only loaded scenes advance n: with the first of three unloaded, index 1 gives the third.
    for (auto& s : R().Scenes())
        if (s->isLoaded() && n++ == i) return s.get();
    return nullptr;
}
Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : R().Scenes())
        if (s->isLoaded() && s->name() == name) return s.get();
    return nullptr;
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index, LoadSceneMode mode) {
    return R().LoadSceneAsync(index, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return R().LoadSceneAsync(IndexOf(name), mode);
}
void SceneManager::LoadScene(int index, LoadSceneMode mode) { R().LoadSceneAsync(index, mode); }
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { R().LoadSceneAsync(IndexOf(name), mode); }
Signal<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return R().sceneLoaded; }
Signal<Scene*>& SceneManager::sceneUnloaded() { return R().sceneUnloaded; }
Signal<Scene*, Scene*>& SceneManager::activeSceneChanged() { return R().activeSceneChanged; }

// Returns a copy, so the scene's own list can change while a caller loops over the result.
std::vector<GameObject*> Scene::GetRootGameObjects() const { return roots_; }

}  // namespace Engine
