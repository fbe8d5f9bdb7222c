#pragma once
// The link state of the ladder climb (link area 5): walks to the ladder point at the near end,
// climbs to the one at the far end facing the ladder (halting while the player blocks the way
// ahead), then walks to the link's far end.
#include "GameCore/Bot/FSM/LinkState.h"

namespace Engine {
class Transform;
}
namespace Character {
class LadderLink;
}

namespace FMS {

class InteractionLadders : public LinkState {
public:
    InteractionLadders(Engine::NavMeshLink* link, StatePtr brokenState);
    StateEnum State() const override { return StateEnum::InteractionLadders; }
    void Enter(Character::Bot* bot) override;

    // Whether the climb toward target may go on: false while the player stands within 1 m of
    // the bot's head (going up) or of his own head (going down) and ahead of the climb.
    bool CanMoveToTarget(const Engine::Vector3& targetPoint, bool upDir) const;

    Character::LadderLink* ladderLink = nullptr;
    Engine::Vector3 startTarget{0, 0, 0};
    Engine::Vector3 endTarget{0, 0, 0};
    bool upDirection = false;
    Engine::Transform* firstLadderPoint = nullptr;
    Engine::Transform* secondLadderPoint = nullptr;
    Engine::Transform* dir = nullptr;
    float offsetDistance = 0;

    // The climb's points as positions (the link's ends where the ladder lacks its points).
    Engine::Vector3 FirstLadder() const;
    Engine::Vector3 SecondLadder() const;

    // Climbing speed along the ladder, m/s.
    static constexpr float kClimbSpeed = 1;

private:
    Engine::Routine Climb();
};

}  // namespace FMS
