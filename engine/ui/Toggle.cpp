/*
 * Clicks and both setters end in Set, which stores the value, lets the group settle who stays on,
 * refreshes the mark and then tells listeners. Group membership follows the enabled state:
 * OnEnable registers and OnDisable withdraws, while group_ is kept for the next enabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

ENGINE_REGISTER(Toggle, "Engine.Toggle").Base("Engine.Selectable");

void Toggle::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("isOn", isOn_);
    f("onValueChanged", onValueChanged_);
    f("graphic", graphic_);
    f("group", group_);
}

void Toggle::set_graphic(Graphic* g) {
    graphic_ = g;
    ShowMark();
}

void Toggle::set_group(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // A disabled toggle just remembers its group, and OnEnable registers it later. One that joins
    // while on turns the other members off.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    ShowMark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::ShowMark() {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Stored before the group is asked, so when switching off AnyTogglesOn sees the other members'
    // state. If none is on and switching off is barred, the value returns to true and listeners
    // receive true.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on in a group that cannot be switched off stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    ShowMark();
    if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& ev) {
    if (ev.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

}  // namespace Engine
