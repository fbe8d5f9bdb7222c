#pragma once
// What the item and collectable hides share: the container's cell they follow and the value
// at which their colliders are selectable.
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {
class BoolCellContainer;
}

namespace GameCore::Item {

class ObservedCellHide : public Engine::Behaviour {
public:
    // std::out_of_range when none is set (reading) or none is given (writing).
    BoolCellContainer* ObservedCell() const;
    void set_ObservedCell(BoolCellContainer* cell);

    void OnDestroy() override;

    bool TargetValue = true;

protected:
    // typeName names the kind in its errors.
    explicit ObservedCellHide(const char* typeName) : typeName_(typeName) {}
    // Takes the value and the cell and follows the cell from now on, its current value first.
    void Observe(BoolCellContainer* observedCell, bool targetValue);
    void StopObserving();
    virtual void OnCellChanged(bool value) = 0;

private:
    const char* typeName_;
    Tidepool::Disposable _disposable;
    Engine::Ref<BoolCellContainer> _observedCell;
};

}  // namespace GameCore::Item
