#pragma once
// Copies item templates into the scene: the copy is named after its kind and never collides
// with the player's character controller.
#include <stdexcept>
#include <string>

#include "GameCore/Item/ItemType.h"
#include "GameCore/Item/TemplateType.h"
#include "engine/core/GameObject.h"

namespace GameCore::Item {

class ItemCreator {
public:
    ItemCreator() = delete;

    // The copy's root component T; std::out_of_range when the template or the component is missing.
    template <class T>
    static T* CreateItem(ItemType type, TemplateType templateType) {
        Engine::GameObject* copy = CreateObject(type, templateType);
        T* root = copy->GetComponent<T>();
        if (!root)
            throw std::out_of_range("ItemCreator: the template of " + std::string(ItemTypeName(type)) +
                                    " lacks its component");
        return root;
    }

    static Engine::GameObject* CreateObject(ItemType type, TemplateType templateType);
};

}  // namespace GameCore::Item
