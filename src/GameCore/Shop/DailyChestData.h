/*
 * Plain reward settings for one chest kind: three number pairs and two base amounts that start at
 * zero, with the kind itself named by the nested enum that ShopLotData also uses.
 */
#pragma once
// A configured daily chest.
#include "engine/formats/FieldVisitor.h"
#include "engine/math/Vector2Int.h"

namespace GameCore {

class DailyChestData {
public:
    // ShopLotData stores a value of this enum to say which daily chest a lot means, so a new chest
    // kind is added here and not in the lot.
    enum class TypeEnum { CommonChest = 0 };

    TypeEnum type = TypeEnum::CommonChest;
    // The pairs and base amounts start at zero, so a chest nobody has filled in carries no reward
    // numbers.
    Engine::Vector2Int coinsRange{0, 0};
    Engine::Vector2Int moneyRange{0, 0};
    Engine::Vector2Int heartsRange{0, 0};
    int baseMoney = 0;
    int baseHearts = 0;
};

}  // namespace GameCore
