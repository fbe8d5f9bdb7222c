#pragma once
#include "GameCore/Skills/SkillId.h"

namespace GameCore {

// The user's state of one skill.
struct SkillData {
    SkillId id = SkillId::Inspire;
    int level = 0;     // levels bought
    int levelMax = 0;  // the skill's top level
};

}  // namespace GameCore
