#pragma once
// The runtime's objects: owns every game object, runs their lifecycle messages (Awake, OnEnable,
// Start, OnDisable, OnDestroy), keeps the active behaviours and the per-phase lists the player loop
// walks, queues and performs destroys, builds objects without messages for the loaders, copies
// objects (Instantiate) and answers lookups over the loaded scenes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {

class Runtime;
class Scene;

class ObjectRegistry {
public:
    enum class Phase { Fixed, Update, Late };

    explicit ObjectRegistry(Runtime& rt);
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    GameObject* CreateGameObject(const std::string& name, Scene* scene = nullptr);
    GameObject* CreateTemplateRoot(const std::string& name);
    void AdoptObject(std::unique_ptr<GameObject> go, Scene* scene);
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(GameObject* go);
    GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays);
    GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent);
    // The copy of original inside copyRoot, the copy of original's own object.
    template <class T>
    static T* FindCopy(T* original, GameObject* copyRoot);

    void BeginBuild(Scene* target);
    std::vector<GameObject*> EndBuild();
    bool Building() const { return building_ > 0; }
    void ActivateBuilt(const std::vector<GameObject*>& objects);

    void OnEnabledChanged(Behaviour* b);
    void OnActiveChanged(GameObject* go, bool wasActiveInHierarchy);
    void OnComponentAdded(Component* c);

    GameObject* Find(const std::string& nameOrPath) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    void ForEachObject(const std::function<void(GameObject*)>& fn) const;

    // The player loop's steps.
    void RunPendingStarts();
    void RunPhase(Phase p);
    void FlushDestroys();

    // Scene loading and unloading.
    void DeactivateSubtree(GameObject* go);
    void DestroyGameObjectNow(GameObject* go, bool fromParent);

    // Enabled behaviours on active objects, by execution order.
    const std::vector<Behaviour*>& ActiveBehaviours() const { return activeList_; }
    // Frees every object at once, without messages (the runtime's end).
    void Clear();

private:
    void ActivateSubtree(GameObject* go);
    void DestroyNow(Object* obj);
    void DestroyComponentNow(Component* c);
    void AddToActiveList(Behaviour* b);
    void RemoveFromActiveList(Behaviour* b);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    static Component* MapToCopy(Component* original, GameObject* copyRoot);
    GameObject* CloneHierarchy(GameObject* original, Transform* parent, std::map<Object*, Object*>& map);

    Runtime& rt_;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;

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
};

template <class T>
T* ObjectRegistry::FindCopy(T* original, GameObject* copyRoot) {
    if constexpr (std::is_same_v<T, GameObject>) return copyRoot;
    else if constexpr (std::is_same_v<T, Transform>) return copyRoot->transform();
    else return dynamic_cast<T*>(MapToCopy(original, copyRoot));
}

}  // namespace Engine
