/*
 * Holds the link to one container cell and passes its values to the derived class through
 * OnCellChanged.
 */
#include "GameCore/Item/Hide/ObservedCellHide.h"

#include <stdexcept>
#include <string>

#include "GameCore/CellConteiner/BoolCellContainer.h"

namespace GameCore::Item {

BoolCellContainer* ObservedCellHide::ObservedCell() const {
    if (!_observedCell) throw std::out_of_range(std::string(typeName_) + ": no observed cell");
    return _observedCell.get();
}

// Only stores the cell; the binding stays on the former one until Observe runs.
void ObservedCellHide::set_ObservedCell(BoolCellContainer* cell) {
    if (!cell) throw std::out_of_range(std::string(typeName_) + ": no observed cell");
    _observedCell.Reset(cell);
}

void ObservedCellHide::Observe(BoolCellContainer* observedCell, bool targetValue) {
    // Set before Bind, which delivers the current value at once to a handler that compares against
    // it.
    TargetValue = targetValue;
    set_ObservedCell(observedCell);
    _disposable.Dispose();
    // OnCellChanged is virtual, so this pointer to the base method reaches the derived override.
    _disposable = ObservedCell()->Cell.Bind(Tidepool::Callback<bool>(this, &ObservedCellHide::OnCellChanged));
}

void ObservedCellHide::StopObserving() { _disposable.Dispose(); }

void ObservedCellHide::OnDestroy() { StopObserving(); }

}  // namespace GameCore::Item
