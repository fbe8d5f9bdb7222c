/*
 * Pointer and selection events set three flags, and each handler then calls ApplyTransition, which
 * works out a single state and fades the target graphic to that state's colour. The state itself
 * is not stored, so it follows the flags and the interactable check whenever it is asked for.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

ENGINE_REGISTER(Selectable, "Engine.Selectable").Base("Engine.Behaviour").Op("Select", &Selectable::Select);

void ColorBlock::Fields(FieldVisitor& f) {
    f("normalColor", normalColor);
    f("highlightedColor", highlightedColor);
    f("pressedColor", pressedColor);
    f("selectedColor", selectedColor);
    f("disabledColor", disabledColor);
    f("colorMultiplier", colorMultiplier);
    f("fadeDuration", fadeDuration);
}

void Selectable::Fields(FieldVisitor& f) {
    f("interactable", interactable_);
    f("transition", transition_);
    f("colors", colors_);
    f("targetGraphic", targetGraphic_);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

// Several flags can be set at once, so the order of the tests is the priority. After a click the
// control is usually both selected and hovered, and it shows as Selected.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* g = targetGraphic_.get();
    if (!g || transition_ != Transition::ColorTint) return;
    Color c = colors_.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    g->CrossFadeColor(c * colors_.colorMultiplier, colors_.fadeDuration, true, true);
}

// Asks the event system only; hasSelection_ is left to OnSelect and OnDeselect. Without a current
// event system nothing happens.
void Selectable::Select() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    ApplyTransition();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData& ev) {
    if (ev.button != PointerEventData::InputButton::Left) return;
    // A control that is not interactable does not take the selection, but the press is still
    // recorded. If it becomes interactable while held, it shows as Pressed.
    if (IsInteractable()) Select();
    pointerDown_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& ev) {
    if (ev.button != PointerEventData::InputButton::Left) return;
    // Not tied to IsInteractable, so a control switched off while held does not stay pressed.
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTransition();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
    // Old flags would otherwise show a stale state on the next enable. The tint is set to white
    // directly, because ApplyTransition would put a state's colour on the graphic.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint) g->set_tint(Color::white);
}

// Canvas groups change without telling their controls: the tint follows each frame.
void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::set_targetGraphic(Graphic* g) { targetGraphic_ = g; }

}  // namespace Engine
