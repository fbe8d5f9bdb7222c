#pragma once
// The chase: the bot follows the player to a guessed position and strikes when in reach.
// What exists now: its kind, danger and fields; its behaviour comes with the bot AI.
#include "GameCore/Bot/FSM/IState.h"
#include "engine/math/Vector3.h"

namespace FMS {

class Pursuit : public IState {
public:
    Pursuit() = default;
    uint8_t DangerIndex() const override { return 6; }
    StateEnum State() const override { return StateEnum::Pursuit; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
    float _timeWallHack = 0;
    Engine::Vector3 guessPosition{0, 0, 0};
    Character::Bot* bot = nullptr;
};

}  // namespace FMS
