#pragma once
// The bot wanders in the room it stands in (entered from cut-scene clips).
// What exists now: its kind, danger and fields; its behaviour comes with the bot AI.
#include "GameCore/Bot/FSM/IState.h"
#include "engine/math/Vector3.h"

namespace FMS {

class WanderOnRoom : public IState {
public:
    WanderOnRoom() = default;
    uint8_t DangerIndex() const override { return 0; }
    StateEnum State() const override { return StateEnum::WanderOnRoom; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
    float _maxIteration = 0;
    float _currentIteration = 0;
    int lastTickFrame = 0;
    Character::Bot* _bot = nullptr;
    Engine::Vector3 targetPoint{0, 0, 0};
};

}  // namespace FMS
