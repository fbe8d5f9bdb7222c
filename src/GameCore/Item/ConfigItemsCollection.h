#pragma once
// The scene's access to the item rows.
#include <memory>
#include <vector>

#include "Data/ItemsConfig.h"
#include "engine/core/Component.h"

namespace GameCore::Item {

class ConfigItemsCollection : public Engine::Behaviour {
public:
    // The first row of that kind; std::out_of_range when there is none.
    const ItemConfig& GetItem(ItemType type) const;
    const std::vector<ItemConfig>& GetItemsConfig() const;

    void Fields(Engine::FieldVisitor& f) override;

    std::shared_ptr<Data::ItemsConfig> ItemsConfig;
};

}  // namespace GameCore::Item
