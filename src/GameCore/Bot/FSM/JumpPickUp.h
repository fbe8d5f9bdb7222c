#pragma once
#include "GameCore/Bot/FSM/LinkState.h"

namespace FMS {

// The link state of the jump up onto a raised place (link area 8).
class JumpPickUp : public LinkState {
public:
    JumpPickUp(Engine::NavMeshLink* link, StatePtr brokenState) : LinkState(link, std::move(brokenState)) {}
    StateEnum State() const override { return StateEnum::InteractionJump; }
};

}  // namespace FMS
