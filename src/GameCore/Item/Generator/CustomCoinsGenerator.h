#pragma once
// A fixed coin spot: a stack of the size the difficulty sets for its position.
#include "Data/CustomCoinPosition.h"
#include "engine/core/Component.h"

namespace GameCore::Item {

class CustomCoinsGenerator : public Engine::Behaviour {
public:
    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;

    Data::CustomCoinPosition CoinPosition = Data::CustomCoinPosition::brokenRoom;
    bool isKinematic = false;
    bool isSetCurrentParent = false;
};

}  // namespace GameCore::Item
