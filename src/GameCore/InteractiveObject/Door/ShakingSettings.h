#pragma once
// How a door that does not open shakes: CountIterations swings, each of a size drawn below
// MaxAngle degrees (at least 0.5), damped with the smooth-time factor Time.
#include <string>

#include "GameCore/InteractiveObject/Door/RandomValue.h"

namespace GameCore::InteractiveObject::Door {

struct ShakingSettings {
    float CountIterations = 2;
    RandomValue Time;
    float MaxAngle = 1;
    std::string SoundId = "doorShaking";

    void Fields(Engine::FieldVisitor& f) {
        f("CountIterations", CountIterations);
        f("Time", Time);
        f("MaxAngle", MaxAngle);
        f("SoundId", SoundId);
    }
};

}  // namespace GameCore::InteractiveObject::Door
