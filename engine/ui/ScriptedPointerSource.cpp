/*
 * Keeps a state per finger and one for the mouse, changed by the scripted calls and read out by
 * Sample. held lasts until the pointer is lifted, while pressed and released are marks that are
 * cleared once reported. A press and a lift between two samples therefore both show in the same
 * entry.
 */
#include "engine/ui/ScriptedPointerSource.h"

namespace Engine {

void ScriptedPointerSource::Press(int fingerId, const Vector2& position) {
    auto it = touches_.find(fingerId);
    if (it != touches_.end() && it->second.held) return;
    // A finger lifted since the last Sample still has its entry; pressing it again keeps the
    // released mark, so the next Sample reports both.
    State& s = touches_[fingerId];
    s.position = position;
    s.held = true;
    s.pressed = true;
}

void ScriptedPointerSource::Move(int fingerId, const Vector2& position) {
    auto it = touches_.find(fingerId);
    if (it == touches_.end() || !it->second.held) return;
    it->second.position = position;
}

void ScriptedPointerSource::Release(int fingerId) {
    auto it = touches_.find(fingerId);
    if (it == touches_.end() || !it->second.held) return;
    it->second.held = false;
    it->second.released = true;
}

void ScriptedPointerSource::Release(int fingerId, const Vector2& position) {
    // Has to come before the lift, because Move ignores a finger that is not held.
    Move(fingerId, position);
    Release(fingerId);
}

bool ScriptedPointerSource::IsDown(int fingerId) const {
    auto it = touches_.find(fingerId);
    return it != touches_.end() && it->second.held;
}

void ScriptedPointerSource::MouseMove(const Vector2& position) {
    if (!mouse_) mouse_ = State{};
    mouse_->position = position;
}

void ScriptedPointerSource::MouseDown() {
    if (!mouse_) mouse_ = State{};
    if (mouse_->held) return;
    mouse_->held = true;
    mouse_->pressed = true;
}

void ScriptedPointerSource::MouseUp() {
    if (!mouse_ || !mouse_->held) return;
    mouse_->held = false;
    mouse_->released = true;
}

std::vector<PointerInput> ScriptedPointerSource::Sample() {
    std::vector<PointerInput> out;
    for (auto it = touches_.begin(); it != touches_.end();) {
        State& s = it->second;
        out.push_back({it->first, s.position, s.pressed, s.released, s.held});
        s.pressed = false;
        // A lifted finger goes only after its release has been reported; one pressed again in the
        // meantime is held and stays.
        if (s.released && !s.held) {
            it = touches_.erase(it);
        } else {
            s.released = false;
            ++it;
        }
    }
    // The mouse stands aside while a finger is on the screen.
    if (out.empty() && mouse_) {
        // The marks are cleared only when the mouse is reported, so a click made during a touch
        // waits for a later Sample.
        out.push_back({PointerInput::kMouseId, mouse_->position, mouse_->pressed, mouse_->released, mouse_->held});
        mouse_->pressed = false;
        mouse_->released = false;
    }
    return out;
}

}  // namespace Engine
