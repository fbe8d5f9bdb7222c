#pragma once
// The bot runs to the out-of-house point and comes back after the given seconds.
// What exists now: its kind, danger and fields; its behaviour comes with the bot AI.
#include "GameCore/Bot/FSM/IState.h"

namespace FMS {

class RunAwayFromHouse : public IState {
public:
    explicit RunAwayFromHouse(float time) : _time(time) {}
    uint8_t DangerIndex() const override { return 0; }
    StateEnum State() const override { return StateEnum::RunAwayFromHouse; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
    float _time = 0;  // seconds before returning
    float _startTime = 0;
    bool timeFreeze = false;
};

}  // namespace FMS
