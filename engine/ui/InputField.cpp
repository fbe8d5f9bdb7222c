/*
 * Holds the text and focus of an editable field and keeps the label and placeholder in step with
 * them. Setters and typing go through SetText, which limits, stores, refreshes the display and
 * then notifies. Loading fills the fields directly, so OnEnable applies the limit and refreshes
 * the display itself.
 */
#include "engine/ui/InputField.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/localization/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace Engine {

ENGINE_REGISTER(InputField, "Engine.InputField")
    .Base("Engine.Selectable")
    .Op("ActivateInputField", &InputField::ActivateInputField)
    .Op("DeactivateInputField", &InputField::DeactivateInputField);

void InputField::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("text", text_);
    f("characterLimit", characterLimit_);
    f("readOnly", readOnly_);
    f("textComponent", textComponent_);
    f("placeholder", placeholder_);
    f("onValueChanged", onValueChanged_);
    f("onEndEdit", onEndEdit_);
}

// Counts code points, not bytes, so a cut never splits a multi-byte character: limit 3 turns
// "añob" into "año".
std::string InputField::Limit(const std::string& t) const {
    if (characterLimit_ <= 0) return t;
    std::u32string cps = Utf8::Decode(t);
    if (cps.size() <= static_cast<size_t>(characterLimit_)) return t;
    cps.resize(static_cast<size_t>(characterLimit_));
    return Utf8::Encode(cps);
}

void InputField::set_characterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    SetText(text_, true);
}

void InputField::set_textComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::set_placeholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::SetText(const std::string& t, bool sendCallback) {
    std::string limited = Limit(t);
    // Compared after limiting, so typing "d" onto "abc" at limit 3 changes nothing and sends
    // nothing.
    if (limited == text_) return;
    text_ = std::move(limited);
    UpdateLabel();
    // Sent last, so handlers find the new text already stored and shown.
    if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) label->set_text(text_);
    if (Graphic* p = placeholder_.get()) p->set_enabled(text_.empty());
}

bool InputField::AppendText(const std::string& typed) {
    if (readOnly_ || !isActiveAndEnabled() || !IsInteractable()) return false;
    std::string before = text_;
    SetText(text_ + typed, true);
    // False as well when the limit swallowed the typing or a handler put the old text back.
    return text_ != before;
}

void InputField::ActivateInputField() {
    if (readOnly_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again does not send a
    // second onEndEdit.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

// Sends onEndEdit even when the field was not focused, unlike DeactivateInputField.
void InputField::Submit() {
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& ev) {
    if (ev.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly, so shortening loaded text sends no onValueChanged.
    text_ = Limit(text_);
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling drops the focus without onEndEdit, and a later deselect finds nothing to end.
    focused_ = false;
    Selectable::OnDisable();
}

}  // namespace Engine
