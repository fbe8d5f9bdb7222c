#pragma once
// The root of every world and hand copy of an item; a tap picks the item up.
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Events/GameEvent.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "GameCore/Item/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace GameCore::Item {

class ItemTag;
using ItemHandler = Action<ItemTag*>;

class ItemTag : public InteractiveObject::InteractiveBehaviour {
public:
    BoolCellContainer* CanClickOnObj() const override { return _canClickOnObj.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { _canClickOnObj.Reset(cell); }
    // The pick-up; the initiator is ignored.
    void Action(Engine::GameObject* initiator) override;

    ::GameCore::Item::ItemType ItemType() const { return _itemType; }
    void set_ItemType(::GameCore::Item::ItemType type) { _itemType = type; }

    // Off: rotation frozen, kinematic, colliders disabled; on: freed, dynamic, colliders enabled.
    void SetActivePhysics(bool active);
    // A new empty object "TargetTransform" at the tag's world pose and local scale; the caller destroys it.
    static Engine::Transform* GetCloneItemTransform(const ItemTag* tag);

    // Raised with the tag when the item goes into the inventory.
    GameEvent<ItemTag*> PickUpItem;

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;

    Engine::Ref<Engine::GameObject> lighting;
    Engine::Ref<BoolCellContainer> _canClickOnObj;
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    std::vector<Engine::Ref<Engine::Collider>> Colliders;
    ::GameCore::Item::ItemType _itemType = ::GameCore::Item::ItemType::Key_Hall;

private:
    void HideLighting();
};

}  // namespace GameCore::Item
