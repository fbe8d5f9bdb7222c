#pragma once
// The bot sneaks, silent and slow, to two far-apart points of the patrol area nearest the
// player, then waits there, rolling each frame to go back to its patrol.
#include "GameCore/Bot/FSM/IState.h"
#include "engine/math/Vector3.h"

namespace Character {
class PatrulePoint;
}

namespace FMS {

class Sneak : public IState {
public:
    Sneak() = default;
    uint8_t DangerIndex() const override { return 2; }
    StateEnum State() const override { return StateEnum::Sneak; }
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot* bot) override;
    void Exit(Character::Bot* bot) override;
    Character::PatrulePoint* patrulePoint = nullptr;
    Engine::Vector3 targetSneak{0, 0, 0};
    bool _isSecondTarget = false;
};

}  // namespace FMS
