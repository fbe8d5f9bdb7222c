/*
 * Picks a voice line by testing one roll against each entry's range in list order, and tells
 * whether a state kind is on the ignore list. Gaps between ranges select nothing.
 */
#include "GameCore/Bot/Sound/BotStateSoundSettings.h"

#include <algorithm>

namespace FSM {

bool BotStateSoundSettings::Ignores(StateEnum kind) const {
    return std::find(ignoreStates.begin(), ignoreStates.end(), kind) != ignoreStates.end();
}

const BotStateSound* BotStateSoundSettings::Select(const std::vector<BotStateSound>& sounds, float roll) {
    // With ranges 0 to 30 and 30 to 60, a roll of 30 takes the first entry, 45 the second and 75
    // none.
    for (const auto& s : sounds)
        if (s.Chance.Selects(roll)) return &s;
    return nullptr;
}

void BotStateSoundSettings::Fields(Engine::FieldVisitor& f) {
    f("_devName", _devName);
    f("Type", Type);
    f("ignoreStates", ignoreStates);
    f("botStateSounds", botStateSounds);
    f("botInStateSounds", botInStateSounds);
    f("StartSoundId", StartSoundId);
    f("UpdateSoundId", UpdateSoundId);
    f("soundDelay", soundDelay);
    f("minInterval", minInterval);
    f("maxInterval", maxInterval);
}

}  // namespace FSM
