#pragma once
// The link state of the jump down (link area 7): always from the link's start to its end, the
// fall paced by the scene's "Jumped" curve, landing marked within 2 m of the end.
#include "GameCore/Bot/FSM/LinkState.h"

namespace FMS {

class Jump : public LinkState {
public:
    Jump(Engine::NavMeshLink* link, StatePtr brokenState);
    StateEnum State() const override { return StateEnum::InteractionJump; }
    void Enter(Character::Bot* bot) override;

    Engine::Vector3 startPoint{0, 0, 0};
    Engine::Vector3 endPoint{0, 0, 0};

    // Within this of the end the bot counts as dropped (animation bool "IsDroped").
    static constexpr float kDroppedDistance = 2;

private:
    Engine::Routine JumpDown();
};

}  // namespace FMS
