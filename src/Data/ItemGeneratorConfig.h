#pragma once
// The item and coin generation of a difficulty (a value record, copied with its owner).
#include <memory>

#include "Data/CustomCoinsConfig.h"
#include "Data/EssentialItemsDifficultyLevel.h"

namespace GameCore::Data {

class ItemGeneratorConfig {
public:
    std::shared_ptr<EssentialItemsDifficultyLevel> ItemConfig;
    int coinsAtlevel = 0;  // the coins scattered in a match, before the bonus
    float OccupiedBoxes = 0;
    int HeartsSpawnChance = 0;
    CustomCoinsConfig customCoinsConfig;

    // coinsAtlevel with the Luck bonus.
    int CoinsAtlevel() const;
    // CoinsAtlevel plus every fixed spot's coins.
    int AllCointAtLevel() const;

    void Fields(Engine::FieldVisitor& f) {
        f("ItemConfig", ItemConfig);
        f("coinsAtlevel", coinsAtlevel);
        f("OccupiedBoxes", OccupiedBoxes);
        f("HeartsSpawnChance", HeartsSpawnChance);
        f("customCoinsConfig", customCoinsConfig);
    }
};

}  // namespace GameCore::Data
