#pragma once
// A cart's authored settings: the climb's height window, the shove's impulse and both prompts.
#include "GameCore/InteractiveObject/VisualObjectInformation.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore::InteractiveObject {

struct CartEditor {
    float HeightDifference = 0.5f;  // metres between the player and the first climb point
    float ForceImpulce = 1;
    VisualObjectInformation ActiveCartState;     // climb
    VisualObjectInformation DisactiveCartState;  // shove the jammed cart

    void Fields(Engine::FieldVisitor& f) {
        f("HeightDifference", HeightDifference);
        f("ForceImpulce", ForceImpulce);
        f("ActiveCartState", ActiveCartState);
        f("DisactiveCartState", DisactiveCartState);
    }
};

}  // namespace GameCore::InteractiveObject
