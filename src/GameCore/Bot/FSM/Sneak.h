#pragma once
// The bot sneaks through the patrol area nearest the player's last position.
// What exists now: its kind, danger and fields; its behaviour comes with the bot AI.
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
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
    Character::PatrulePoint* patrulePoint = nullptr;
    Engine::Vector3 targetSneak{0, 0, 0};
    bool _isSecondTarget = false;
};

}  // namespace FMS
