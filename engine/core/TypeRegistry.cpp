/*
 * Finds registered types by name or C++ type and runs their named operations on live objects. A
 * call goes from the object to its dynamic type, on to the operation held by that type or one of
 * its bases, and into the stored function. Bases are kept as names and resolved at each lookup, so
 * a base may be registered after the types that list it.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/GameObject.h"

namespace Engine {

const Operation* TypeInfo::FindOperation(const std::string& op) const {
    auto it = operations.find(op);
    if (it != operations.end()) return &it->second;
    // Depth first in the order the bases were added: the type's own operation hides a base's, and
    // an unregistered base is skipped.
    for (auto& b : bases)
        if (const TypeInfo* bt = TypeRegistry::Get().Find(b); bt && bt != this)
            if (const Operation* o = bt->FindOperation(op)) return o;
    return nullptr;
}

bool TypeInfo::IsA(const std::string& typeName) const {
    if (name == typeName) return true;
    for (auto& b : bases) {
        // Matches a listed base even if that base was never registered.
        if (b == typeName) return true;
        if (const TypeInfo* bt = TypeRegistry::Get().Find(b); bt && bt != this && bt->IsA(typeName)) return true;
    }
    return false;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry r;
    return r;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index cpp) {
    // Adding a name again reuses its TypeInfo, so pointers already handed out stay valid.
    auto& slot = byName_[name];
    if (!slot) slot = std::make_unique<TypeInfo>();
    slot->name = name;
    slot->cpp = cpp;
    byCpp_[cpp] = slot.get();
    return *slot;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    if (it != byName_.end()) return it->second.get();
    // Short names ("Door") are accepted when they are unique.
    const TypeInfo* found = nullptr;
    for (auto& [n, t] : byName_) {
        // In "GameCore.Door" the last dot is at 8, so the text from 9 on is compared.
        auto dot = n.rfind('.');
        if (dot != std::string::npos && n.compare(dot + 1, std::string::npos, name) == 0) {
            if (found) return nullptr;
            found = t.get();
        }
    }
    return found;
}

const TypeInfo* TypeRegistry::Find(std::type_index cpp) const {
    auto it = byCpp_.find(cpp);
    return it == byCpp_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : byName_) out.push_back(t.get());
    return out;
}

// Needs the exact dynamic type: an unregistered subclass of a registered class gives null.
const TypeInfo* Object::Type() const { return TypeRegistry::Get().Find(std::type_index(typeid(*this))); }

bool InvokeOperation(Object* target, const std::string& op, const OpArg& arg) {
    if (!Alive(target)) return false;
    const TypeInfo* t = target->Type();
    if (!t) return false;
    const Operation* o = t->FindOperation(op);
    if (!o) return false;
    o->call(*target, arg);
    return true;
}

int InvokeOperation(GameObject* go, const std::string& op, const OpArg& arg) {
    if (!Alive(go)) return 0;
    int n = 0;
    // Copied first, so an operation that adds components does not disturb the loop.
    std::vector<Component*> comps;
    for (auto& c : go->Components()) comps.push_back(c.get());
    for (Component* c : comps)
        if (InvokeOperation(c, op, arg)) ++n;
    return n;
}

}  // namespace Engine
