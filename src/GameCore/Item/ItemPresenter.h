#pragma once
// Ties each logical item to its world copy, in registration order.
#include <memory>
#include <utility>
#include <vector>

#include "GameCore/Item/Item.h"
#include "engine/core/Ref.h"

namespace GameCore::Item {

class ItemTag;

class ItemPresenter {
public:
    using Pair = std::pair<std::shared_ptr<Item>, Engine::Ref<ItemTag>>;

    // std::invalid_argument when the item is registered already.
    void AddItem(const std::shared_ptr<Item>& item, ItemTag* tag);
    // Unregisters the item and hides its copy.
    void RemoveItem(const Item& item);
    // std::logic_error when no item has the id, std::out_of_range when its copy is gone.
    ItemTag* GetItemTagById(int id) const;
    // The copy of the first registered item of that kind, or none.
    ItemTag* GetItemTagByType(ItemType type) const;
    // std::logic_error when the tag is not registered.
    std::shared_ptr<Item> GetItemByTag(const ItemTag* tag) const;
    const std::vector<Pair>& Items() const { return _items; }

private:
    std::vector<Pair> _items;
};

}  // namespace GameCore::Item
