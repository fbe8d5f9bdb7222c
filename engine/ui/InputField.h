#pragma once
// An editable line of text shown in its label, with a placeholder while empty. Typing comes
// from outside: AppendText adds characters (up to characterLimit code points, 0 for none) and
// Submit ends the edit. A click focuses the field; losing the selection ends the edit.
#include <string>

#include "engine/core/EventBinding.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& text() const { return text_; }
    void set_text(const std::string& t) { SetText(t, true); }
    void SetTextWithoutNotify(const std::string& t) { SetText(t, false); }
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int n);
    bool readOnly() const { return readOnly_; }
    void set_readOnly(bool v) { readOnly_ = v; }
    Text* textComponent() const { return textComponent_.get(); }
    void set_textComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void set_placeholder(Graphic* g);
    EventBinding<std::string>& onValueChanged() { return onValueChanged_; }
    EventBinding<std::string>& onEndEdit() { return onEndEdit_; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (onEndEdit) when it was focused.
    void DeactivateInputField();

    // Adds typed text; false (nothing changes) when not interactable or read-only.
    bool AppendText(const std::string& typed);
    // Ends the edit: onEndEdit with the text, and the field loses focus.
    void Submit();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

private:
    void SetText(const std::string& t, bool sendCallback);
    std::string Limit(const std::string& t) const;
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    EventBinding<std::string> onValueChanged_;
    EventBinding<std::string> onEndEdit_;
    bool focused_ = false;
};

}  // namespace Engine
