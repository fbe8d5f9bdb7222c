#pragma once
// How an actor (the bot) approaches an interactive object.
#include <string>
#include <vector>

#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameCore::InteractiveObject {

struct InteractionAnimSettings {
    Engine::Ref<Engine::Transform> EnterPoint;  // where an actor stands to interact; may be none
    std::string EnterAnimState;
    std::string ExitAnimState;
    float ActionDelay = 0;
    std::vector<Engine::Ref<Engine::Transform>> EnterPointList;  // alternative stand points

    void Fields(Engine::FieldVisitor& f) {
        f("EnterPoint", EnterPoint);
        f("EnterAnimState", EnterAnimState);
        f("ExitAnimState", ExitAnimState);
        f("ActionDelay", ActionDelay);
        f("EnterPointList", EnterPointList);
    }
};

}  // namespace GameCore::InteractiveObject
