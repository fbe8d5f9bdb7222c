#pragma once
// The first-person view of the held item (reached as GameManager::Instance()->PlayerHand): one
// hidden hand model per item kind that has a hand template, the current one shown under the
// hand point on the layer "Item"; items taken into the inventory are parked there hidden, and
// an item removed goes back into the world where the hand held it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}
namespace GameCore::Item {
class IHand;
class Item;
class ItemTag;
}  // namespace GameCore::Item

class UIHand : public Engine::Behaviour {
public:
    enum class Layer { GameLayer = 0, InventoryLayer = 1 };

    // The model shown in the hand view; it keeps the last one when the hand empties.
    GameCore::Item::ItemTag* CurrentItem() const { return currentItem_.get(); }
    // The hand view's model of the item's kind; std::out_of_range when the kind has none.
    GameCore::Item::ItemTag* GetHandItem(const GameCore::Item::Item& item) const;
    // Puts every mesh renderer under the object, inactive ones included, on the layer
    // ("InteractiveObject" for GameLayer and any other value, "Item" for InventoryLayer).
    static void SetLayer(Engine::GameObject* go, Layer layer);

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Transform> _itemTransform;  // the hand point

private:
    void HandOnItemAdd(std::shared_ptr<GameCore::Item::Item> item);
    void HandOnOnItemUpdate(std::shared_ptr<GameCore::Item::Item> previous, std::shared_ptr<GameCore::Item::Item> next);
    void HandOnItemRemove(std::shared_ptr<GameCore::Item::Item> item);
    void PlaceInHand(GameCore::Item::ItemTag* tag, const GameCore::Item::Item& item);
    GameCore::Item::ItemTag* HandModelOf(const GameCore::Item::Item& item) const;

    std::shared_ptr<GameCore::Item::Item> _item;
    GameCore::Item::IHand* _hand = nullptr;
    Engine::Ref<GameCore::Item::ItemTag> currentItem_;
    std::vector<Engine::Ref<GameCore::Item::ItemTag>> _handItems;
};
