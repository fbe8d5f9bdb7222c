#pragma once

namespace Engine {

// None: free; Locked: held in the window with relative motion; Confined: kept inside the window.
enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

}  // namespace Engine
