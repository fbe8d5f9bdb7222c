#pragma once
// One transition of a hiding place, entering or leaving: its prompt, the player's scripted
// animation and where it starts, the black-out around it and its sound.
#include <string>

#include "GameCore/InteractiveObject/VisualObjectInformation.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameCore {

struct HideState {
    InteractiveObject::VisualObjectInformation VisualInfo;
    std::string PlayerAnimName;
    Engine::Ref<Engine::Transform> StartAnimPoint;
    float TimeActionBlackout = 0;      // fade in and fade out, seconds
    float TimeWaitClouseBlackout = 0;  // covered, seconds
    std::string soundId;

    void Fields(Engine::FieldVisitor& f) {
        f("VisualInfo", VisualInfo);
        f("PlayerAnimName", PlayerAnimName);
        f("StartAnimPoint", StartAnimPoint);
        f("TimeActionBlackout", TimeActionBlackout);
        f("TimeWaitClouseBlackout", TimeWaitClouseBlackout);
        f("soundId", soundId);
    }
};

}  // namespace GameCore
