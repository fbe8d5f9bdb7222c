#pragma once
// The platform pointer (static front over the current runtime's input system). The desktop back
// end applies it: Locked gives relative mouse motion; Escape lets go until the next click.
#include "engine/input/CursorLockMode.h"

namespace Engine {

class Cursor {
public:
    static CursorLockMode lockState();
    static void set_lockState(CursorLockMode mode);
    static bool visible();
    static void set_visible(bool v);
};

}  // namespace Engine
