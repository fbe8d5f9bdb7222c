/*
 * Switches a group of components and objects on or off together, following one bool cell. Start
 * binds OnValue, which therefore also applies the cell's initial value, and OnDestroy ends the
 * binding.
 */
#include "GameCore/InteractiveObject/ObjectActivator.h"

#include "Tidepool/ReactiveUI.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(ObjectActivator, "GameCore.InteractiveObject.ObjectActivator").Base("Engine.Behaviour");

void ObjectActivator::Fields(Engine::FieldVisitor& f) {
    f("_cell", _cell);
    f("_targetValue", _targetValue);
    f("_components", _components);
    f("_objects", _objects);
}

void ObjectActivator::Start() {
    if (!_cell) {
        Engine::Debug::LogError("ObjectActivator on '" + gameObject()->name() + "': no _cell");
        return;
    }
    binding_ = _cell->Cell.Bind(Tidepool::Callback<bool>(this, &ObjectActivator::OnValue));
}

void ObjectActivator::OnDestroy() { binding_.Dispose(); }

void ObjectActivator::OnValue(bool value) {
    // With _targetValue false the rule is inverted: a cell value of false gives true here and
    // switches the group on.
    const bool on = value == _targetValue;
    for (auto& c : _components)
        if (c) c->set_enabled(on);
    for (auto& o : _objects) Tidepool::ReactiveUI::SetActiveSafe(o, on);
}

}  // namespace GameCore::InteractiveObject
