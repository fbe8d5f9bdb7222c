#pragma once
// Components live on a GameObject. Behaviour adds the enabled flag, the per-frame messages and
// routines; engine components (colliders, renderers, sources) are behaviours too.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class FieldVisitor;
class Collider;
class Collision;
class ControllerColliderHit;
struct RoutineState;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    // Every serialised field, once: loading, copying on Instantiate and dumps use it.
    virtual void Fields(FieldVisitor&) {}

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::string& name() const override;
    void set_name(std::string n) override;

protected:
    friend class GameObject;
    friend class Runtime;
    friend class ObjectRegistry;
    GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;

    // Messages. Awake runs on first activation even when disabled; Start before the first update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    // Physics messages (delivered to disabled components too).
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}

    // Routines hosted by this behaviour.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls a registered operation after delay scaled seconds (the engine's delayed call).
    void Invoke(const std::string& operation, float delay);
    void CancelInvoke();

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    // The per-frame messages a type overrides, decided once per type from its declarations:
    // the loop calls a behaviour only in the phases it overrides. Unknown types get all.
    enum FrameMessage : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllFrameMessages = 7 };
    template <class T>
    static constexpr uint8_t FrameMessagesOf();

private:
    friend class Runtime;
    friend class ObjectRegistry;
    friend class Scheduler;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool everActive_ = false;
    bool inActiveList_ = false;
    bool pendingStart_ = false;
    uint8_t frameMessages_ = 0xFF;  // 0xFF: not decided yet
    int executionOrder_ = 0;
    uint64_t sequence_ = 0;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

// A message counts as overridden unless it is plainly Behaviour's own (an inaccessible or
// overloaded name counts as overridden).
template <class T>
constexpr uint8_t Behaviour::FrameMessagesOf() {
    using Plain = void (Behaviour::*)();
    uint8_t m = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) m |= kFixedUpdate;
    } else {
        m |= kFixedUpdate;
    }
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) m |= kUpdate;
    } else {
        m |= kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) m |= kLateUpdate;
    } else {
        m |= kLateUpdate;
    }
    return m;
}

}  // namespace Engine
