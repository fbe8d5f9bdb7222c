#pragma once
// A keypad signal: its sound and the display's colour.
#include <string>

#include "engine/core/EngineFields.h"
#include "engine/math/Color.h"

namespace GameCore::InteractiveObject::Button::DisplayCode {

struct NumpadSignal {
    std::string SoundId = "electroButton";
    Engine::Color color{0, 0, 0, 1};

    void Fields(Engine::FieldVisitor& f) {
        f("SoundId", SoundId);
        f("color", color);
    }
};

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
