#pragma once
// The bot's voice per state kind, an authored asset.
#include <vector>

#include "GameCore/Bot/Sound/BotStateSoundSettings.h"
#include "engine/core/Asset.h"

namespace FSM {

class BotStateSoundConfig : public Engine::Asset {
public:
    std::vector<FSM::BotStateSoundSettings> BotStateSoundSettings;

    // The first entry of that kind, or none.
    const FSM::BotStateSoundSettings* GetSettings(StateEnum stateEnum) const;

    void Fields(Engine::FieldVisitor& f) override { f("BotStateSoundSettings", BotStateSoundSettings); }
};

}  // namespace FSM
