/*
 * Adds the Luck bonus to the scattered and the fixed coins, each part truncated before summing.
 */
#include "Data/ItemGeneratorConfig.h"

#include "Data/CoinHelper.h"

namespace GameCore::Data {

int ItemGeneratorConfig::CoinsAtlevel() const { return CoinHelper::GetCoinWithSkill(coinsAtlevel); }
int ItemGeneratorConfig::AllCointAtLevel() const { return CoinsAtlevel() + customCoinsConfig.AllCoins(); }

}  // namespace GameCore::Data
