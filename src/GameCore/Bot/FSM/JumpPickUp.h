#pragma once
// The link state of the jump up onto a raised place (link area 8): from the nearer end to the
// other, paced by the scene's "JumpToPickUp" curve.
#include "GameCore/Bot/FSM/LinkState.h"

namespace FMS {

class JumpPickUp : public LinkState {
public:
    JumpPickUp(Engine::NavMeshLink* link, StatePtr brokenState);
    StateEnum State() const override { return StateEnum::InteractionJump; }
    void Enter(Character::Bot* bot) override;

    Engine::Vector3 startPoint{0, 0, 0};
    Engine::Vector3 endPoint{0, 0, 0};

private:
    Engine::Routine JumpUp();
};

}  // namespace FMS
