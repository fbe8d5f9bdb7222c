/*
 * Works out the escape reward with the Luck bonus at each call.
 */
#include "Data/NonChangeData.h"

#include "Data/CoinHelper.h"

namespace GameCore::Data {

int NonChangeData::GetRewardEscapeWithBonus() const { return CoinHelper::GetCoinWithSkill(EscapeReward); }

}  // namespace GameCore::Data
