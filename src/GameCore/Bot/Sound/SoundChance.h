#pragma once
// The share of a roll in [0, 100) that picks a line: from < r <= to.
#include "engine/formats/FieldVisitor.h"

namespace FSM {

struct SoundChance {
    float from = 0;
    float to = 0;

    bool Selects(float roll) const { return from < roll && roll <= to; }

    void Fields(Engine::FieldVisitor& f) {
        f("from", from);
        f("to", to);
    }
};

}  // namespace FSM
