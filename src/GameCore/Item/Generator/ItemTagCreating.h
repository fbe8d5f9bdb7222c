#pragma once
// A spawn point: the kinds that may appear there, how the copy is turned and the container
// cell it hides behind. Tags itself "ItemTag" when created.
#include "GameCore/Item/Generator/IItemTagCreating.h"
#include "GameCore/Item/Generator/ObservedCondition.h"
#include "GameCore/Item/Generator/RandomRotation.h"
#include "engine/core/Component.h"

namespace GameCore::Item {

class ItemTagCreating : public Engine::Behaviour, public IItemTagCreating {
public:
    Engine::Vector3 TransformCreating() const override;
    Engine::Quaternion RotationCreating() const override;
    const std::vector<ItemType>& AllowedItems() const override { return _allowedItems; }
    bool IsContains(ItemType type) const override;
    void Add(ItemType type);
    bool IsObserved() const override { return _observedCondition.IsObserved(); }
    bool TargetObservedValue() const override { return _observedCondition.TargetValue; }
    BoolCellContainer* ObservedCell() const override { return _observedCondition.ObservedCell.get(); }
    bool IsKinematic() const override { return _randomRotation.IsKinematic; }
    std::shared_ptr<LocationData> Location() const override;
    Engine::GameObject* PointObject() const override { return gameObject(); }
    // Hides the copy behind the observed cell (ItemHide).
    void ApplyCustomHandler(ItemTag* tag) override;

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;

    std::vector<ItemType> _allowedItems;
    RandomRotation _randomRotation;
    ObservedCondition _observedCondition;
};

}  // namespace GameCore::Item
