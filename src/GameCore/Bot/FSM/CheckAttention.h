#pragma once
// The bot goes to check a lure (and searches a hiding place it leads to).
// What exists now: its kind, danger and fields; its behaviour comes with the bot AI.
#include <utility>

#include "GameCore/Bot/FSM/IState.h"
#include "GameCore/Bot/Attention.h"
#include "engine/math/Vector3.h"

namespace FMS {

class CheckAttention : public IState {
public:
    CheckAttention(GameCore::Attention att, bool walk) : attention(std::move(att)), isWalk(walk) {}
    uint8_t DangerIndex() const override { return 2; }
    StateEnum State() const override { return StateEnum::CheckAttention; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
    GameCore::Attention attention;
    Engine::Vector3 position{0, 0, 0};  // the lure's target at entry
    bool isWalk = false;                // keep the current speed
};

}  // namespace FMS
