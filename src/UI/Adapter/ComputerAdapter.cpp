#include "UI/Adapter/ComputerAdapter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

namespace GameCore::UI::Adapter {

ENGINE_REGISTER(ComputerAdapter, "GameCore.UI.Adapter.ComputerAdapter").Base("GameCore.UI.Adapter.Adapter");

Engine::Vector2 ComputerAdapter::GetRotateInput() {
    // A free cursor (after Esc) is the player pointing at the desktop, not looking round.
    if (Engine::Cursor::lockState() != Engine::CursorLockMode::Locked) return {0.0f, 0.0f};
    return {Engine::Input::GetAxisRaw("Mouse X"), Engine::Input::GetAxisRaw("Mouse Y")};
}

Engine::Vector3 ComputerAdapter::GetMovementInput() {
    return {Engine::Input::GetAxisRaw("Horizontal"), 0.0f, Engine::Input::GetAxisRaw("Vertical")};
}

}  // namespace GameCore::UI::Adapter
