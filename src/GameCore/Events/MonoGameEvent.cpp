/*
 * Binds to a scene cell in Start and passes matching values on to GameEventManager; with no cell
 * set, nothing is bound and no event is raised.
 */
#include "GameCore/Events/MonoGameEvent.h"

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(MonoGameEvent, "GameCore.MonoGameEvent").Base("Engine.Behaviour");

void MonoGameEvent::Fields(Engine::FieldVisitor& f) {
    f("_type", _type);
    f("_eventKey", _eventKey);
    f("_cell", _cell);
    f("_targetValue", _targetValue);
}

void MonoGameEvent::Start() {
    // The binding lives as long as the cell.
    if (BoolCellContainer* cell = _cell.get())
        binding_ = cell->Cell.Bind(Tidepool::Callback<bool>(this, &MonoGameEvent::OnCell));
}

void MonoGameEvent::OnCell(bool value) {
    // Nothing remembers an earlier match, so a cell that leaves the target value and reports it
    // again raises the events again.
    if (value != _targetValue) return;
    if (_type != GameEventManager::GameEventType::None) GameEventManager::InvokeEvent(_type);
    if (!_eventKey.empty()) GameEventManager::OnCellChanged.Invoke(_eventKey);
}

}  // namespace GameCore
