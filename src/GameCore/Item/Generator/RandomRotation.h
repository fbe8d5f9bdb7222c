#pragma once
#include "engine/formats/FieldVisitor.h"

namespace GameCore::Item {

// How a spawned copy is turned: each flagged axis gets a random whole angle from 0 to 179.
struct RandomRotation {
    bool IsKinematic = false;  // the copy's body is made kinematic
    bool X = true;
    bool Y = true;
    bool Z = true;

    void Fields(Engine::FieldVisitor& f) {
        f("IsKinematic", IsKinematic);
        f("X", X);
        f("Y", Y);
        f("Z", Z);
    }
};

}  // namespace GameCore::Item
