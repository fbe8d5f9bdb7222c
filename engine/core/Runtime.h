#pragma once
// The engine instance: the player loop, clocks, modules and the services context, over its object
// registry, its scenes and its scheduler. One runtime is current at a time; the static fronts (Time, SceneManager,
// GameObject::Find, Random, Debug, PlayerPrefs, WebRequest, LocalizationManager, Services) reach it
// through Current(), so each test drives its own.
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineContext.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSet.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace Engine {

struct RuntimeOptions {
    std::string assetsRoot = "assets";
    float fixedDeltaTime = 0.02f;
    uint32_t randomSeed = 12345;
    bool echoLog = false;
    IRealClock* realClock = nullptr;   // null: the system clock
    IWallClock* wallClock = nullptr;   // null: the system wall clock
    // The game: authored data is part of the build, so a scene, template or record that fails to
    // load ends the run (QuitRequested, LastLoadError) instead of playing on without it.
    bool stopOnLoadError = false;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    // One frame of the player loop; frameSeconds is the real time the frame took.
    void Frame(float frameSeconds);
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The window or app lost or regained focus (also pause on mobile).
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    void Quit();  // OnApplicationQuit to every behaviour, then the modules shut down

    // The parts the runtime is made of; the calls below forward to them.
    ObjectRegistry& objects() { return objects_; }
    const ObjectRegistry& objects() const { return objects_; }
    SceneSet& sceneSet() { return scenes_; }
    const SceneSet& sceneSet() const { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }

    // Objects
    GameObject* CreateGameObject(const std::string& name, Scene* scene = nullptr) {
        return objects_.CreateGameObject(name, scene);
    }
    void Destroy(Object* obj, float delay) { objects_.Destroy(obj, delay); }
    void DestroyImmediate(Object* obj) { objects_.DestroyImmediate(obj); }
    void DontDestroyOnLoad(GameObject* go) { objects_.DontDestroyOnLoad(go); }
    // Copies a template or object with its children; references inside the copy point to the copies.
    GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false) {
        return objects_.Instantiate(original, parent, worldPositionStays);
    }
    GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr) {
        return objects_.Instantiate(original, position, rotation, parent);
    }
    template <class T>
    T* Instantiate(T* component, Transform* parent = nullptr) {
        auto* go = Instantiate(component->gameObject(), parent, false);
        return go ? ObjectRegistry::FindCopy<T>(component, go) : nullptr;
    }

    // Building (loaders): objects created inside a build get no messages until Activate.
    void BeginBuild(Scene* target) { objects_.BeginBuild(target); }
    std::vector<GameObject*> EndBuild() { return objects_.EndBuild(); }
    bool Building() const { return objects_.Building(); }
    // Runs Awake/OnEnable for the given objects that are active in hierarchy (parents first).
    void ActivateBuilt(const std::vector<GameObject*>& objects) { objects_.ActivateBuilt(objects); }
    // A template holder: objects owned by the runtime, in no scene, never active.
    GameObject* CreateTemplateRoot(const std::string& name) { return objects_.CreateTemplateRoot(name); }
    Scene* TemplateScene() { return scenes_.TemplateScene(); }

    // Scenes
    void SetBuildList(std::vector<BuildEntry> list) { scenes_.SetBuildList(std::move(list)); }
    const std::vector<BuildEntry>& BuildList() const { return scenes_.BuildList(); }
    void SetSceneBuilder(SceneBuilder b) { scenes_.SetSceneBuilder(std::move(b)); }
    Scene* ActiveScene() const { return scenes_.ActiveScene(); }
    Scene* DontDestroyScene() { return scenes_.DontDestroyScene(); }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_.Scenes(); }
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
        return scenes_.LoadSceneAsync(buildIndex, mode);
    }
    bool IsLoadingScene() const { return scenes_.IsLoadingScene(); }
    // Loads and activates at once (tests, the first scene of the app).
    Scene* LoadSceneNow(int buildIndex) { return scenes_.LoadSceneNow(buildIndex); }
    Scene* LoadSceneFromPath(const std::string& path, const std::string& name) {
        return scenes_.LoadSceneFromPath(path, name);
    }
    Signal<Scene*, LoadSceneMode> sceneLoaded;
    Signal<Scene*> sceneUnloaded;
    Signal<Scene*, Scene*> activeSceneChanged;
    Signal<bool> applicationPaused;   // the store saves on these
    Signal<> applicationQuitting;
    // The last failed load of a scene, template or record; a later scene load that succeeds clears
    // it, unless the run is stopping for it (stopOnLoadError).
    const std::string& LastLoadError() const { return scenes_.LastLoadError(); }
    // Loaders report what failed here: it is logged, kept as LastLoadError and, with
    // stopOnLoadError, ends the run.
    void ReportLoadError(const std::string& message) { scenes_.ReportLoadError(message); }

    // Lookups over active objects
    GameObject* Find(const std::string& nameOrPath) const { return objects_.Find(nameOrPath); }
    GameObject* FindWithTag(const std::string& tag) const { return objects_.FindWithTag(tag); }
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const {
        return objects_.FindGameObjectsWithTag(tag);
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject([&](GameObject* go) {
            if (found || (!includeInactive && !go->activeInHierarchy())) return;
            found = go->GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](GameObject* go) {
            if (!includeInactive && !go->activeInHierarchy()) return;
            for (T* c : go->GetComponents<T>()) out.push_back(c);
        });
        return out;
    }
    // Every object of every loaded scene (and the kept ones), roots first, in hierarchy order.
    void ForEachObject(const std::function<void(GameObject*)>& fn) const { objects_.ForEachObject(fn); }

    // Time
    TimeState& time() { return time_; }
    IRealClock& realClock() { return *realClock_; }
    IWallClock& wallClock() { return *wallClock_; }
    std::mt19937& randomEngine() { return random_; }

    // Modules
    void AddModule(std::unique_ptr<EngineModule> m);
    const std::vector<std::unique_ptr<EngineModule>>& Modules() const { return modules_; }
    template <class T>
    T* GetModule() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }
    // The store, network, term tables and outside services of this runtime.
    EngineContext& context() { return context_; }
    const EngineContext& context() const { return context_; }

    // Routines and tasks
    RoutineHandle StartRoutine(Behaviour* host, Routine routine) {
        return scheduler_.StartRoutine(host, std::move(routine));
    }
    void StopRoutine(const RoutineHandle& h) { scheduler_.StopRoutine(h); }
    void StopRoutinesOf(Behaviour* host) { scheduler_.StopRoutinesOf(host); }
    void ScheduleTaskDelay(std::coroutine_handle<> h, double realSeconds) {
        scheduler_.ScheduleTaskDelay(h, realSeconds);
    }
    void TaskFrameCreated(std::coroutine_handle<> h) { scheduler_.TaskFrameCreated(h); }
    void TaskFrameDestroyed(std::coroutine_handle<> h) { scheduler_.TaskFrameDestroyed(h); }
    void RecordWait(RoutineState* s, WaitKind kind, double seconds, std::function<bool()> cond) {
        scheduler_.RecordWait(s, kind, seconds, std::move(cond));
    }

    // Delayed operation calls (Behaviour::Invoke)
    void InvokeLater(Behaviour* b, const std::string& op, float delay) { scheduler_.InvokeLater(b, op, delay); }
    void CancelInvokes(Behaviour* b) { scheduler_.CancelInvokes(b); }

    // Called by Behaviour / GameObject
    void OnEnabledChanged(Behaviour* b) { objects_.OnEnabledChanged(b); }
    void OnActiveChanged(GameObject* go, bool wasActiveInHierarchy) {
        objects_.OnActiveChanged(go, wasActiveInHierarchy);
    }
    void OnComponentAdded(Component* c) { objects_.OnComponentAdded(c); }
    void AdoptObject(std::unique_ptr<GameObject> go, Scene* scene) { objects_.AdoptObject(std::move(go), scene); }

    const RuntimeOptions& options() const { return options_; }
    // Unique per runtime made in this process (an address can be reused, this cannot).
    uint64_t serial() const { return serial_; }

    // Runs fn, logging any exception as coming from where.
    static void Guard(const char* where, Object* who, const std::function<void()>& fn);

private:
    uint64_t serial_;

    RuntimeOptions options_;
    std::unique_ptr<IRealClock> ownedRealClock_;
    std::unique_ptr<IWallClock> ownedWallClock_;
    IRealClock* realClock_;
    IWallClock* wallClock_;
    TimeState time_;
    double lastRealSeconds_ = 0;
    double fixedAccumulator_ = 0;
    std::mt19937 random_;

    SceneSet scenes_;
    ObjectRegistry objects_;
    Scheduler scheduler_;

    std::vector<std::unique_ptr<EngineModule>> modules_;
    EngineContext context_;
    bool quitRequested_ = false;
    bool quitDone_ = false;
    bool focused_ = true;
    Runtime* previous_ = nullptr;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current()->FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current()->FindObjectsOfType<T>(includeInactive);
}
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(T* component, Transform* parent = nullptr) {
    return Runtime::Current()->Instantiate(component, parent);
}

}  // namespace Engine
