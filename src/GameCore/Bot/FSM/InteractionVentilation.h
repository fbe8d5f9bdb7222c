#pragma once
#include "GameCore/Bot/FSM/LinkState.h"

namespace FMS {

// The link state of the crawl through a ventilation duct (link area 6).
class InteractionVentilation : public LinkState {
public:
    InteractionVentilation(Engine::NavMeshLink* link, StatePtr brokenState) : LinkState(link, std::move(brokenState)) {}
    StateEnum State() const override { return StateEnum::InteractionVentilation; }
};

}  // namespace FMS
