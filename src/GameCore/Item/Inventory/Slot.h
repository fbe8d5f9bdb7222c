#pragma once
#include <memory>

#include "GameCore/Item/Item.h"

namespace GameCore::Item {

// One inventory slot: an item or none.
class Slot {
public:
    Slot() = default;
    explicit Slot(std::shared_ptr<::GameCore::Item::Item> item) : Item(std::move(item)) {}

    bool IsEmpty() const { return Item == nullptr; }
    bool IsBusy() const { return Item != nullptr; }

    std::shared_ptr<::GameCore::Item::Item> Item;
};

}  // namespace GameCore::Item
