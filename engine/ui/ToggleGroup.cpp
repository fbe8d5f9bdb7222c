/*
 * Keeps the registered toggles and makes turning one on turn the rest off, writing their state
 * directly instead of through Toggle::Set. Registration ignores duplicates, and removal also
 * sweeps out references that have gone null.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/ui/Toggle.h"

namespace Engine {

ENGINE_REGISTER(ToggleGroup, "Engine.ToggleGroup").Base("Engine.Behaviour");

void ToggleGroup::Fields(FieldVisitor& f) { f("allowSwitchOff", allowSwitchOff_); }

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Walks a copy, since a listener invoked below may register or unregister toggles and so
    // invalidate iterators into toggles_.
    auto members = toggles_;
    for (auto& r : members) {
        Toggle* other = r.get();
        if (!other || other == t || !other->isOn()) continue;
        // Straight to the state: going through the group again would turn t back off.
        other->isOn_ = false;
        other->ShowMark();
        if (sendCallback) other->onValueChanged().Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& r : toggles_)
        if (r && r->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Toggle::Set turns the last member back on while switching off is barred, so it is allowed
    // during the loop and the old setting restored afterwards.
    bool old = allowSwitchOff_;
    allowSwitchOff_ = true;
    auto members = toggles_;
    for (auto& r : members)
        if (Toggle* t = r.get()) sendCallback ? t->set_isOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty())
        if (Toggle* first = toggles_.front().get()) first->set_isOn(true);
    // The list keeps registration order: with A off and B and C on, B stays and C is turned off.
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace Engine
