/*
 * Finds a state kind's sounds by linear scan; the returned pointer aims into the vector, so
 * changing that vector can invalidate it.
 */
#include "GameCore/Bot/Sound/BotStateSoundConfig.h"

namespace FSM {

const FSM::BotStateSoundSettings* BotStateSoundConfig::GetSettings(StateEnum stateEnum) const {
    for (const auto& s : BotStateSoundSettings)
        if (s.Type == stateEnum) return &s;
    return nullptr;
}

}  // namespace FSM
