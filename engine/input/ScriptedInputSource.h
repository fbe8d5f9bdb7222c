#pragma once
// Input for tests and the headless runner: what a script queues is seen at the next frame's
// input sampling, in order.
#include "engine/input/IInputSource.h"

namespace Engine {

class ScriptedInputSource final : public IInputSource {
public:
    void Poll(std::vector<InputEvent>& out) override;
    bool TouchSupported() const override { return touchSupported_; }
    void set_touchSupported(bool v) { touchSupported_ = v; }

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PressMouse(int button) { PressKey(MouseKey(button)); }
    void ReleaseMouse(int button) { ReleaseKey(MouseKey(button)); }
    // Relative motion; the position follows.
    void MoveMouse(const Vector2& delta);
    // To an absolute position; the motion is the difference.
    void SetMousePosition(const Vector2& position);
    void Scroll(const Vector2& delta);
    void TypeText(const std::string& text);
    void TouchDown(int fingerId, const Vector2& position);
    void TouchMove(int fingerId, const Vector2& position);
    void TouchUp(int fingerId, const Vector2& position);
    void TouchCancel(int fingerId);
    void ReleaseAll();

    static KeyCode MouseKey(int button);

private:
    // Queues an event of that type; the caller fills in the rest.
    InputEvent& Push(InputEvent::Type type);
    void PushTouch(InputEvent::Type type, int fingerId, const Vector2& position);

    std::vector<InputEvent> queue_;
    Vector2 mouse_;
    bool touchSupported_ = false;
};

}  // namespace Engine
