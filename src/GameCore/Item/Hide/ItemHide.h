#pragma once
// Keeps a generated item unselectable inside a closed container: its colliders are on
// "InteractiveObject" while the container's cell equals TargetValue, else on "Ignore Raycast".
// Ends for good when the item first enters the hand.
#include <memory>

#include "GameCore/Item/Hide/ObservedCellHide.h"
#include "GameCore/Item/Item.h"
#include "engine/core/Ref.h"

namespace GameCore::Item {

class ItemTag;

class ItemHide : public ObservedCellHide {
public:
    ItemHide() : ObservedCellHide("ItemHide") {}

    void Init(BoolCellContainer* observedCell, bool targetValue, Engine::Transform* parent);
    // Colliders back on "InteractiveObject", the binding ended, the component destroyed.
    void Dispose();

    void OnDestroy() override;

private:
    void OnCellChanged(bool value) override;
    void OnHandChanged(std::shared_ptr<Item> previous, std::shared_ptr<Item> next);
    void StopListening();

    Engine::Ref<ItemTag> _itemTag;
    std::shared_ptr<Item> _item;
    bool listening_ = false;
};

}  // namespace GameCore::Item
