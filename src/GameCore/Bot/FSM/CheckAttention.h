#pragma once
// The bot goes to check a lure: at a plain position it patrols on, at a hiding place it
// searches it; a lure it cannot reach makes it stand and look around.
#include <utility>

#include "GameCore/Bot/FSM/IState.h"
#include "GameCore/Bot/Attention.h"
#include "engine/math/Vector3.h"

namespace FMS {

class CheckAttention : public IState {
public:
    // Arrival at an interactive object: nearer than this, whatever DistanceToChangeTarget is.
    static constexpr float kInteractiveArrival = 0.1f;

    CheckAttention(GameCore::Attention att, bool walk) : attention(std::move(att)), isWalk(walk) {}
    uint8_t DangerIndex() const override { return 2; }
    StateEnum State() const override { return StateEnum::CheckAttention; }
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot* bot) override;
    void Exit(Character::Bot* bot) override;
    GameCore::Attention attention;
    Engine::Vector3 position{0, 0, 0};  // the lure's target at entry
    bool isWalk = false;                // keep the current speed
};

}  // namespace FMS
