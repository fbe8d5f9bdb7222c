/*
 * Passes a click on to onClick only for the left button, and only while the button is active,
 * enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

ENGINE_REGISTER(Button, "Engine.Button").Base("Engine.Selectable");

void Button::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("onClick", onClick_);
}

void Button::OnPointerClick(PointerEventData& ev) {
    if (ev.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace Engine
