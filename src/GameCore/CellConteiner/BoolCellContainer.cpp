/*
 * Pushes the editable Value into the cell at Awake and at each update, while a binding carries the
 * cell's changes back.
 */
#include "GameCore/CellConteiner/BoolCellContainer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

ENGINE_REGISTER(BoolCellContainer, "GameCore.BoolCellContainer").Base("Engine.Behaviour");

void BoolCellContainer::Fields(Engine::FieldVisitor& f) { f("Value", Value); }

void BoolCellContainer::Awake() {
    // Set before the bind, whose first call would otherwise overwrite the authored Value with
    // false.
    Cell.set_value(Value);
    binding_ = Cell.Bind(Tidepool::Callback<bool>(this, &BoolCellContainer::OnCellChanged));
}

void BoolCellContainer::Update() { Cell.set_value(Value); }

}  // namespace GameCore
