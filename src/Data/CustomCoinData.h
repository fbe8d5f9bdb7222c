#pragma once
#include "Data/CustomCoinPosition.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore::Data {

// The coins of one fixed spot.
class CustomCoinData {
public:
    CustomCoinPosition type = CustomCoinPosition::brokenRoom;

    // The authored amount with the Luck bonus.
    int Amount() const;
    void set_amount(int value) { amount = value; }

    void Fields(Engine::FieldVisitor& f) {
        f("amount", amount);
        f("type", type);
    }

private:
    int amount = 0;
};

}  // namespace GameCore::Data
