#pragma once
#include "GameCore/Bot/FSM/LinkState.h"

namespace FMS {

// The link state of the ladder climb (link area 5).
class InteractionLadders : public LinkState {
public:
    InteractionLadders(Engine::NavMeshLink* link, StatePtr brokenState) : LinkState(link, std::move(brokenState)) {}
    StateEnum State() const override { return StateEnum::InteractionLadders; }
};

}  // namespace FMS
