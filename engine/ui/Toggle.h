#pragma once
// An on/off control: a click flips isOn (while interactable); its mark graphic shows while on.
// In a group, turning one on turns the others off, and the last one on stays on unless the
// group allows switching off.
#include "engine/core/EventBinding.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void set_isOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    EventBinding<bool>& onValueChanged() { return onValueChanged_; }
    // The mark shown while on.
    Graphic* graphic() const { return graphic_.get(); }
    void set_graphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* g);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void ShowMark();

    bool isOn_ = true;
    EventBinding<bool> onValueChanged_;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace Engine
