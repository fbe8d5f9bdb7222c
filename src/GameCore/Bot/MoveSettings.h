#pragma once
// Where the bot is sent and whether straight there, as a plain record.
#include "engine/core/EngineFields.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/math/Vector3.h"

namespace Character {

struct MoveSettings {
    Engine::Vector3 Position{0, 0, 0};
    bool IsMoveDirectly = false;

    void Fields(Engine::FieldVisitor& f) {
        f("Position", Position);
        f("IsMoveDirectly", IsMoveDirectly);
    }
};

}  // namespace Character
