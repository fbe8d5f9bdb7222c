#pragma once
#include "GameCore/Difficulty/DifficultyType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class BoolCellContainer;

// Writes into a cell, when created, whether the match is of one difficulty (or, inverted, of
// any other).
class DifficultyRule : public Engine::Behaviour {
public:
    DifficultyType difficulty = DifficultyType::Easy;
    Engine::Ref<BoolCellContainer> targetCell;
    bool isInverse = false;

    void Awake() override;
    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore
