#pragma once
#include "engine/formats/FieldVisitor.h"

namespace GameCore::Data {

// The parts of a difficulty row the Ghost refresh leaves alone: the escape reward.
class NonChangeData {
public:
    int EscapeReward = 0;  // coins for escaping, before the bonus

    // EscapeReward with the Luck bonus.
    int GetRewardEscapeWithBonus() const;

    void Fields(Engine::FieldVisitor& f) { f("EscapeReward", EscapeReward); }
};

}  // namespace GameCore::Data
