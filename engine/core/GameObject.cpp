/*
 * Keeps an object's active state and component list, and hands lifecycle work and lookups to the
 * current runtime. A change is written to the object's own fields first, then reported through
 * OnActiveChanged or OnComponentAdded. With no current runtime, Create and the lookups give null
 * or an empty list.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

GameObject::GameObject(std::string name) {
    name_ = std::move(name);
    transform_.gameObject_ = this;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) {
    auto* rt = Runtime::Current();
    return rt ? rt->CreateGameObject(name) : nullptr;
}

void GameObject::set_layer(int l) { layer_ = (l < 0 || l > 31) ? 0 : l; }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool was = activeInHierarchy_;
    activeSelf_ = value;
    // The runtime is given the hierarchy state from before the switch; without one, just this
    // object's flag is recomputed, not its children's.
    if (auto* rt = Runtime::Current()) rt->OnActiveChanged(this, was);
    else UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    Transform* p = transform_.parent();
    // Reads the parent's cached flag, so parents must be updated before their children. A root
    // passes only when it is in a scene and not a template.
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : (scene_ != nullptr && !isTemplate_);
    activeInHierarchy_ = activeSelf_ && parentActive && IsAlive();
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> c) {
    // The owner is set before OnComponentAdded, so the runtime receives a component that already
    // knows its object.
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (auto* rt = Runtime::Current()) rt->OnComponentAdded(raw);
    return raw;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeInfo* t = TypeRegistry::Get().Find(typeName);
    if (!t || !t->create) return nullptr;
    return AddComponentInternal(t->create());
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto* rt = Runtime::Current();
    return rt ? rt->Find(nameOrPath) : nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto* rt = Runtime::Current();
    return rt ? rt->FindWithTag(tag) : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    auto* rt = Runtime::Current();
    return rt ? rt->FindGameObjectsWithTag(tag) : std::vector<GameObject*>{};
}

void GameObject::SendMessage(const std::string& operation) { InvokeOperation(this, operation, OpArg{}); }

}  // namespace Engine
