#pragma once
#include "GameCore/Bot/FSM/LinkState.h"

namespace FMS {

// The link state of the jump down (link area 7).
class Jump : public LinkState {
public:
    Jump(Engine::NavMeshLink* link, StatePtr brokenState) : LinkState(link, std::move(brokenState)) {}
    StateEnum State() const override { return StateEnum::InteractionJump; }
};

}  // namespace FMS
