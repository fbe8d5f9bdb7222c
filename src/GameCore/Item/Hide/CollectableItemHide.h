#pragma once
// Keeps a coin stack or a heart unselectable inside a closed container, as ItemHide does for items.
#include <vector>

#include "GameCore/Item/Hide/ObservedCellHide.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace GameCore::Item {

class CollectableItemHide : public ObservedCellHide {
public:
    CollectableItemHide() : ObservedCellHide("CollectableItemHide") {}

    void Init(BoolCellContainer* observedCell, bool targetValue, Engine::Transform* parent);
    // Puts the managed colliders on "InteractiveObject".
    void Disposable();

private:
    void OnCellChanged(bool value) override;

    std::vector<Engine::Ref<Engine::Collider>> _objColliders;
};

}  // namespace GameCore::Item
