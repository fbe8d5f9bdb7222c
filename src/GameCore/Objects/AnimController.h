#pragma once
// An animation state machine with the states it plays forward and back.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"

namespace GameCore {

struct AnimController {
    Engine::Ref<Engine::Animator> Animator;
    std::string ForwardAnimName;
    std::string RewindAnimName;

    void Fields(Engine::FieldVisitor& f) {
        f("Animator", Animator);
        f("ForwardAnimName", ForwardAnimName);
        f("RewindAnimName", RewindAnimName);
    }
};

}  // namespace GameCore
