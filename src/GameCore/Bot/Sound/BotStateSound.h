#pragma once
// One voice line of the bot: a sound id of the bot's category and the share of the roll that picks it.
#include <string>

#include "GameCore/Bot/Sound/SoundChance.h"
#include "engine/formats/FieldVisitor.h"

namespace FSM {

struct BotStateSound {
    std::string Id;
    SoundChance Chance;

    void Fields(Engine::FieldVisitor& f) {
        f("Id", Id);
        f("Chance", Chance);
    }
};

}  // namespace FSM
