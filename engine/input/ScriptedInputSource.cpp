/*
 * Queues input events from calls and hands them over in call order when polled. Mouse calls also
 * track the last scripted position, so each move event carries both the new position and the
 * motion.
 */
#include "engine/input/ScriptedInputSource.h"

namespace Engine {

// Appends to out without clearing it, then empties the queue so each event is delivered once.
void ScriptedInputSource::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

KeyCode ScriptedInputSource::MouseKey(int button) {
    // Buttons outside 0 to 6 become None; the event is still queued, but the input system ignores
    // it.
    if (button < 0 || button > 6) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

// The reference is valid only until the next push or poll, since the vector may move or drop its
// elements.
InputEvent& ScriptedInputSource::Push(InputEvent::Type type) {
    InputEvent& e = queue_.emplace_back();
    e.type = type;
    return e;
}

void ScriptedInputSource::PushTouch(InputEvent::Type type, int fingerId, const Vector2& position) {
    InputEvent& e = Push(type);
    e.fingerId = fingerId;
    e.position = position;
}

void ScriptedInputSource::PressKey(KeyCode key) { Push(InputEvent::Type::KeyDown).key = key; }

void ScriptedInputSource::ReleaseKey(KeyCode key) { Push(InputEvent::Type::KeyUp).key = key; }

void ScriptedInputSource::MoveMouse(const Vector2& delta) { SetMousePosition(mouse_ + delta); }

void ScriptedInputSource::SetMousePosition(const Vector2& position) {
    InputEvent& e = Push(InputEvent::Type::MouseMove);
    // Taken before mouse_ is updated: from (10, 10) to (15, 10) the delta is (5, 0).
    e.delta = position - mouse_;
    e.position = position;
    mouse_ = position;
}

void ScriptedInputSource::Scroll(const Vector2& delta) { Push(InputEvent::Type::Scroll).delta = delta; }

void ScriptedInputSource::TypeText(const std::string& text) { Push(InputEvent::Type::Text).text = text; }

void ScriptedInputSource::TouchDown(int fingerId, const Vector2& position) {
    PushTouch(InputEvent::Type::TouchDown, fingerId, position);
}

void ScriptedInputSource::TouchMove(int fingerId, const Vector2& position) {
    PushTouch(InputEvent::Type::TouchMove, fingerId, position);
}

void ScriptedInputSource::TouchUp(int fingerId, const Vector2& position) {
    PushTouch(InputEvent::Type::TouchUp, fingerId, position);
}

void ScriptedInputSource::TouchCancel(int fingerId) { Push(InputEvent::Type::TouchCancel).fingerId = fingerId; }

void ScriptedInputSource::ReleaseAll() { Push(InputEvent::Type::ReleaseAll); }

}  // namespace Engine
