#pragma once
// Sending an event to the handlers of one object, or to the first object up a hierarchy that
// has one. Handlers are the object's components implementing the interface; a behaviour must
// be enabled on an active object to take it. A handler that throws is logged and the others
// still run.
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Engine::ExecuteEvents {

template <class H>
std::vector<std::pair<Ref<Component>, H*>> Handlers(GameObject* go) {
    std::vector<std::pair<Ref<Component>, H*>> out;
    if (!Alive(go)) return out;
    for (auto& c : go->Components()) {
        if (!c->IsAlive()) continue;
        H* h = dynamic_cast<H*>(c.get());
        if (!h) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        out.emplace_back(Ref<Component>(c.get()), h);
    }
    return out;
}

template <class H>
bool CanHandle(GameObject* go) {
    return !Handlers<H>(go).empty();
}

// Calls fn(handler) on each handler of go; false when it has none.
template <class H, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
    auto handlers = Handlers<H>(go);
    for (auto& entry : handlers) {
        if (!entry.first) continue;  // destroyed by an earlier handler
        H* h = entry.second;
        Runtime::Guard("UI event", entry.first.get(), [&] { fn(*h); });
    }
    return !handlers.empty();
}

// The first object from go up through its parents with a handler of that kind, or null.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = Alive(go) ? go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Sends to the first object up the hierarchy that handles it; answers that object, or null.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, std::forward<Fn>(fn));
    return target;
}

}  // namespace Engine::ExecuteEvents
