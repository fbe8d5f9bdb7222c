#pragma once
// Named axes and buttons, authored in assets/settings/input.json:
// { "axes": [ { "name": "Horizontal", "negativeButton": "LeftArrow", "positiveButton": "RightArrow",
//               "altNegativeButton": "A", "altPositiveButton": "D", "gravity": 3, "dead": 0.001,
//               "sensitivity": 3, "snap": true },
//             { "name": "Mouse X", "type": "MouseMovement", "axis": "X", "sensitivity": 0.1 } ] }
// Buttons are KeyCode names. Several entries may share a name; the one furthest from 0 wins.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/input/KeyCode.h"

namespace Engine {

enum class InputAxisType { KeyOrMouseButton, MouseMovement };
enum class InputMouseAxis { X, Y, ScrollWheel };

struct InputAxis {
    std::string name;
    std::string negativeButton, positiveButton, altNegativeButton, altPositiveButton;
    float gravity = 3.0f;       // units per second back to 0 with no key held
    float dead = 0.001f;        // smoothed values closer to 0 than this read 0
    float sensitivity = 3.0f;   // units per second towards the target (keys), or the mouse scale
    bool snap = true;           // the opposite key jumps the value through 0 at once
    bool invert = false;
    std::string type = "KeyOrMouseButton";  // or "MouseMovement"
    std::string axis = "X";                 // mouse: "X", "Y" or "ScrollWheel"

    // Resolved by Resolve().
    InputAxisType kind = InputAxisType::KeyOrMouseButton;
    InputMouseAxis mouseAxis = InputMouseAxis::X;
    KeyCode negative = KeyCode::None, positive = KeyCode::None, altNegative = KeyCode::None,
            altPositive = KeyCode::None;

    void Fields(FieldVisitor& f);
};

class InputSettings final : public Asset {
public:
    std::vector<InputAxis> axes;

    void Fields(FieldVisitor& f) override;
    void OnLoaded() override;
    // Turns the authored names into key codes; returns the problems (unknown key, type or axis),
    // each naming the axis. Unknown keys act as no key.
    std::vector<std::string> Resolve();

    // The engine's usual axes (the same as the authored file).
    static std::shared_ptr<InputSettings> Defaults();
    // Reads a settings file; null with the reason in error when it cannot be read. Entries with
    // unknown keys still load (as no key) and are listed in error.
    static std::shared_ptr<InputSettings> LoadFile(const std::string& fullPath, std::string* error = nullptr);
};

}  // namespace Engine
