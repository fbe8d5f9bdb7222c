/*
 * Keeps a list of named weak handles and opens or closes screen elements by comparing names.
 * Register derives the name from the element's runtime class, and the lookups, Activate and
 * ReplaceElement match that exact string. Elements are not owned here, so a handle can turn null
 * at any time while its entry and name remain.
 */
#include "UI/Core/ElementPool.h"

#include <algorithm>

#include "GameCore/Tools/Log.h"
#include "UI/Core/IUIInitable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::UI::Core {

std::string ElementPool::FullName(std::type_index type) {
    // Name lists written by hand can only match registered types reliably, as the text of
    // type.name() depends on the compiler.
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Get().Find(type)) return info->name;
    return type.name();
}

// typeid on a reference to a polymorphic type gives the most derived class, so a panel passed as
// IUIElement still gets its own class's name.
std::string ElementPool::FullName(const IUIElement& element) { return FullName(std::type_index(typeid(element))); }

// "GameCore.UI.UIShop" gives "UIShop"; a name without a dot comes back whole.
std::string ElementPool::ShortName(const std::string& fullName) {
    size_t dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

IUIElement* ElementPool::Find(const std::string& name) const {
    for (const Entry& e : element_pool)
        if (e.name == name) return e.element.get();
    return nullptr;
}

// Unlike Find, this also returns an entry whose element is destroyed, which lets Register refill
// its place. The pointer is valid only until element_pool grows.
ElementPool::Entry* ElementPool::Slot(const std::string& name) {
    for (Entry& e : element_pool)
        if (e.name == name) return &e;
    return nullptr;
}

void ElementPool::Register(IUIElement* panel) {
    if (!panel) return;
    Engine::Ref<IUIElement> handle(panel);
    std::string name = FullName(*panel);
    if (!handle) {
        Log::Error("ElementPool.Register error: {0} is not a scene component", name);
        return;
    }
    if (Entry* slot = Slot(name))
        slot->element = handle;
    else
        element_pool.push_back({name, handle});
    // Init runs after the element is stored, so it can already be found by name from inside its
    // own Init.
    if (auto* initable = dynamic_cast<IUIInitable*>(panel)) initable->Init();
}

void ElementPool::RegisterAll(Engine::GameObject* root) {
    if (!root) return;
    Engine::Transform* t = root->transform();
    // Deeper descendants are not searched, and a child without an IUIElement component is passed
    // over.
    for (int i = 0; i < t->childCount(); ++i)
        if (IUIElement* element = t->GetChild(i)->gameObject()->GetComponent<IUIElement>()) Register(element);
}

void ElementPool::Activate(const std::vector<std::string>& elements) {
    auto listed = [&](const std::string& name) {
        return std::find(elements.begin(), elements.end(), name) != elements.end();
    };
    // Each pass reads the registry afresh: an element's Close may replace another.
    for (size_t i = 0; i < element_pool.size(); ++i)
        if (!listed(element_pool[i].name))
            if (IUIElement* e = element_pool[i].element.get()) e->Close();
    // Opening comes after all the closing. Listed elements get Open even if they were already
    // open, so an element's Open has to tolerate being repeated.
    for (size_t i = 0; i < element_pool.size(); ++i)
        if (listed(element_pool[i].name))
            if (IUIElement* e = element_pool[i].element.get()) e->Open();
}

void ElementPool::ActivateSingle(const std::string& name) {
    if (IUIElement* e = Find(name)) {
        e->Open();
        return;
    }
    Log::Write("ElementPool.ActivateSingle error: no element with class name {0}", name);
}

IUIElement* ElementPool::GetByName(const std::string& name) const {
    if (IUIElement* e = Find(name)) return e;
    Log::Write("ElementPool.GetByName failed for {0}", name);
    return nullptr;
}

void ElementPool::ReplaceElement(const std::string& name, IUIElement* newElement) {
    Engine::Ref<IUIElement> handle(newElement);
    // The name must have a live element, which also guarantees that Slot finds an entry on the
    // next line. A null replacement leaves the old element in place.
    if (GetByName(name) && handle) {
        Slot(name)->element = handle;
        return;
    }
    Log::Write("No IUIElement with that name: {0}", name);
}

void ElementPool::DeInitAll() {
    // A destroyed element reads as null, and dynamic_cast of null is null, so it is skipped.
    for (size_t i = 0; i < element_pool.size(); ++i)
        if (auto* initable = dynamic_cast<IUIInitable*>(element_pool[i].element.get())) initable->DeInit();
}

std::vector<std::string> ElementPool::Names() const {
    std::vector<std::string> names;
    for (const Entry& e : element_pool) names.push_back(e.name);
    return names;
}

}  // namespace GameCore::UI::Core
