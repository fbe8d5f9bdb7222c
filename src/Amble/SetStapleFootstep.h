#pragma once
// Gives the player the staple footstep asset while he stands in the volume. While he swims his
// own asset holds; while his steps are silenced (a hiding place) the volume leaves them alone.
#include "Amble/FootstepVolume.h"

namespace Amble {

class SetStapleFootstep : public FootstepVolume {
public:
    std::shared_ptr<FootstepAsset> stapleFootstepAsset;

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerStay(Engine::Collider* other) override;

protected:
    const std::shared_ptr<FootstepAsset>& VolumeAsset() const override { return stapleFootstepAsset; }
};

}  // namespace Amble
