#pragma once
// Keeps a generated item unselectable inside a closed container: its colliders are on
// "InteractiveObject" while the container's cell equals TargetValue, else on "Ignore Raycast".
// Ends for good when the item first enters the hand.
#include <memory>

#include "GameCore/Item/Item.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {
class BoolCellContainer;
}

namespace GameCore::Item {

class ItemTag;

class ItemHide : public Engine::Behaviour {
public:
    void Init(BoolCellContainer* observedCell, bool targetValue, Engine::Transform* parent);
    // Colliders back on "InteractiveObject", the binding ended, the component destroyed.
    void Dispose();

    // std::out_of_range when none is set (reading) or none is given (writing).
    BoolCellContainer* ObservedCell() const;
    void set_ObservedCell(BoolCellContainer* cell);

    void OnDestroy() override;

    bool TargetValue = true;

private:
    void OnCellChanged(bool value);
    void OnHandChanged(std::shared_ptr<Item> previous, std::shared_ptr<Item> next);
    void StopListening();

    Engine::Ref<ItemTag> _itemTag;
    std::shared_ptr<Item> _item;
    Tidepool::Disposable _disposable;
    Engine::Ref<BoolCellContainer> _observedCell;
    bool listening_ = false;
};

}  // namespace GameCore::Item
