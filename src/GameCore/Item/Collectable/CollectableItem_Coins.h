#pragma once
// A stack of coins; its children under _coins are the coin models shown.
#include "GameCore/Item/Collectable/CollectableItem.h"
#include "engine/math/Math.h"

namespace GameCore::Item {

class CollectableItem_Coins : public CollectableItem {
public:
    // A COINS pick-up of count with every coin model shown.
    void Set(int count);
    // A COINS pick-up of count showing the first count ÷ ((max − min) ÷ 10) models (none when
    // that divisor is 0).
    void Set(int count, const Engine::Vector2Int& minMax);

    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::GameObject> _coins;
};

}  // namespace GameCore::Item
