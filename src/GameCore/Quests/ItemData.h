#pragma once
#include <memory>

#include "GameCore/Item/ItemType.h"
#include "GameCore/Quests/ItemLocationsCollector.h"

namespace GameCore {

// An item kind of the quest-relationship configuration.
class ItemData {
public:
    Item::ItemType ItemType = Item::ItemType::Key_Hall;
    std::shared_ptr<LocationData> Location() const { return ItemLocationsCollector::Get(ItemType); }

    void Fields(Engine::FieldVisitor& f) { f("ItemType", ItemType); }
};

}  // namespace GameCore
