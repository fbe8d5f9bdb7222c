/*
 * Reduces the spawn rows to a list of distinct item kinds; both public lists share Kinds and
 * differ in its flag.
 */
#include "Data/EssentialItemsDifficultyLevel.h"

#include <algorithm>

namespace GameCore::Data {

std::vector<Item::ItemType> EssentialItemsDifficultyLevel::Kinds(bool withEasterEggs) const {
    std::vector<Item::ItemType> out;
    for (const auto& row : ItemsToSpawn) {
        if (row.Amount() <= 0 || (!withEasterEggs && row.IsEasterEgg())) continue;
        // A kind whose first row was skipped above can still enter through a later row.
        if (std::find(out.begin(), out.end(), row.GetItemType()) == out.end()) out.push_back(row.GetItemType());
    }
    return out;
}

std::vector<Item::ItemType> EssentialItemsDifficultyLevel::ItemTypes() const { return Kinds(true); }
std::vector<Item::ItemType> EssentialItemsDifficultyLevel::VisibleItemTypes() const { return Kinds(false); }

}  // namespace GameCore::Data
