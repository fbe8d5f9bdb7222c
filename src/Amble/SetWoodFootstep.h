#pragma once
// Gives the player the wood footstep asset while he stands in the volume (the stair flight).
#include "Amble/FootstepVolume.h"

namespace Amble {

class SetWoodFootstep : public FootstepVolume {
public:
    std::shared_ptr<FootstepAsset> woodFootstepAsset;

    void Fields(Engine::FieldVisitor& f) override;

protected:
    const std::shared_ptr<FootstepAsset>& VolumeAsset() const override { return woodFootstepAsset; }
};

}  // namespace Amble
