#pragma once
// A trigger volume that gives the player its own footstep asset while he stands in it, and his
// own back when he leaves. Only the player's collider counts: a box or the bot must not take
// the player's steps.
#include <memory>

#include "Amble/FootstepAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace Amble {

class FootstepController;
class Player;

class FootstepVolume : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

protected:
    virtual const std::shared_ptr<FootstepAsset>& VolumeAsset() const = 0;

    Engine::Ref<Player> player;
    Engine::Ref<FootstepController> footstepController;
    // The player's asset before he entered.
    std::shared_ptr<FootstepAsset> footstepAsset;
};

}  // namespace Amble
