#pragma once
// Reusable copies of a template component. An element is free while its own scene object is
// inactive (whatever its parents) and in use while it is active; the pool keeps no other mark
// and never destroys an element. Elements destroyed by someone else are passed over.
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace GameCore {

template <class T>
class ObjectPool {
public:
    ObjectPool() = default;
    // The template itself becomes the first element.
    explicit ObjectPool(T* templ) { Add(templ); }

    // Appends the element and deactivates its object.
    void Add(T* element) {
        if (!Engine::Alive(element)) throw std::invalid_argument("ObjectPool.Add: element");
        list.emplace_back(element);
        element->gameObject()->SetActive(false);
    }

    // The first inactive element; else a new copy of templ under parent (none: under the
    // template's own parent), deactivated and appended. Always inactive: the caller activates it.
    T* Get(T* templ, Engine::Transform* parent = nullptr) {
        for (auto& ref : list)
            if (T* e = ref.get())
                if (!e->gameObject()->activeSelf()) return e;
        if (!Engine::Alive(templ)) throw std::invalid_argument("ObjectPool.Get: template");
        auto* rt = Engine::Runtime::Current();
        if (!rt) throw std::logic_error("ObjectPool.Get: no engine runtime");
        T* copy = rt->Instantiate(templ, parent ? parent : templ->transform()->parent());
        if (!copy) throw std::runtime_error("ObjectPool.Get: the template could not be copied");
        copy->gameObject()->SetActive(false);
        list.emplace_back(copy);
        return copy;
    }

    void DeactivateAll() {
        for (auto& ref : list)
            if (T* e = ref.get())
                if (e->gameObject()->activeSelf()) e->gameObject()->SetActive(false);
    }

    // The first element, active or not, that matches.
    T* GetActive(const std::function<bool(T*)>& predicate) const {
        for (auto& ref : list)
            if (T* e = ref.get())
                if (predicate(e)) return e;
        return nullptr;
    }

    std::vector<T*> GetActiveElements(const std::function<bool(T*)>& predicate) const {
        std::vector<T*> out;
        for (auto& ref : list)
            if (T* e = ref.get())
                if (predicate(e)) out.push_back(e);
        return out;
    }

    std::vector<Engine::Ref<T>> list;
};

}  // namespace GameCore
