#pragma once
// Keeps a coin stack or a heart unselectable inside a closed container, as ItemHide does for items.
#include <vector>

#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}
namespace GameCore {
class BoolCellContainer;
}

namespace GameCore::Item {

class CollectableItemHide : public Engine::Behaviour {
public:
    void Init(BoolCellContainer* observedCell, bool targetValue, Engine::Transform* parent);
    // Puts the managed colliders on "InteractiveObject".
    void Disposable();

    BoolCellContainer* ObservedCell() const;
    void set_ObservedCell(BoolCellContainer* cell);

    void OnDestroy() override;

    bool TargetValue = true;

private:
    void OnCellChanged(bool value);

    Tidepool::Disposable _disposable;
    std::vector<Engine::Ref<Engine::Collider>> _objColliders;
    Engine::Ref<BoolCellContainer> _observedCell;
};

}  // namespace GameCore::Item
