#pragma once
#include "engine/core/Asset.h"

namespace GameCore {

// Walking speed of the MoveSpeed skill at level 0 and at its top level.
class Skill_MoveSpeedConfig : public Engine::Asset {
public:
    float minSpeed = 0;
    float maxSpeed = 0;
    void Fields(Engine::FieldVisitor& f) override {
        f("minSpeed", minSpeed);
        f("maxSpeed", maxSpeed);
    }
};

}  // namespace GameCore
