#pragma once
// The game's view of input, read during the frame (static front over the current runtime's
// input system; without one everything reads 0 / false / empty). Screen positions are pixels
// from the bottom-left corner. On a touch screen the first finger down also drives mouse
// button 0 and the mouse position.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

namespace Engine {

class Input {
public:
    // Smoothed by sensitivity and gravity (keys), or the frame's mouse motion x sensitivity.
    static float GetAxis(const std::string& name);
    // -1, 0 or 1 for keys; the same as GetAxis for the mouse.
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);

    static bool GetKey(KeyCode key);
    // True only in the frame the key went down / up.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // Text typed this frame.
    static std::string inputString();

    static int touchCount();
    // An index outside [0, touchCount) is an error and gives a default touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported();
    static bool multiTouchEnabled();
    static void set_multiTouchEnabled(bool v);
};

}  // namespace Engine
