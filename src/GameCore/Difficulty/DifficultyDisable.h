#pragma once
#include "GameCore/Difficulty/DifficultyType.h"
#include "engine/core/Component.h"

namespace GameCore {

// Shows its object at start only in matches of one difficulty (or, inverted, in all others).
class DifficultyDisable : public Engine::Behaviour {
public:
    DifficultyType difficulty = DifficultyType::Easy;
    bool isInverse = false;

    void Start() override;
    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore
