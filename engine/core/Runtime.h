#pragma once
// The engine instance: objects, scenes, the frame, clocks, routines, tasks, modules and the
// services context. One runtime is current at a time; the static fronts (Time, SceneManager,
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
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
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

    // Objects
    GameObject* CreateGameObject(const std::string& name, Scene* scene = nullptr);
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(GameObject* go);
    // Copies a template or object with its children; references inside the copy point to the copies.
    GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
    GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);
    template <class T>
    T* Instantiate(T* component, Transform* parent = nullptr) {
        auto* go = Instantiate(component->gameObject(), parent, false);
        return go ? FindCopy<T>(component, go) : nullptr;
    }

    // Building (loaders): objects created inside a build get no messages until Activate.
    void BeginBuild(Scene* target);
    std::vector<GameObject*> EndBuild();
    bool Building() const { return building_ > 0; }
    // Runs Awake/OnEnable for the given objects that are active in hierarchy (parents first).
    void ActivateBuilt(const std::vector<GameObject*>& objects);
    // A template holder: objects owned by the runtime, in no scene, never active.
    GameObject* CreateTemplateRoot(const std::string& name);
    Scene* TemplateScene() { return &templates_; }

    // Scenes
    void SetBuildList(std::vector<BuildEntry> list) { buildList_ = std::move(list); }
    const std::vector<BuildEntry>& BuildList() const { return buildList_; }
    void SetSceneBuilder(SceneBuilder b) { sceneBuilder_ = std::move(b); }
    Scene* ActiveScene() const { return activeScene_; }
    Scene* DontDestroyScene() { return &dontDestroy_; }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode);
    bool IsLoadingScene() const;
    // Loads and activates at once (tests, the first scene of the app).
    Scene* LoadSceneNow(int buildIndex);
    Scene* LoadSceneFromPath(const std::string& path, const std::string& name);
    Signal<Scene*, LoadSceneMode> sceneLoaded;
    Signal<Scene*> sceneUnloaded;
    Signal<Scene*, Scene*> activeSceneChanged;
    Signal<bool> applicationPaused;   // the store saves on these
    Signal<> applicationQuitting;
    // The last failed load of a scene, template or record; a later scene load that succeeds clears
    // it, unless the run is stopping for it (stopOnLoadError).
    const std::string& LastLoadError() const { return lastLoadError_; }
    // Loaders report what failed here: it is logged, kept as LastLoadError and, with
    // stopOnLoadError, ends the run.
    void ReportLoadError(const std::string& message);

    // Lookups over active objects
    GameObject* Find(const std::string& nameOrPath) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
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
    void ForEachObject(const std::function<void(GameObject*)>& fn) const;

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
    RoutineHandle StartRoutine(Behaviour* host, Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutinesOf(Behaviour* host);
    void ScheduleTaskDelay(std::coroutine_handle<> h, double realSeconds);
    void TaskFrameCreated(std::coroutine_handle<> h) { taskFrames_.insert(h.address()); }
    void TaskFrameDestroyed(std::coroutine_handle<> h) { taskFrames_.erase(h.address()); }
    void RecordWait(RoutineState* s, WaitKind kind, double seconds, std::function<bool()> cond);

    // Delayed operation calls (Behaviour::Invoke)
    void InvokeLater(Behaviour* b, const std::string& op, float delay);
    void CancelInvokes(Behaviour* b);

    // Called by Behaviour / GameObject
    void OnEnabledChanged(Behaviour* b);
    void OnActiveChanged(GameObject* go, bool wasActiveInHierarchy);
    void OnComponentAdded(Component* c);
    void AdoptObject(std::unique_ptr<GameObject> go, Scene* scene);

    const RuntimeOptions& options() const { return options_; }
    // Unique per runtime made in this process (an address can be reused, this cannot).
    uint64_t serial() const { return serial_; }

    // Runs fn, logging any exception as coming from where.
    static void Guard(const char* where, Object* who, const std::function<void()>& fn);

private:
    uint64_t serial_;
    enum class Phase { Fixed, Update, Late };
    void RunPendingStarts();
    void RunPhase(Phase p);
    void ResumeRoutines(WaitKind kindFilter);
    void ResumeRoutine(const std::shared_ptr<RoutineState>& s);
    void ResumeTasks();
    void RunDelayedInvokes();
    void FlushDestroys();
    void ProcessSceneLoads();
    void ActivateLoadedScene(AsyncOperation& op);
    void UnloadScene(Scene* scene);
    void ActivateSubtree(GameObject* go);
    void DeactivateSubtree(GameObject* go);
    void DestroyNow(Object* obj);
    void DestroyGameObjectNow(GameObject* go, bool fromParent);
    void DestroyComponentNow(Component* c);
    void AddToActiveList(Behaviour* b);
    void RemoveFromActiveList(Behaviour* b);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    template <class T>
    T* FindCopy(T* original, GameObject* copyRoot);
    Component* MapToCopy(Component* original, GameObject* copyRoot);
    GameObject* CloneHierarchy(GameObject* original, Transform* parent, std::map<Object*, Object*>& map);
    Scene* NewScene(const std::string& name, const std::string& path, int buildIndex);

    RuntimeOptions options_;
    std::unique_ptr<IRealClock> ownedRealClock_;
    std::unique_ptr<IWallClock> ownedWallClock_;
    IRealClock* realClock_;
    IWallClock* wallClock_;
    TimeState time_;
    double lastRealSeconds_ = 0;
    double fixedAccumulator_ = 0;
    std::mt19937 random_;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene dontDestroy_;
    Scene templates_;
    Scene* activeScene_ = nullptr;
    std::vector<BuildEntry> buildList_;
    SceneBuilder sceneBuilder_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;

    int building_ = 0;
    Scene* buildTarget_ = nullptr;
    std::vector<GameObject*> built_;

    std::vector<Behaviour*> activeList_;   // enabled behaviours on active objects, by order
    // Per phase (fixed, update, late), the active behaviours whose type overrides its message.
    std::vector<Behaviour*> phaseLists_[3];
    // A phase walking its list; the list is copied only when it changes during the walk.
    struct PhaseWalk {
        const std::vector<Behaviour*>* list;
        std::vector<Behaviour*> snapshot;
        bool copied = false;
        PhaseWalk* outer = nullptr;
    };
    PhaseWalk* walking_ = nullptr;
    void BeforePhaseListChange(const std::vector<Behaviour*>& list);
    uint64_t sequence_ = 0;
    std::vector<Ref<Behaviour>> pendingStarts_;

    struct PendingDestroy {
        std::shared_ptr<ObjectLife> life;
        Object* obj;
        double at;  // scaled time; <0: end of this phase
    };
    std::vector<PendingDestroy> destroys_;
    std::vector<std::unique_ptr<Object>> graveyard_;  // freed at the end of the phase
    std::vector<std::unique_ptr<GameObject>> goGraveyard_;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    struct TaskWait {
        std::coroutine_handle<> h;
        double at;
        long long frame;
    };
    std::vector<TaskWait> taskWaits_;
    std::set<void*> taskFrames_;

    struct DelayedInvoke {
        Ref<Behaviour> target;
        std::string op;
        double at;
    };
    std::vector<DelayedInvoke> invokes_;

    std::vector<std::unique_ptr<EngineModule>> modules_;
    EngineContext context_;
    std::string lastLoadError_;
    bool stoppingForLoadError_ = false;
    bool quitRequested_ = false;
    bool quitDone_ = false;
    bool focused_ = true;
    Runtime* previous_ = nullptr;
};

template <class T>
T* Runtime::FindCopy(T* original, GameObject* copyRoot) {
    if constexpr (std::is_same_v<T, GameObject>) return copyRoot;
    else if constexpr (std::is_same_v<T, Transform>) return copyRoot->transform();
    else return dynamic_cast<T*>(MapToCopy(original, copyRoot));
}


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
