#pragma once
// On the player's object: a collider tagged "Water" entering puts the controller in water (it
// plays its immersion sounds) and plays "playerInhale"; while staying, the camera counts as under
// water when the water's box holds it; leaving takes both back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Amble {
class Player;
}

namespace GameCore {

class PlayerInWater : public Engine::Behaviour {
public:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    Engine::Ref<Amble::Player> _player;
};

}  // namespace GameCore
