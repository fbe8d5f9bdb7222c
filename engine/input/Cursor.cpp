/*
 * Forwards to whichever input system is current at the call. Without one the pointer reads as free
 * and visible, and a value being set is dropped, not kept for later.
 */
#include "engine/input/Cursor.h"

#include "engine/input/InputSystem.h"

namespace Engine {

CursorLockMode Cursor::lockState() {
    auto* s = InputSystem::Current();
    return s ? s->cursorLockState() : CursorLockMode::None;
}
void Cursor::set_lockState(CursorLockMode mode) {
    if (auto* s = InputSystem::Current()) s->set_cursorLockState(mode);
}
bool Cursor::visible() {
    auto* s = InputSystem::Current();
    return !s || s->cursorVisible();
}
void Cursor::set_visible(bool v) {
    if (auto* s = InputSystem::Current()) s->set_cursorVisible(v);
}

}  // namespace Engine
