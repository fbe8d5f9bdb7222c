#pragma once
// A logical item of the match: an identity and a kind, passed around by reference.
#include "GameCore/Item/ItemType.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore::Item {

class Item {
    friend struct ::GameCore::GameStatics;

public:
    explicit Item(ItemType type) : id_(_currentId++), type_(type) {}
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    int Id() const { return id_; }
    ItemType Type() const { return type_; }

private:
    // Counts for the whole run, so ids stay unique across matches.
    static inline int _currentId = 0;
    int id_;
    ItemType type_;
};

}  // namespace GameCore::Item
