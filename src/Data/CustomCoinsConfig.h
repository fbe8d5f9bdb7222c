#pragma once
#include <vector>

#include "Data/CustomCoinData.h"

namespace GameCore::Data {

// The coins of the fixed spots of a difficulty.
class CustomCoinsConfig {
public:
    std::vector<CustomCoinData> customCoinDatas;

    // Every spot's amount with the Luck bonus, each truncated on its own.
    int AllCoins() const;
    // The first spot of that position with the bonus; with none an error goes to the platform's
    // error log and the answer is 0.
    int GetCountData(CustomCoinPosition position) const;

    void Fields(Engine::FieldVisitor& f) { f("customCoinDatas", customCoinDatas); }
};

}  // namespace GameCore::Data
