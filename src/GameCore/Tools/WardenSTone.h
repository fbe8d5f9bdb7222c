#pragma once
// Base of the lazily created persistent singletons: Instance creates a scene object named after
// the type (without namespace) carrying a T, kept across scene loads, whenever none lives.
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

namespace detail {
// The type's class name without namespace: from its registered name, else from the C++ name.
std::string ClassNameOf(const std::type_info& type);
}  // namespace detail

template <class T>
class WardenSTone : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    // None without an engine runtime.
    static T* Instance() {
        if (instance) return instance.get();
        auto* go = Engine::GameObject::Create(detail::ClassNameOf(typeid(T)));
        if (!go) return nullptr;
        instance.Reset(go->AddComponent<T>());
        Engine::Object::DontDestroyOnLoad(go);
        return instance.get();
    }

protected:
    static inline Engine::Ref<T> instance;
};

}  // namespace GameCore
