#pragma once
// Weak handle to an engine object: reads as absent ("fake null") once the target is destroyed.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        Reset(o.get());
    }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            const Object* obj = ToObject(p);
            life_ = obj ? obj->Life() : nullptr;
            if (!obj) ptr_ = nullptr;
        } else {
            life_.reset();
        }
    }

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    // True when a target was set and has since been destroyed.
    bool IsDestroyed() const { return life_ && !life_->alive; }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    static const Object* ToObject(T* p) {
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<const Object*>(p);
        else return dynamic_cast<const Object*>(p);
    }
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

// True when p is set and alive; the engine's "fake null" test for raw pointers.
inline bool Alive(const Object* p) { return p && p->IsAlive(); }

}  // namespace Engine
