#pragma once
// The voice of one state kind: the line on entering it, the lines at random pauses while in it,
// and the kinds whose entry leaves these lines running.
#include <string>
#include <vector>

#include "GameCore/Bot/FSM/StateEnum.h"
#include "GameCore/Bot/Sound/BotStateSound.h"
#include "engine/formats/FieldVisitor.h"

namespace FSM {

using FMS::StateEnum;

struct BotStateSoundSettings {
    std::string _devName;
    StateEnum Type = StateEnum::Attacked;
    std::vector<StateEnum> ignoreStates;
    std::vector<BotStateSound> botStateSounds;
    std::vector<BotStateSound> botInStateSounds;
    std::string StartSoundId;   // not read
    std::string UpdateSoundId;  // not read
    float soundDelay = 0;       // seconds after an in-state line
    float minInterval = 0;      // seconds before each in-state roll
    float maxInterval = 0;

    bool Ignores(StateEnum kind) const;
    // The first line of the list the roll selects, or none.
    static const BotStateSound* Select(const std::vector<BotStateSound>& sounds, float roll);

    void Fields(Engine::FieldVisitor& f);
};

}  // namespace FSM
