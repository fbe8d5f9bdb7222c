/*
 * Connects a bool cell to the OnReached hook: Start binds, OnValue filters and OnDestroy releases
 * the binding. Without a cell the component logs an error and stays idle.
 */
#include "GameCore/InteractiveObject/Events/ExpGrantOnCell.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"

namespace GameCore::InteractiveObject {

void ExpGrantOnCell::Fields(Engine::FieldVisitor& f) {
    f("isActive", isActive);
    f("value", value);
}

void ExpGrantOnCell::Start() {
    if (!isActive) {
        Engine::Debug::LogError(typeName_ + " on '" + gameObject()->name() + "': no isActive");
        return;
    }
    binding_ = isActive->Cell.Bind(Tidepool::Callback<bool>(this, &ExpGrantOnCell::OnValue));
}

void ExpGrantOnCell::OnDestroy() { binding_.Dispose(); }

void ExpGrantOnCell::OnValue(bool v) {
    // Repeats are not filtered here; a subclass that grants once must keep its own flag.
    if (v == value) OnReached();
}

}  // namespace GameCore::InteractiveObject
