/*
 * A registration runs as the initializer of a static int: TypeBuilder adds a TypeInfo to the
 * single TypeRegistry, each chained call fills in more of it, and a conversion to int ends the
 * chain. Operations are stored as functions that cast the object back to the registered class and
 * take the argument field their signature needs. InvokeOperation later finds them by name.
 * ClassFactory keeps a separate name table per base class and does not touch the registry.
 */
#pragma once
// Registered types: qualified names as the game writes them, bases, factories and the
// operations that authored bindings, animation events and timelines call by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Component;
class GameObject;

enum class ArgKind { None, Bool, Int, Float, String, Object };

// The wrappers made by Op read one field and do not compare kind, so the caller must fill the
// field that the operation's declared kind names.
struct OpArg {
    ArgKind kind = ArgKind::None;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    Object* obj = nullptr;
};

struct Operation {
    ArgKind arg = ArgKind::None;
    std::function<void(Object&, const OpArg&)> call;
};

class TypeInfo {
public:
    std::string name;
    // std::type_index has no default constructor, so void holds the place until Add sets the real
    // type.
    std::type_index cpp = typeid(void);
    std::vector<std::string> bases;
    // Empty for types that are not components, are abstract or lack a default constructor; test it
    // before calling.
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, Operation> operations;
    int executionOrder = 0;
    uint8_t frameMessages = 7;  // Behaviour::FrameMessage bits the type overrides

    // Searches this type, then its registered bases.
    const Operation* FindOperation(const std::string& op) const;
    bool IsA(const std::string& typeName) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();
    TypeInfo& Add(const std::string& name, std::type_index cpp);
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index cpp) const;
    std::vector<const TypeInfo*> All() const;

private:
    // Owns the infos; byCpp_ only points at them. Nothing is ever erased, so those pointers last
    // as long as the registry.
    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::map<std::type_index, TypeInfo*> byCpp_;
};

// Calls a named operation on every component of go whose type declares it.
// Returns how many components took it.
int InvokeOperation(GameObject* go, const std::string& op, const OpArg& arg);
// Calls a named operation on one object; false when its type does not declare it.
bool InvokeOperation(Object* target, const std::string& op, const OpArg& arg);

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(const std::string& name) : info_(TypeRegistry::Get().Add(name, typeid(T))) {
        // Decided at compile time, because make_unique<T> would not compile for an abstract class
        // or one without a default constructor.
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>)
            info_.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if constexpr (std::is_base_of_v<Behaviour, T>) info_.frameMessages = Behaviour::FrameMessagesOf<T>();
    }
    TypeBuilder& Base(const std::string& baseName) {
        info_.bases.push_back(baseName);
        return *this;
    }
    TypeBuilder& Order(int executionOrder) {
        info_.executionOrder = executionOrder;
        return *this;
    }
    // C is separate from T because a pointer to an inherited method has the base's type:
    // &Door::Open is a pointer into the base if only the base declares Open. Registering the same
    // name twice keeps the later function.
    template <class C>
    TypeBuilder& Op(const std::string& n, void (C::*fn)()) {
        info_.operations[n] = {ArgKind::None, [fn](Object& o, const OpArg&) { (Cast(o).*fn)(); }};
        return *this;
    }
    template <class C>
    TypeBuilder& Op(const std::string& n, void (C::*fn)(bool)) {
        info_.operations[n] = {ArgKind::Bool, [fn](Object& o, const OpArg& a) { (Cast(o).*fn)(a.b); }};
        return *this;
    }
    template <class C>
    TypeBuilder& Op(const std::string& n, void (C::*fn)(int)) {
        info_.operations[n] = {ArgKind::Int, [fn](Object& o, const OpArg& a) { (Cast(o).*fn)(a.i); }};
        return *this;
    }
    template <class C>
    TypeBuilder& Op(const std::string& n, void (C::*fn)(float)) {
        info_.operations[n] = {ArgKind::Float, [fn](Object& o, const OpArg& a) { (Cast(o).*fn)(a.f); }};
        return *this;
    }
    template <class C>
    TypeBuilder& Op(const std::string& n, void (C::*fn)(const std::string&)) {
        info_.operations[n] = {ArgKind::String, [fn](Object& o, const OpArg& a) { (Cast(o).*fn)(a.s); }};
        return *this;
    }
    template <class C>
    TypeBuilder& Op(const std::string& n, void (C::*fn)(std::string)) {
        info_.operations[n] = {ArgKind::String, [fn](Object& o, const OpArg& a) { (Cast(o).*fn)(a.s); }};
        return *this;
    }
    // The method gets null when the argument is null or not a P, so it must accept null.
    template <class C, class P>

    TypeBuilder& Op(const std::string& n, void (C::*fn)(P*)) {
        info_.operations[n] = {ArgKind::Object,
                               [fn](Object& o, const OpArg& a) { (Cast(o).*fn)(dynamic_cast<P*>(a.obj)); }};
        return *this;
    }
    // A lambda taking (T&, const OpArg&).
    TypeBuilder& OpWith(const std::string& n, ArgKind kind, std::function<void(T&, const OpArg&)> fn) {
        info_.operations[n] = {kind, [fn](Object& o, const OpArg& a) { fn(Cast(o), a); }};
        return *this;
    }
    // Lets the finished chain initialize the static int in ENGINE_REGISTER; the value itself
    // carries nothing.
    operator int() const { return 0; }

private:
    // Throws std::bad_cast if the object is not a T, instead of calling the method on a wrong
    // type.
    static T& Cast(Object& o) { return dynamic_cast<T&>(o); }
    TypeInfo& info_;
};

// Factories of plain (non-component) classes created by name, per base: states, scenarios, clips.
template <class Base>
class ClassFactory {
public:
    using Maker = std::function<std::unique_ptr<Base>()>;
    // A later registration under the same name replaces the earlier maker.
    static void Register(const std::string& name, Maker m) { Map()[name] = std::move(m); }
    static std::unique_ptr<Base> Create(const std::string& name) {
        auto it = Map().find(name);
        return it == Map().end() ? nullptr : it->second();
    }
    static bool Has(const std::string& name) { return Map().count(name) != 0; }

private:
    static std::map<std::string, Maker>& Map() {
        // A function-local static is built on first use, so static initializers in other source
        // files can register in whatever order they run.
        static std::map<std::string, Maker> m;
        return m;
    }
};

#define ENGINE_CAT2(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT2(a, b)
// ENGINE_REGISTER(Door, "GameCore.Door").Base("Engine.Behaviour").Op("Open", &Door::Open);
#define ENGINE_REGISTER(Type, Name) \
    [[maybe_unused]] static const int ENGINE_CAT(engine_registered_, __LINE__) = ::Engine::TypeBuilder<Type>(Name)

}  // namespace Engine
