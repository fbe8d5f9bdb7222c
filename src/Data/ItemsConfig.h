#pragma once
// The configuration rows of every item kind.
#include <vector>

#include "GameCore/Item/ItemConfig.h"
#include "engine/core/Asset.h"

namespace GameCore::Data {

class ItemsConfig : public Engine::Asset {
public:
    std::vector<Item::ItemConfig> ItemConfigs;

    void Fields(Engine::FieldVisitor& f) override { f("ItemConfigs", ItemConfigs); }
};

}  // namespace GameCore::Data
