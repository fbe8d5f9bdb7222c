#include "Amble/FootstepAsset.h"

namespace Amble {

void FootstepAsset::Fields(Engine::FieldVisitor& f) {
    f("defaultFootstepsName", defaultFootstepsName);
    f("footsteps", footsteps);
    f("walkTimer", walkTimer);
    f("crouchTimerMultiplier", crouchTimerMultiplier);
    f("sprintTimerMultiplier", sprintTimerMultiplier);
    f("crouchVolume", crouchVolume);
    f("walkVolume", walkVolume);
    f("sprintVolume", sprintVolume);
    f("landingMinimumVelocity", landingMinimumVelocity);
    f("landingMaximumVelocity", landingMaximumVelocity);
    f("landingVolumeMultiplier", landingVolumeMultiplier);
}

}  // namespace Amble
