/*
 * Static front that looks up the current input system anew on each call and holds no state of its
 * own. Without a system, queries give neutral answers: axes are 0, buttons and keys are up, text
 * and touches are empty. Callers therefore need no check of their own before asking.
 */
#include "engine/input/Input.h"

#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"

namespace Engine {

float Input::GetAxis(const std::string& name) {
    auto* s = InputSystem::Current();
    return s ? s->GetAxis(name) : 0.0f;
}
float Input::GetAxisRaw(const std::string& name) {
    auto* s = InputSystem::Current();
    return s ? s->GetAxisRaw(name) : 0.0f;
}
bool Input::GetButton(const std::string& name) {
    auto* s = InputSystem::Current();
    return s && s->GetButton(name);
}
bool Input::GetButtonDown(const std::string& name) {
    auto* s = InputSystem::Current();
    return s && s->GetButtonDown(name);
}
bool Input::GetButtonUp(const std::string& name) {
    auto* s = InputSystem::Current();
    return s && s->GetButtonUp(name);
}
bool Input::GetKey(KeyCode key) {
    auto* s = InputSystem::Current();
    return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    auto* s = InputSystem::Current();
    return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    auto* s = InputSystem::Current();
    return s && s->GetKeyUp(key);
}
// Mouse buttons are translated to key codes and asked for as keys, so they share the key state and
// the answer given when no system is current.
bool Input::GetMouseButton(int button) { return GetKey(ScriptedInputSource::MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(ScriptedInputSource::MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(ScriptedInputSource::MouseKey(button)); }
Vector3 Input::mousePosition() {
    auto* s = InputSystem::Current();
    return s ? s->mousePosition() : Vector3::zero;
}
Vector2 Input::mouseScrollDelta() {
    auto* s = InputSystem::Current();
    return s ? s->mouseScrollDelta() : Vector2::zero;
}
std::string Input::inputString() {
    auto* s = InputSystem::Current();
    return s ? s->inputString() : std::string();
}
int Input::touchCount() {
    auto* s = InputSystem::Current();
    return s ? static_cast<int>(s->touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
    auto* s = InputSystem::Current();
    // Valid indices run from 0 to touchCount - 1: with two touches, index 2 is logged and a
    // default Touch returned. The negative test also protects the cast below, where -1 would turn
    // into a huge index.
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) {
        Debug::LogError("Input.GetTouch: no touch " + std::to_string(index) + " (touchCount " +
                        std::to_string(touchCount()) + ")");
        return Touch{};
    }
    return s->touches()[static_cast<size_t>(index)];
}
// Returns a copy, so the caller's list does not change when the system's touches do.
std::vector<Touch> Input::touches() {
    auto* s = InputSystem::Current();
    return s ? s->touches() : std::vector<Touch>{};
}
bool Input::touchSupported() {
    auto* s = InputSystem::Current();
    return s && s->touchSupported();
}
bool Input::multiTouchEnabled() {
    // Answers true without a system, unlike touchSupported, which answers false.
    auto* s = InputSystem::Current();
    return !s || s->multiTouchEnabled();
}
void Input::set_multiTouchEnabled(bool v) {
    if (auto* s = InputSystem::Current()) s->set_multiTouchEnabled(v);
}

}  // namespace Engine
