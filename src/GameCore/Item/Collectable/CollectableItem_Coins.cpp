/*
 * Sets the amount of a coin pick-up and switches the child models under _coins to match; without
 * _coins the amount is still set.
 */
#include "GameCore/Item/Collectable/CollectableItem_Coins.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(CollectableItem_Coins, "GameCore.Item.CollectableItem_Coins").Base("GameCore.Item.CollectableItem");

void CollectableItem_Coins::Fields(Engine::FieldVisitor& f) {
    CollectableItem::Fields(f);
    f("_coins", _coins);
}

void CollectableItem_Coins::Set(int amount) {
    type = Res::TypeEnum::COINS;
    count = amount;
    if (!_coins) return;
    _coins->SetActive(true);
    for (Engine::Transform* child : _coins->transform()->Children()) child->gameObject()->SetActive(true);
}

void CollectableItem_Coins::Set(int amount, const Engine::Vector2Int& minMax) {
    type = Res::TypeEnum::COINS;
    count = amount;
    if (!_coins) return;
    _coins->SetActive(true);
    // Both divisions drop the remainder. With minMax (10, 60) the step is 5, so an amount of 23
    // shows the first 4 models and hides the rest; a range under 10 gives step 0.
    int step = (minMax.y - minMax.x) / 10;
    int shown = step == 0 ? 0 : amount / step;
    int i = 0;
    for (Engine::Transform* child : _coins->transform()->Children()) child->gameObject()->SetActive(i++ < shown);
}

}  // namespace GameCore::Item
