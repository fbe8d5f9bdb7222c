#pragma once
// A bool cell that level design wires between scene objects, shown as the editable Value.
// Value and the cell stay in step both ways: a write through the cell (SetValue) acts at once
// and Value follows; a direct write of Value reaches the cell at this container's next
// per-frame update, and never while the container is disabled.
#include "Tidepool/Cell.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"

namespace GameCore {

class BoolCellContainer : public Engine::Behaviour {
public:
    // The editable mirror; its authored value is the cell's start value.
    bool Value = false;
    // Exists with the component so that others can reach it at once; false until Awake.
    Tidepool::Cell<bool> Cell;

    Tidepool::ICell<bool>& ICell() { return Cell; }
    // Writes the cell; Value follows at once.
    void SetValue(bool value) { Cell.set_value(value); }

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Update() override;

private:
    void OnCellChanged(bool value) { Value = value; }
    Tidepool::Disposable binding_;
};

}  // namespace GameCore
