#pragma once
// Safe show and hide: sets a scene object's own active flag only when the object is there
// (given and not destroyed) and its flag differs, so callers may state the wanted visibility
// every time without checks of their own.
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Tidepool {

class ReactiveUI {
public:
    ReactiveUI() = delete;

    static void SetActiveSafe(Engine::GameObject* obj, bool active);
    static void SetActiveSafe(Engine::Component* component, bool active);
    template <class T>
    static void SetActiveSafe(const Engine::Ref<T>& ref, bool active) {
        SetActiveSafe(ref.get(), active);
    }

    // True when val is not an empty reference; a plain value always counts as present.
    template <class T>
    static bool Check(const T& val) {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) return val != nullptr;
        else if constexpr (requires { val.get(); }) return val.get() != nullptr;
        else return true;
    }
};

}  // namespace Tidepool
