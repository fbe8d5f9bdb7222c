#pragma once
#include "GameCore/Buffs/BuffId.h"

namespace GameCore {

// One owned buff.
struct BuffData {
    BuffId id = BuffId::SimpleChest;
};

}  // namespace GameCore
