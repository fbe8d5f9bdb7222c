#pragma once
// The registered screen elements by the full name of their class (the name the type is
// registered under: namespace, a dot and the class name), in registration order; replacing an
// element keeps its name's place. Elements are held through weak handles: one destroyed with
// its scene reads as absent and is skipped.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "UI/Core/IUIElement.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace GameCore::UI::Core {

class ElementPool {
public:
    // Stores the element under its class's full name (a second one of a class replaces the
    // first in its place), then calls Init when it is IUIInitable. An element that is not a
    // scene component is refused (logged).
    void Register(IUIElement* panel);
    // The first element of each direct child of root, in child order.
    void RegisterAll(Engine::GameObject* root);
    // Close on every registered element not listed, then Open on every listed one, each pass
    // in registry order.
    void Activate(const std::vector<std::string>& elements);
    template <class T>
    void ActivateSingle() {
        ActivateSingle(FullName<T>());
    }
    void ActivateSingle(const std::string& name);
    // The element registered under T's full name when it is a T; none otherwise.
    template <class T>
    T* Get() const {
        return dynamic_cast<T*>(Find(FullName<T>()));
    }
    // None (logged) when the name has no live element.
    IUIElement* GetByName(const std::string& name) const;
    // Puts the element under a registered name, in the old one's place; neither Init nor
    // DeInit is called.
    void ReplaceElement(const std::string& name, IUIElement* newElement);
    // DeInit on every IUIInitable element, in registry order.
    void DeInitAll();

    // The registered names in registry order.
    std::vector<std::string> Names() const;

    // The name T is registered under; its C++ name when it is not registered.
    template <class T>
    static std::string FullName() {
        return FullName(std::type_index(typeid(T)));
    }
    static std::string FullName(std::type_index type);
    static std::string FullName(const IUIElement& element);
    // The part after the last dot.
    static std::string ShortName(const std::string& fullName);

private:
    struct Entry {
        std::string name;
        Engine::Ref<IUIElement> element;
    };
    IUIElement* Find(const std::string& name) const;
    Entry* Slot(const std::string& name);

    std::vector<Entry> element_pool;
};

}  // namespace GameCore::UI::Core
