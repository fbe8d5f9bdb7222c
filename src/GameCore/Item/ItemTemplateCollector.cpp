/*
 * Finds the template for a kind and variant and instantiates its object. Both public lookups go
 * through Find, where the first match in list order wins over later duplicates.
 */
#include "GameCore/Item/ItemTemplateCollector.h"

#include <stdexcept>
#include <string>

#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(ItemTemplateCollector, "GameCore.Item.ItemTemplateCollector").Base("Engine.Behaviour");

// The result points into _templates, so it must not be kept across a change to that list.
const ItemTemplate* ItemTemplateCollector::Find(ItemType type, TemplateType templateType) const {
    for (const auto& t : _templates)
        if (t.TemplateType == templateType && t.Type == type) return &t;
    return nullptr;
}

Engine::GameObject* ItemTemplateCollector::GetItem(ItemType type, TemplateType templateType) const {
    const ItemTemplate* t = Find(type, templateType);
    if (!t || !t->TemplateObject)
        throw std::out_of_range("ItemTemplateCollector: no template for " + std::string(ItemTypeName(type)));
    return Engine::Instantiate(t->TemplateObject.get());
}

// Tells only that an entry exists; GetItem also needs the entry's object and throws without it.
bool ItemTemplateCollector::Conteins(ItemType type, TemplateType templateType) const {
    return Find(type, templateType) != nullptr;
}

}  // namespace GameCore::Item
