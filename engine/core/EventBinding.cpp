#include "engine/core/EventBinding.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"

namespace Engine {

void EventCall::Fields(FieldVisitor& f) {
    f("target", target);
    f("component", component);
    f("method", method);
    f("dynamic", dynamic);
    if (auto* ov = dynamic_cast<ObjectFieldVisitor*>(&f)) ov->Argument("arg", arg);
}

namespace {
// Converts the authored constant to what the operation takes.
OpArg Coerce(const OpArg& a, ArgKind want) {
    OpArg r = a;
    r.kind = want;
    if (a.kind == ArgKind::Int && want == ArgKind::Float) r.f = static_cast<float>(a.i);
    if (a.kind == ArgKind::Float && want == ArgKind::Int) r.i = static_cast<int>(a.f);
    if (a.kind == ArgKind::Int && want == ArgKind::Bool) r.b = a.i != 0;
    if (a.kind == ArgKind::Bool && want == ArgKind::Int) r.i = a.b ? 1 : 0;
    return r;
}

const Operation* FindOp(const EventCall& c, Component** out) {
    GameObject* go = c.target.get();
    if (!go) return nullptr;
    for (auto& comp : go->Components()) {
        if (!comp->IsAlive()) continue;
        const TypeInfo* t = comp->Type();
        if (!t) continue;
        if (!c.component.empty() && !t->IsA(c.component)) {
            const TypeInfo* want = TypeRegistry::Get().Find(c.component);
            if (!want || !t->IsA(want->name)) continue;
        }
        if (const Operation* op = t->FindOperation(c.method)) {
            *out = comp.get();
            return op;
        }
    }
    return nullptr;
}
}  // namespace

void ValidateEventCalls(const std::vector<EventCall>& calls, const std::string& where) {
    for (auto& c : calls) {
        if (!c.component.empty()) {
            const TypeInfo* t = TypeRegistry::Get().Find(c.component);
            if (!t) throw LoadError(where + ": unknown component type '" + c.component + "' in an event binding");
            if (!t->FindOperation(c.method))
                throw LoadError(where + ": '" + c.component + "' has no operation '" + c.method + "'");
        }
        if (c.target) {
            Component* comp = nullptr;
            if (!FindOp(c, &comp))
                throw LoadError(where + ": no component of '" + c.target->name() + "' has the operation '" +
                                c.method + "'");
        }
    }
}

void CheckEventCalls(FieldVisitor& f, const char* name, const std::vector<EventCall>& calls) {
    auto* r = dynamic_cast<FieldTreeReader*>(&f);
    if (!r || !r->strict) return;
    ValidateEventCalls(calls, r->Context(name));
}

void InvokeEventCall(const EventCall& c, const OpArg* dynamicArg) {
    if (c.component.empty()) {
        if (GameObject* go = c.target.get()) {
            OpArg a = c.dynamic && dynamicArg ? *dynamicArg : c.arg;
            InvokeOperation(go, c.method, a);
        }
        return;
    }
    Component* comp = nullptr;
    const Operation* op = FindOp(c, &comp);
    if (!op) return;  // target gone: nothing to call
    OpArg a = Coerce(c.dynamic && dynamicArg ? *dynamicArg : c.arg, op->arg);
    Runtime::Guard("event binding", comp, [&] { op->call(*comp, a); });
}

}  // namespace Engine
