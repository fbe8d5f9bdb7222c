#pragma once
// The user's buffs for the next match, and the random items offered and kept until used.
#include <vector>

#include "GameCore/Buffs/BuffData.h"

namespace GameCore {

class OneGameUserBuffs {
public:
    std::vector<BuffData> list;
    std::vector<BuffData> lastRandom;

    // The next-match buffs and kept random items from the store.
    void LoadBuffs() {}
};

}  // namespace GameCore
