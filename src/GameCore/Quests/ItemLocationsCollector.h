#pragma once
// Where each item kind was last seen, for the diary.
#include <map>
#include <memory>

#include "GameCore/Item/ItemType.h"
#include "GameCore/Quests/LocationData.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

class ItemLocationsCollector {
    friend struct ::GameCore::GameStatics;
public:
    ItemLocationsCollector() = delete;

    // Sets the room's Pretext ("Diary.LiesOn" for the kitchen and the balcony, else
    // "Diary.LiesIn") and records it for the kind, replacing an earlier room.
    static void Register(Item::ItemType item, const std::shared_ptr<LocationData>& location);
    // The room, or none.
    static std::shared_ptr<LocationData> Get(Item::ItemType item);

private:
    static std::map<Item::ItemType, std::shared_ptr<LocationData>>& Dict();
};

}  // namespace GameCore
