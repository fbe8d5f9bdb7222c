/*
 * Keeps one process-wide table from item kind to a shared room record, written by Register and
 * read by Get.
 */
#include "GameCore/Quests/ItemLocationsCollector.h"

namespace GameCore {

std::map<Item::ItemType, std::shared_ptr<LocationData>>& ItemLocationsCollector::Dict() {
    static std::map<Item::ItemType, std::shared_ptr<LocationData>> dict;  // kept for the whole process
    return dict;
}

void ItemLocationsCollector::Register(Item::ItemType item, const std::shared_ptr<LocationData>& location) {
    // A null room is ignored, so an earlier entry for the item survives.
    if (!location) return;
    // This writes to the shared record itself, so every holder of that room sees the new Pretext.
    location->Pretext =
        (location->type == LocationType::Kitchen || location->type == LocationType::Balcony) ? "Diary.LiesOn" : "Diary.LiesIn";
    Dict()[item] = location;
}

std::shared_ptr<LocationData> ItemLocationsCollector::Get(Item::ItemType item) {
    auto it = Dict().find(item);
    return it == Dict().end() ? nullptr : it->second;
}

}  // namespace GameCore
