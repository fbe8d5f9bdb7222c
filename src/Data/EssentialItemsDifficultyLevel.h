#pragma once
#include <vector>

#include "GameCore/Item/Generator/NecessaryItem.h"
#include "engine/core/Asset.h"

namespace GameCore::Data {

// The items a difficulty places in the house.
class EssentialItemsDifficultyLevel : public Engine::Asset {
public:
    std::vector<Item::NecessaryItem> ItemsToSpawn;

    // The kinds with an amount above 0, each once, in the order of their first row.
    std::vector<Item::ItemType> ItemTypes() const;
    // The same without the rows marked as easter eggs.
    std::vector<Item::ItemType> VisibleItemTypes() const;

    void Fields(Engine::FieldVisitor& f) override { f("ItemsToSpawn", ItemsToSpawn); }

private:
    std::vector<Item::ItemType> Kinds(bool withEasterEggs) const;
};

}  // namespace GameCore::Data
