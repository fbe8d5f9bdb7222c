#pragma once
#include <vector>

#include "GameCore/Item/Generator/NecessaryItem.h"

namespace GameCore::Data {

// An older form of the item list (not read).
class GeneratorConfig {
public:
    std::vector<Item::NecessaryItem> necessaryItems;

    void Fields(Engine::FieldVisitor& f) { f("necessaryItems", necessaryItems); }
};

}  // namespace GameCore::Data
