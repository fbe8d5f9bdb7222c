/*
 * Resolves an item to its configuration row or world copy through the scene's StartUp, throwing
 * when a link is missing.
 */
#pragma once
// Lookups the held-item controllers share.
#include <memory>
#include <stdexcept>

#include "GameCore/Item/ConfigItemsCollection.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/StartUp.h"

namespace GameCore::ItemSystemControllers {

inline Item::StartUp& ItemRoot() {
    Item::StartUp* root = Item::StartUp::Instance();
    if (!root) throw std::out_of_range("no item root in the scene");
    return *root;
}

// The row is chosen by kind, so two Ball items share one row.
inline const Item::ItemConfig& RowOf(const Item::Item& item) {
    Item::StartUp& root = ItemRoot();
    if (!root.ConfigItemsCollection()) throw std::out_of_range("no item configuration");
    return root.ConfigItemsCollection()->GetItem(item.Type());
}

// Goes by id, so two items of one kind keep separate copies. The result is never null: a lost copy
// throws.
inline Item::ItemTag* WorldCopyOf(const Item::Item& item) {
    return ItemRoot().ItemPresenter()->GetItemTagById(item.Id());
}

}  // namespace GameCore::ItemSystemControllers
