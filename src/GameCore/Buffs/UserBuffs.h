#pragma once
// The user's permanent buffs, loaded once per run when the profile starts.
#include <vector>

#include "GameCore/Buffs/BuffData.h"

namespace GameCore {

class UserBuffs {
public:
    std::vector<BuffData> list;

    // The owned buffs from the store.
    void LoadBuffs() {}
};

}  // namespace GameCore
