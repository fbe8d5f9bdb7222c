#pragma once
#include <vector>

#include "Data/QuestConfig.h"
#include "engine/core/Asset.h"

namespace GameCore::Data {

// The quests of one difficulty.
class QuestsConfig : public Engine::Asset {
public:
    std::vector<QuestConfig> questList;

    void Fields(Engine::FieldVisitor& f) override { f("questList", questList); }
};

}  // namespace GameCore::Data
