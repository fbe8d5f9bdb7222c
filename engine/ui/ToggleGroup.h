#pragma once
// Toggles that exclude one another.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void set_allowSwitchOff(bool v) { allowSwitchOff_ = v; }

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other member off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every member off, allowed or not.
    void SetAllTogglesOff(bool sendCallback = true);
    // At most one member on, and without switching off exactly one: the first one on stays
    // (or the first member is turned on).
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void Fields(FieldVisitor& f) override;

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
