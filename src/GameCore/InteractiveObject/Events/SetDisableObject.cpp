/*
 * Binds a bool cell in Start and passes its values through OnValue to the listed objects and
 * components. isFirstRun limits this under OneRun, and OnDestroy releases the binding.
 */
#include "GameCore/InteractiveObject/Events/SetDisableObject.h"

#include "Tidepool/ReactiveUI.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(SetDisableObject, "GameCore.InteractiveObject.SetDisableObject").Base("Engine.Behaviour");

void SetDisableObject::Fields(Engine::FieldVisitor& f) {
    f("_properties", _properties);
    f("_isActive", _isActive);
    f("isFirstRun", isFirstRun);
}

void SetDisableObject::Start() {
    if (!_isActive) {
        Engine::Debug::LogError("SetDisableObject on '" + gameObject()->name() + "': no _isActive");
        return;
    }
    // During this call OnValue still sees the authored isFirstRun; under OneRun, false there skips
    // the start state.
    binding_ = _isActive->Cell.Bind(Tidepool::Callback<bool>(this, &SetDisableObject::OnValue));
    // The start state is applied; the first change after it still acts under OneRun.
    isFirstRun = true;
}

void SetDisableObject::OnDestroy() { binding_.Dispose(); }

void SetDisableObject::OnValue(bool value) {
    if (_properties.OneRun && !isFirstRun) return;
    // With TargetState Disactive, a cell value of true gives active false, and false gives true.
    const bool active = _properties.TargetState == DisableState::Active ? value : !value;
    for (auto& o : _properties.Objects) Tidepool::ReactiveUI::SetActiveSafe(o, active);
    for (auto& c : _properties.Components)
        if (c) c->set_enabled(active);
    isFirstRun = false;
}

}  // namespace GameCore::InteractiveObject
