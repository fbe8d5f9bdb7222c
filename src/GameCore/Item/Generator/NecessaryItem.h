#pragma once
// One row of the items a difficulty places in the house.
#include <string>

#include "GameCore/Item/ItemType.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore::Item {

class NecessaryItem {
public:
    std::string _devName;  // a designer's label
    ItemType _itemType = ItemType::Key_Hall;
    int _count = 1;
    // Placed like any other item; only kept out of the lists the player is shown.
    bool isEasterEgg = false;

    ItemType GetItemType() const { return _itemType; }
    int Amount() const { return _count; }
    bool IsEasterEgg() const { return isEasterEgg; }

    void Fields(Engine::FieldVisitor& f) {
        f("_devName", _devName);
        f("_itemType", _itemType);
        f("_count", _count);
        f("isEasterEgg", isEasterEgg);
    }
};

}  // namespace GameCore::Item
