/*
 * Keeps the track types in one map by name and converts a bound object into the object or
 * component a track type asks for.
 */
#include "engine/timeline/TrackRegistry.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

namespace {
// Built on first use, so registrations made by static initialisers in other files find it ready.
std::map<std::string, TrackTypeInfo>& Map() {
    static std::map<std::string, TrackTypeInfo> m = {
        {"Activation", {{"Activation"}, "Activation", "Engine.GameObject"}},
        {"Animation", {{"Animation"}, "Animation", "Engine.GameObject"}},
        {"Camera", {{"Camera"}, "Camera", "Engine.CameraBrain"}},
    };
    return m;
}
}  // namespace

// A repeated name overwrites the entry in place, so pointers handed out by Find stay valid.
void TrackRegistry::Register(const std::string& name, TrackTypeInfo info) { Map()[name] = std::move(info); }

const TrackTypeInfo* TrackRegistry::Find(const std::string& name) {
    auto it = Map().find(name);
    return it == Map().end() ? nullptr : &it->second;
}

Object* TrackRegistry::Adapt(Object* bound, const std::string& bindingType) {
    if (!Alive(bound) || bindingType.empty()) return Alive(bound) ? bound : nullptr;
    GameObject* go = dynamic_cast<GameObject*>(bound);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(bound)) go = c->gameObject();
    if (!go) return nullptr;
    if (bindingType == "Engine.GameObject") return go;
    if (bindingType == "Engine.Transform") return go->transform();
    // The bound component is tried before its siblings: of two that fit, the one actually bound is
    // kept.
    if (const TypeInfo* t = bound->Type(); t && t->IsA(bindingType)) return bound;
    for (auto& c : go->Components())
        if (c->IsAlive())
            if (const TypeInfo* t = c->Type(); t && t->IsA(bindingType)) return c.get();
    return nullptr;
}

}  // namespace Engine
