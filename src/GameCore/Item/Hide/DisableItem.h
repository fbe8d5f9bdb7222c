#pragma once
// Keeps a generated item switched off until its cell equals the target value; ends for good
// when the item first enters the hand.
#include <memory>

#include "GameCore/Item/Item.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"

namespace GameCore {
class BoolCellContainer;
}

namespace GameCore::Item {

class ItemTag;

class DisableItem : public Engine::Behaviour {
public:
    void Init(BoolCellContainer* observedCell, bool targetValue, ItemTag* itemTag);
    void OnDestroy() override;

    bool targetValue = true;

private:
    void OnCellChanged(bool value);
    void OnHandChanged(std::shared_ptr<Item> previous, std::shared_ptr<Item> next);
    void StopListening();

    Tidepool::Disposable _disposable;
    std::shared_ptr<Item> item;
    bool listening_ = false;
};

}  // namespace GameCore::Item
