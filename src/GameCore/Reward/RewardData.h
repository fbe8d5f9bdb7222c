#pragma once
// A reward to show: resources and skill levels gained.
#include <memory>
#include <utility>
#include <vector>

#include "GameCore/Skills/SkillId.h"
#include "GameCore/User/ResPack.h"

namespace GameCore {

class RewardData {
public:
    std::shared_ptr<ResPack> resources;               // or none
    std::vector<std::pair<SkillId, int>> skills;      // (skill, levels gained)
};

}  // namespace GameCore
