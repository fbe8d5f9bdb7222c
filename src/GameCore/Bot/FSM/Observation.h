#pragma once
// The bot stands and looks around for TimeToSearchPlayer seconds, its sight widening toward
// all round and half as far again, then patrols; its sight is restored when it leaves.
#include "GameCore/Bot/FSM/IState.h"

namespace FMS {

class Observation : public IState {
public:
    Observation() = default;
    uint8_t DangerIndex() const override { return 2; }
    StateEnum State() const override { return StateEnum::Observation; }
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot* bot) override;
    void Exit(Character::Bot* bot) override;
    float localTime = 0;  // seconds left
    float _angle = 0;     // the eyes' view angle at entry
    float _distance = 0;  // the eyes' view radius at entry
};

}  // namespace FMS
