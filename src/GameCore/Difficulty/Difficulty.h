#pragma once
// Bot, quest and match tuning of a difficulty (a value record, copied whole; the quest table is
// shared).
#include <memory>

#include "Data/QuestsConfig.h"
#include "GameCore/Difficulty/BotDifficultyConfig.h"
#include "GameCore/Difficulty/InGameConfigs.h"

namespace GameCore {

class Difficulty {
public:
    BotDifficultyConfig botConfig;
    std::shared_ptr<Data::QuestsConfig> questsConfig;  // "config/quests/....json"
    InGameConfigs gameConfig;

    void Fields(Engine::FieldVisitor& f) {
        f("botConfig", botConfig);
        f("questsConfig", questsConfig);
        f("gameConfig", gameConfig);
    }
};

}  // namespace GameCore
