#pragma once
// The bot stands and looks around, widening its sight for TimeToSearchPlayer seconds.
// What exists now: its kind, danger and fields; its behaviour comes with the bot AI.
#include "GameCore/Bot/FSM/IState.h"

namespace FMS {

class Observation : public IState {
public:
    Observation() = default;
    uint8_t DangerIndex() const override { return 2; }
    StateEnum State() const override { return StateEnum::Observation; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
    float localTime = 0;
    float _angle = 0;
    float _distance = 0;
};

}  // namespace FMS
