#pragma once
// The first-person view of the held item (reached as GameManager::Instance()->PlayerHand): one
// hidden hand model per item kind that has a hand template, the current one shown under the
// hand point on the layer "Item"; items taken into the inventory are parked there hidden, and
// an item removed goes back into the world where the hand held it.
// What exists now: the declaration; the behaviour comes with the item views.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}
namespace GameCore::Item {
class Item;
class ItemTag;
}  // namespace GameCore::Item

class UIHand : public Engine::Behaviour {
public:
    enum class Layer { GameLayer = 0, InventoryLayer = 1 };

    // The model shown in the hand view; it keeps the last one when the hand empties.
    GameCore::Item::ItemTag* CurrentItem() const { return currentItem_; }
    // The hand view's model of the item's kind; std::out_of_range when the kind has none.
    GameCore::Item::ItemTag* GetHandItem(const GameCore::Item::Item& item) const;

    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Transform> _itemTransform;  // the hand point

private:
    GameCore::Item::ItemTag* currentItem_ = nullptr;
};
