#include "UI/Adapter/ComputerAdapter.h"

#include "UI/Core/UIManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

namespace GameCore::UI::Adapter {

ENGINE_REGISTER(ComputerAdapter, "GameCore.UI.Adapter.ComputerAdapter").Base("GameCore.UI.Adapter.Adapter");

namespace {
// At a keypad the mouse points at its keys: the cursor is free and neither move nor look is written.
bool AtKeypad() {
    if (UIManager::StateId() != ScreenStateEnum::InGameLimitedUI) return false;
    Engine::Cursor::set_lockState(Engine::CursorLockMode::None);
    Engine::Cursor::set_visible(true);
    return true;
}
}  // namespace

Engine::Vector2 ComputerAdapter::GetRotateInput() {
    if (AtKeypad()) return {0.0f, 0.0f};
    // A free cursor (after Esc) is the player pointing at the desktop, not looking round.
    if (Engine::Cursor::lockState() != Engine::CursorLockMode::Locked) return {0.0f, 0.0f};
    return {Engine::Input::GetAxisRaw("Mouse X"), Engine::Input::GetAxisRaw("Mouse Y")};
}

Engine::Vector3 ComputerAdapter::GetMovementInput() {
    if (AtKeypad()) return {0.0f, 0.0f, 0.0f};
    return {Engine::Input::GetAxisRaw("Horizontal"), 0.0f, Engine::Input::GetAxisRaw("Vertical")};
}

}  // namespace GameCore::UI::Adapter
