#pragma once
// A trigger volume that gives the player the staple footstep asset while he stands in it, and
// his own back when he leaves. While he swims the own asset holds; while his steps are
// silenced (a hiding place) the volume leaves them alone.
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

class SetStapleFootstep : public Engine::Behaviour {
public:
    std::shared_ptr<FootstepAsset> stapleFootstepAsset;

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    Engine::Ref<Player> player;
    Engine::Ref<FootstepController> footstepController;
    // The player's asset before he entered.
    std::shared_ptr<FootstepAsset> footstepAsset;
};

}  // namespace Amble
