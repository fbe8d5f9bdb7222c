#pragma once
#include <vector>

#include "GameCore/Shop/ShopLotData.h"
#include "engine/core/Asset.h"

namespace GameCore::Data {

// The shop's table: lots, the coin rate and the daily free-coin ladder.
class ShopConfig : public Engine::Asset {
public:
    float coinsRate = 0;  // coins per unit of premium currency
    // Free coins by the number of free-coin rewards already taken today; the last repeats.
    std::vector<int> coinsRewardList;
    std::vector<ShopLotData> lotList;

    void Fields(Engine::FieldVisitor& f) override {
        f("coinsRate", coinsRate);
        f("coinsRewardList", coinsRewardList);
        f("lotList", lotList);
    }
};

}  // namespace GameCore::Data
