/*
 * Ties a transform, a tag, a layer and a list of owned components into one scene object, and
 * searches for components by type. The typed searches build on GetComponent and GetComponents,
 * which test the live components with dynamic_cast; the hierarchy searches repeat that along the
 * transform's children or parents. Active state is held twice, as the object's own switch and as a
 * cached result for the whole parent chain, and the downward searches rely on the cached one.
 */
#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
public:
    // An object constructed directly has no scene, so it stays inactive until the runtime takes it
    // in; Create goes through the runtime instead.
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // Creates an active object in the active scene.
    static GameObject* Create(const std::string& name = "GameObject");

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l);
    bool isStatic() const { return isStatic_; }
    void set_isStatic(bool s) { isStatic_ = s; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Scene* scene() const { return scene_; }

    // Components in on-object order.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        // The concrete type is known here, so its frame messages are recorded now, before
        // AddComponentInternal reports the component to the runtime, which keeps per-phase lists
        // by overridden message.
        if constexpr (std::is_base_of_v<Behaviour, T>)
            static_cast<Behaviour*>(raw)->frameMessages_ = Behaviour::FrameMessagesOf<T>();
        AddComponentInternal(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c) { return AddComponentInternal(std::move(c)); }
    // By registered qualified name; null when unknown.
    Component* AddComponent(const std::string& typeName);

    template <class T>
    T* GetComponent() const {
        // The transform is a member and not an entry of components_, so the loop below would miss
        // it.
        if constexpr (std::is_same_v<T, Transform>) return const_cast<Transform*>(&transform_);
        // Destroyed components can stay in the list until they are freed, hence the IsAlive test;
        // the first match in attachment order wins.
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        // On failure out is overwritten with null, so a caller's earlier value is lost.
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Active objects only; "a/b" is a path from a root.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    void SendMessage(const std::string& operation);

private:
    friend class Runtime;
    friend class ObjectRegistry;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    Component* AddComponentInternal(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy();

    // Declared before components_, so it is destroyed after them and still exists while their
    // destructors run.
    Transform transform_;
    std::string tag_ = "Untagged";
    // Kept within 0 to 31 by set_layer, which turns anything else into 0: 31 stays 31, 32 and -1
    // become 0.
    int layer_ = 0;
    bool isStatic_ = false;
    bool activeSelf_ = true;
    // Cached by UpdateActiveInHierarchy and false until it first runs, even though activeSelf_
    // starts true.
    bool activeInHierarchy_ = false;
    bool everActive_ = false;
    bool isTemplate_ = false;
    Scene* scene_ = nullptr;
    // Owns the components; each has its own allocation, so raw pointers handed out survive growth
    // of the vector.
    std::vector<std::unique_ptr<Component>> components_;
};

// Searches

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole subtree unless includeInactive is set.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    // Depth first, starting with the object itself: for A with children B and C, and D under B,
    // the order is A, B, D, C.
    for (Transform* child : transform_.Children())
        if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.Children())
        for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at the object itself and climbs to the root, without looking at active state.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

// These forwarders are defined here because they need the complete GameObject; they dereference
// gameObject_ unchecked, so the component must already be attached.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}

}  // namespace Engine
