#pragma once
// Base of everything the scene owns. A destroyed object stays in memory until the end of the
// phase that destroyed it, but every weak handle to it reads absent at once.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Component;
class Transform;
class TypeInfo;

// Shared between an object and its weak handles.
struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void set_name(std::string n) { name_ = std::move(n); }
    int GetInstanceID() const { return id_; }
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

    // Registered type of this object, or null for unregistered engine internals.
    virtual const TypeInfo* Type() const;

    // Destroy at the end of the current phase (or after delay scaled seconds).
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

protected:
    friend class Runtime;
    friend class ObjectRegistry;
    void MarkDead() { life_->alive = false; }
    std::string name_;

private:
    int id_;
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace Engine
