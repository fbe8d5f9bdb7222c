#pragma once
// The price part of a shop lot.
#include <string>

#include "GameCore/Shop/CurrencyType.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

struct PurchaseItemData {
    std::string Id;
    std::string ProductId;  // store product id, or the matching key of a store result
    CurrencyType Currency = CurrencyType::Coins;
    float Amount = 0;         // the price
    float ProductAmount = 0;  // what the lot gives
    std::string SpecialId;

    void Fields(Engine::FieldVisitor& f) {
        f("Id", Id);
        f("ProductId", ProductId);
        f("Currency", Currency);
        f("Amount", Amount);
        f("ProductAmount", ProductAmount);
        f("SpecialId", SpecialId);
    }
};

}  // namespace GameCore
