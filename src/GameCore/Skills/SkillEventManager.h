#pragma once
#include <optional>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/Skills/SkillId.h"

namespace GameCore {

// Static registry of the skill events.
class SkillEventManager {
public:
    SkillEventManager() = delete;

    // A skill changed (or none: all of them).
    static inline GameEvent<std::optional<SkillId>> OnSkillUpdate;
    // (skill, level change)
    static inline GameEvent<SkillId, int> OnSkillUpgrade;
    // true: highlight the items; false: stop.
    static inline GameEvent<bool> OnAttentionHighlight;
};

}  // namespace GameCore
