/*
 * Keeps the pairs of item and world copy and answers lookups by scanning them from the oldest on.
 * An entry shares ownership of its item but only refers to the copy, so it can outlast the copy.
 */
#include "GameCore/Item/ItemPresenter.h"

#include <stdexcept>

#include "GameCore/Item/ItemTag.h"

namespace GameCore::Item {

void ItemPresenter::AddItem(const std::shared_ptr<Item>& item, ItemTag* tag) {
    if (!item) throw std::invalid_argument("ItemPresenter: no item");
    for (const auto& p : _items)
        if (p.first == item) throw std::invalid_argument("ItemPresenter: item registered twice");
    _items.emplace_back(item, Engine::Ref<ItemTag>(tag));
}

void ItemPresenter::RemoveItem(const Item& item) {
    // Looked up before the erase, because the lookup needs the entry. If it throws, the list is
    // unchanged.
    ItemTag* tag = GetItemTagById(item.Id());
    for (auto it = _items.begin(); it != _items.end(); ++it)
        if (it->first->Id() == item.Id()) {
            // The list may hold the item's last owner, so item is not read after this.
            _items.erase(it);
            break;
        }
    tag->gameObject()->SetActive(false);
}

ItemTag* ItemPresenter::GetItemTagById(int id) const {
    for (const auto& p : _items)
        if (p.first->Id() == id) {
            if (!p.second) throw std::out_of_range("ItemPresenter: the item's copy no longer exists");
            return p.second.get();
        }
    throw std::logic_error("ItemPresenter: no item with that id");
}

ItemTag* ItemPresenter::GetItemTagByType(ItemType type) const {
    for (const auto& p : _items)
        if (p.first->Type() == type) return p.second.get();
    return nullptr;
}

std::shared_ptr<Item> ItemPresenter::GetItemByTag(const ItemTag* tag) const {
    // Without the test of tag, a null tag would match an entry whose copy is gone.
    for (const auto& p : _items)
        if (tag && p.second.get() == tag) return p.first;
    throw std::logic_error("ItemPresenter: the tag is not registered");
}

}  // namespace GameCore::Item
