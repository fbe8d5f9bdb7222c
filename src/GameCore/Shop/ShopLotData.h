/*
 * Describes one lot as a price record plus what the buyer receives, and lists its members by name
 * to a visitor. The nested price record is handed over whole and lists its own members through its
 * own Fields. A member the visitor leaves alone keeps the initial value given here, so an empty
 * record is a Coins lot with index 0 and amount 0.
 */
#pragma once
// One configured shop lot.
#include "GameCore/Buffs/BuffId.h"
#include "GameCore/Shop/DailyChestData.h"
#include "GameCore/Shop/PurchaseItemData.h"

namespace GameCore {

class ShopLotData {
public:
    // This is the kind of goods, separate from the currency in purchaseData: a Chest lot can be
    // priced in Coins, and the two enums number Coins and Premium alike but SpecialOffer
    // differently (5 here, 3 there).
    enum class TypeEnum { Coins = 0, Premium = 1, Chest = 2, Buff = 3, DailyChest = 4, SpecialOffer = 5, OneGameItem = 6 };

    PurchaseItemData purchaseData;
    TypeEnum type = TypeEnum::Coins;
    int index = 0;
    int amount = 0;
    bool isLargeLot = false;
    DailyChestData::TypeEnum dailyType = DailyChestData::TypeEnum::CommonChest;
    bool isForever = true;  // a permanent buff; false for a one-match item
    BuffId buffId = BuffId::SimpleChest;

    // The strings are the keys under which a visitor sees the members. Renaming a member is
    // harmless while its string stays, but changing a string breaks the match with data that uses
    // the old key.
    void Fields(Engine::FieldVisitor& f) {
        f("purchaseData", purchaseData);
        f("type", type);
        f("index", index);
        f("amount", amount);
        f("isLargeLot", isLargeLot);
        f("dailyType", dailyType);
        f("isForever", isForever);
        f("buffId", buffId);
    }
};

}  // namespace GameCore
