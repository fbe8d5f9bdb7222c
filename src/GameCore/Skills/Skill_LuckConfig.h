#pragma once
#include "engine/core/Asset.h"

namespace GameCore {

// Coin bonus of the Luck skill at level 0 and at its top level, as fractions (0.1 = 10 %).
class Skill_LuckConfig : public Engine::Asset {
public:
    float minBonus = 0;
    float maxBonus = 0;
    void Fields(Engine::FieldVisitor& f) override {
        f("minBonus", minBonus);
        f("maxBonus", maxBonus);
    }
};

}  // namespace GameCore
