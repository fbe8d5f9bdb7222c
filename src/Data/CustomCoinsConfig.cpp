/*
 * Passes the authored amount of each fixed spot through CoinHelper at every call, with nothing
 * cached.
 */
#include "Data/CustomCoinsConfig.h"

#include <string>

#include "Data/CoinHelper.h"
#include "engine/core/Debug.h"

namespace GameCore::Data {

int CustomCoinData::Amount() const { return CoinHelper::GetCoinWithSkill(amount); }

int CustomCoinsConfig::AllCoins() const {
    int sum = 0;
    // With a bonus of 0.5, two spots of 5 give 7 + 7 = 14, not 15.
    for (const auto& d : customCoinDatas) sum += d.Amount();
    return sum;
}

int CustomCoinsConfig::GetCountData(CustomCoinPosition position) const {
    for (const auto& d : customCoinDatas)
        if (d.type == position) return d.Amount();
    Engine::Debug::LogError("Не найдены данные в конфиге по значению " + std::string(CustomCoinPositionName(position)));
    return 0;
}

}  // namespace GameCore::Data
