#pragma once
// One layer of the chase music: a looping source whose mixer level follows the bot's path
// distance to the player, heard only while the bot's state is dangerous enough.
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace GameCore {

struct ChaseSound {
    std::string devNave;  // a label for authors
    Engine::Ref<Engine::AudioSource> source;
    std::string ExposedParam;
    float maxDistance = 20;
    float minDistance = 2;
    uint8_t DangerBotState = 6;  // the lowest danger index at which the layer may sound
    float TargetVolume = -80;    // decibels
    float CurrentVolume = -80;   // decibels

    bool NeedInterolate() const { return TargetVolume != CurrentVolume; }

    void Fields(Engine::FieldVisitor& f);
};

}  // namespace GameCore
