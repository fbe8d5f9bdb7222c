#pragma once
// An authored list of calls (target object, component type, operation, constant argument)
// plus listeners added by code: button clicks, finish callbacks, animation and scene events.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

struct EventCall {
    Ref<GameObject> target;
    std::string component;  // qualified type name; empty: every component declaring the operation
    std::string method;
    OpArg arg;
    bool dynamic = false;   // pass the event's own argument instead of the constant one
    void Fields(FieldVisitor& f);
};

// Throws LoadError when a call names an operation its component type does not declare.
void ValidateEventCalls(const std::vector<EventCall>& calls, const std::string& where);
void InvokeEventCall(const EventCall& call, const OpArg* dynamicArg);

template <class... Args>
class EventBinding {
public:
    std::vector<EventCall> calls;

    int AddListener(std::function<void(Args...)> fn) {
        listeners_.push_back({++next_, std::move(fn)});
        return next_;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // Authored calls first, in order, then the listeners.
    void Invoke(Args... args) {
        OpArg dyn;
        if constexpr (sizeof...(Args) == 1) dyn = ToArg(args...);
        for (auto& c : calls) InvokeEventCall(c, sizeof...(Args) == 1 ? &dyn : nullptr);
        auto snapshot = listeners_;
        for (auto& l : snapshot) l.second(args...);
    }

    void Fields(FieldVisitor& f) { f("calls", calls); }

private:
    template <class A>
    static OpArg ToArg(A a) {
        OpArg r;
        if constexpr (std::is_same_v<A, bool>) { r.kind = ArgKind::Bool; r.b = a; }
        else if constexpr (std::is_integral_v<A>) { r.kind = ArgKind::Int; r.i = static_cast<int>(a); }
        else if constexpr (std::is_floating_point_v<A>) { r.kind = ArgKind::Float; r.f = static_cast<float>(a); }
        else if constexpr (std::is_convertible_v<A, std::string>) { r.kind = ArgKind::String; r.s = a; }
        else if constexpr (std::is_pointer_v<A>) { r.kind = ArgKind::Object; r.obj = dynamic_cast<Object*>(a); }
        return r;
    }
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
    int next_ = 0;
};

// An authored field "onClick": [ {"target": "#door", "component": "GameCore.Door", "method": "Open", "arg": true} ]
// Authored bindings are checked when loaded: an unknown operation is a load error.
void CheckEventCalls(FieldVisitor& f, const char* name, const std::vector<EventCall>& calls);

template <class... Args>
void VisitField(FieldVisitor& f, const char* name, EventBinding<Args...>& e) {
    f(name, e.calls);
    if (f.IsReading()) CheckEventCalls(f, name, e.calls);
}

}  // namespace Engine
