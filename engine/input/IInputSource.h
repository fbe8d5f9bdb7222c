#pragma once
// Where input comes from: the desktop window (SDL), or a script in tests. The input system asks
// for the events since the last frame once per frame, in the order they happened.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace Engine {

struct InputEvent {
    enum class Type {
        KeyDown,      // key (mouse buttons are keys Mouse0..Mouse6)
        KeyUp,
        MouseMove,    // position (pixels from the bottom-left) and delta (pixels, y up)
        Scroll,       // delta
        Text,         // text typed
        TouchDown,    // fingerId, position
        TouchMove,
        TouchUp,
        TouchCancel,
        ReleaseAll,   // focus lost: every key and touch lets go
    };
    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    Vector2 position;
    Vector2 delta;
    int fingerId = 0;
    std::string text;
};

class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Appends the events since the last call.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    virtual bool TouchSupported() const { return false; }
};

}  // namespace Engine
