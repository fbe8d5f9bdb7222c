#pragma once
// The bot runs to the out-of-house point (the fire alarm) and patrols again after the given
// seconds of game time; out there it counts as far.
#include <memory>

#include "GameCore/Bot/FSM/IState.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace FMS {

class RunAwayFromHouse : public IState {
public:
    // Nearer than this to the point the bot stands outside.
    static constexpr float kOutsideDistance = 1.0f;

    explicit RunAwayFromHouse(float time) : _time(time) {}
    uint8_t DangerIndex() const override { return 0; }
    StateEnum State() const override { return StateEnum::RunAwayFromHouse; }
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot* bot) override;
    void Exit(Character::Bot* bot) override;
    void IgnoreFreeze(bool ignore);
    float _time = 0;  // seconds before returning
    float _startTime = 0;
    Engine::Ref<Engine::Transform> target;
    bool timeFreeze = false;

private:
    // Held weakly by the freeze subscription: a state dropped without its Exit is skipped.
    GameCore::Action<bool> FreezeHandler();
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    Character::Bot* bot_ = nullptr;
};

}  // namespace FMS
