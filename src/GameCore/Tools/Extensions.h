#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace GameCore {

class Extensions {
public:
    Extensions() = delete;

    // The object's T; a new T added to it when it has none.
    template <class T>
    static T* AddMissingComponent(Engine::GameObject* obj) {
        if (!Engine::Alive(obj)) throw std::invalid_argument("AddMissingComponent: obj");
        if (T* existing = obj->GetComponent<T>()) return existing;
        return obj->AddComponent<T>();
    }

    // Lower-left inset from the anchors (left, bottom), upper-right (-rigth, -top). Works on any
    // UI rectangle with offset setters.
    template <class RectT>
    static void SetRect(RectT* rect, float left, float rigth, float top, float bottom) {
        if (!rect) throw std::invalid_argument("SetRect: rect");
        rect->set_offsetMin(Engine::Vector2(left, bottom));
        rect->set_offsetMax(Engine::Vector2(-rigth, -top));
    }

    // Rich text that shows nothing but keeps its layout: each character outside a tag wrapped
    // in "<color=#ffffff00>" and "</color>"; tags (from "<" to the next ">") copied unchanged.
    static std::string Hide(const std::string& text);
    // Removes the first "<color=#ffffff00>" and then the first "</color>" of the result,
    // revealing one character; a text without the opening tag comes back unchanged.
    static std::string DeHideFirst(const std::string& text);
};

}  // namespace GameCore
