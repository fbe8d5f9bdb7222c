/*
 * Looks up item rows in a shared config, scanning them in order; a missing config acts as an empty
 * one.
 */
#include "GameCore/Item/ConfigItemsCollection.h"

#include <stdexcept>
#include <string>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(ConfigItemsCollection, "GameCore.Item.ConfigItemsCollection").Base("Engine.Behaviour");

void ConfigItemsCollection::Fields(Engine::FieldVisitor& f) { f("ItemsConfig", ItemsConfig); }

const ItemConfig& ConfigItemsCollection::GetItem(ItemType type) const {
    // The returned reference points into the config's own vector, so it is valid only while that
    // vector lives unchanged.
    if (ItemsConfig)
        for (const auto& row : ItemsConfig->ItemConfigs)
            if (row.TypeId() == type) return row;
    throw std::out_of_range("ConfigItemsCollection: no row for " + std::string(ItemTypeName(type)));
}

const std::vector<ItemConfig>& ConfigItemsCollection::GetItemsConfig() const {
    // Static, so the returned reference outlives the call.
    static const std::vector<ItemConfig> none;
    return ItemsConfig ? ItemsConfig->ItemConfigs : none;
}

}  // namespace GameCore::Item
