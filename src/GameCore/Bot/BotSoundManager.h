#pragma once
// The bot's voice: remembers the last line played and stops it.
#include <string>

#include "engine/core/Component.h"

namespace Character {

class BotSoundManager : public Engine::Behaviour {
public:
    float minSoundDistance = 0;  // not read
    float maxSoundDistance = 0;  // not read
    float currentBotDistance = 0;
    std::string lastSoundId;

    // Forgets the line played last (a catch silences the voice); stopping the sound comes with
    // the bot's sounds.
    void DisableLastSound();

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace Character
