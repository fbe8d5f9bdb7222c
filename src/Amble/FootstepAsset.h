#pragma once
// The player's step cadence and volumes and its surface entries, authored as a JSON record.
// The controller counts steps with walkTimer; a player without an asset is silent and counts
// no steps.
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Amble {

class FootstepAsset : public Engine::Asset {
public:
    // One surface: its name and the step sound it plays.
    struct Data {
        std::string name = "Name me";
        std::string footstepSoundId;
        float minPitch = 0.95f;
        float maxPitch = 1.05f;

        void Fields(Engine::FieldVisitor& f) {
            f("name", name);
            f("footstepSoundId", footstepSoundId);
            f("minPitch", minPitch);
            f("maxPitch", maxPitch);
        }
    };

    std::string defaultFootstepsName;
    std::vector<Data> footsteps;
    // Seconds of walking at full speed between two steps.
    float walkTimer = 0.5f;
    // The timer runs this many times slower while crouching, faster while sprinting.
    float crouchTimerMultiplier = 1.4f;
    float sprintTimerMultiplier = 0.6f;
    float crouchVolume = 0.25f;
    float walkVolume = 0.5f;
    float sprintVolume = 1.0f;
    float landingMinimumVelocity = 1.0f;
    float landingMaximumVelocity = 10.0f;
    float landingVolumeMultiplier = 1.0f;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace Amble
