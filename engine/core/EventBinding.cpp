/*
 * Checks authored event calls and runs them. While loading, each call is tested against the
 * operations its component type declares, and a bad one raises LoadError. When the event fires, a
 * call that names a component type goes through the same lookup, has its argument converted to the
 * kind the operation takes and runs under Runtime::Guard; if nothing matches by then, it is
 * skipped silently.
 */
#include "engine/core/EventBinding.h"

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"

namespace Engine {

void EventCall::Fields(FieldVisitor& f) {
    f("target", target);
    f("component", component);
    f("method", method);
    f("dynamic", dynamic);
    // Only object visitors know how to carry an OpArg, so for other visitors the argument is left
    // out.
    if (auto* ov = dynamic_cast<ObjectFieldVisitor*>(&f)) ov->Argument("arg", arg);
}

namespace {
// The upper bound is exclusive because 2147483647 has no exact float: the largest float below 2^31
// is 2147483520.
bool FitsInt(float v) { return v >= -2147483648.0f && v < 2147483648.0f; }  // false for NaN

// Past int's range (or NaN) the cast is undefined: the nearest end instead (authored constants
// are checked at load, so only a value the game passes gets here).
int FloatToInt(float v) {
    if (FitsInt(v)) return static_cast<int>(v);
    // NaN must be caught first: v < 0 is false for it, so it would come out as the largest int.
    if (std::isnan(v)) return 0;
    return v < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

// Converts the authored constant to what the operation takes.
OpArg Coerce(const OpArg& a, ArgKind want) {
    OpArg r = a;
    r.kind = want;
    if (a.kind == ArgKind::Int && want == ArgKind::Float) r.f = static_cast<float>(a.i);
    if (a.kind == ArgKind::Float && want == ArgKind::Int) r.i = FloatToInt(a.f);
    if (a.kind == ArgKind::Int && want == ArgKind::Bool) r.b = a.i != 0;
    if (a.kind == ArgKind::Bool && want == ArgKind::Int) r.i = a.b ? 1 : 0;
    return r;
}

// Returns the first live component, in the object's order, that matches the type and has the
// operation; out is written only on success.
const Operation* FindOp(const EventCall& c, Component** out) {
    GameObject* go = c.target.get();
    if (!go) return nullptr;
    for (auto& comp : go->Components()) {
        if (!comp->IsAlive()) continue;
        const TypeInfo* t = comp->Type();
        if (!t) continue;
        if (!c.component.empty() && !t->IsA(c.component)) {
            // The authored name may differ from the registered one, so the test is repeated with
            // the name the registry gives.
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
            const Operation* op = t->FindOperation(c.method);
            if (!op) throw LoadError(where + ": '" + c.component + "' has no operation '" + c.method + "'");
            if (op->arg == ArgKind::Int && c.arg.kind == ArgKind::Float && !FitsInt(c.arg.f))
                throw LoadError(where + ": the argument of '" + c.method + "' is out of range");
        }
        // Declaring the operation is not enough when a target is set: that very object must also
        // hold a matching component.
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
    // Copies and lenient reads pass unchecked.
    if (!r || !r->strict) return;
    ValidateEventCalls(calls, r->Context(name));
}

void InvokeEventCall(const EventCall& c, const OpArg* dynamicArg) {
    if (c.component.empty()) {
        if (GameObject* go = c.target.get()) {
            // dynamicArg is null unless the event has exactly one argument, so the constant is
            // then used even if dynamic is set.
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
