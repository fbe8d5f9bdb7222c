#pragma once
// The match's buffs: the collection of the running match and its query; the buffs are applied
// when a match starts by the progression subsystem.
#include <vector>

#include "GameCore/Buffs/BuffData.h"
#include "engine/core/Component.h"

namespace GameCore {

class BuffsGameController : public Engine::Behaviour {
public:
    // Whether the running match's collection holds that buff.
    static bool Contains(BuffId id);

    // The buffs active in the current match.
    static inline std::vector<BuffData> InGameBuffCollection;
};

}  // namespace GameCore
