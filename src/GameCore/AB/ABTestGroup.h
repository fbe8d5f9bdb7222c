#pragma once
// The install's A/B group, stored under "AB_GROUP" and assigned from the install id.
#include <string>

#include "GameCore/AB/AB_GroupType.h"

namespace GameCore {

class ABTestGroup {
public:
    ABTestGroup() = delete;

    static constexpr const char* AB_GROUP = "AB_GROUP";

    // "GROUP_B" for an odd install id (-1 when none is stored), else "GROUP_A".
    static std::string AssignPlayerGroup();
    // Stores the assigned group (and flushes) unless one is stored.
    static void Initialize();
    static std::string GetUserGroupString();
    // A stored text that names no group is std::invalid_argument.
    static AB_GroupType GetUserGroupType();
};

}  // namespace GameCore
