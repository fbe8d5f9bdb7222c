#include "engine/input/ScriptedInputSource.h"

namespace Engine {

void ScriptedInputSource::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

KeyCode ScriptedInputSource::MouseKey(int button) {
    if (button < 0 || button > 6) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

void ScriptedInputSource::PressKey(KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    queue_.push_back(e);
}

void ScriptedInputSource::ReleaseKey(KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = key;
    queue_.push_back(e);
}

void ScriptedInputSource::MoveMouse(const Vector2& delta) { SetMousePosition(mouse_ + delta); }

void ScriptedInputSource::SetMousePosition(const Vector2& position) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.delta = position - mouse_;
    e.position = position;
    mouse_ = position;
    queue_.push_back(e);
}

void ScriptedInputSource::Scroll(const Vector2& delta) {
    InputEvent e;
    e.type = InputEvent::Type::Scroll;
    e.delta = delta;
    queue_.push_back(e);
}

void ScriptedInputSource::TypeText(const std::string& text) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = text;
    queue_.push_back(e);
}

void ScriptedInputSource::TouchDown(int fingerId, const Vector2& position) {
    InputEvent e;
    e.type = InputEvent::Type::TouchDown;
    e.fingerId = fingerId;
    e.position = position;
    queue_.push_back(e);
}

void ScriptedInputSource::TouchMove(int fingerId, const Vector2& position) {
    InputEvent e;
    e.type = InputEvent::Type::TouchMove;
    e.fingerId = fingerId;
    e.position = position;
    queue_.push_back(e);
}

void ScriptedInputSource::TouchUp(int fingerId, const Vector2& position) {
    InputEvent e;
    e.type = InputEvent::Type::TouchUp;
    e.fingerId = fingerId;
    e.position = position;
    queue_.push_back(e);
}

void ScriptedInputSource::TouchCancel(int fingerId) {
    InputEvent e;
    e.type = InputEvent::Type::TouchCancel;
    e.fingerId = fingerId;
    queue_.push_back(e);
}

void ScriptedInputSource::ReleaseAll() {
    InputEvent e;
    e.type = InputEvent::Type::ReleaseAll;
    queue_.push_back(e);
}

}  // namespace Engine
