#pragma once
// A trigger volume that gives the player the wood footstep asset while he stands in it (the
// stair flight), and his own back when he leaves. Only the player's collider counts.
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

class SetWoodFootstep : public Engine::Behaviour {
public:
    std::shared_ptr<FootstepAsset> woodFootstepAsset;

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;

    void OnTriggerExit(Engine::Collider* other) override;

private:
    Engine::Ref<Player> player;
    Engine::Ref<FootstepController> footstepController;
    // The player's asset before he entered.
    std::shared_ptr<FootstepAsset> footstepAsset;
};

}  // namespace Amble
