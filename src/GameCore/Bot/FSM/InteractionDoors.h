#pragma once
// The interruption for a closed door on the bot's path: it opens the door and returns to the
// interrupted state. What exists now: its kind, danger and fields; the opening comes with the
// bot's doors.
#include <utility>

#include "GameCore/Bot/FSM/IState.h"
#include "engine/math/Vector3.h"

namespace GameCore {
class DoorContoller;
}

namespace FMS {

class InteractionDoors : public IState {
public:
    InteractionDoors(GameCore::DoorContoller* door, StatePtr brokenState)
        : door(door), brokenState(std::move(brokenState)), dangerIndex(this->brokenState ? this->brokenState->DangerIndex() : 0) {}

    GameCore::DoorContoller* door = nullptr;
    StatePtr brokenState;
    Engine::Vector3 brokenDestination{0, 0, 0};
    uint8_t dangerIndex = 0;  // that of the interrupted state
    Character::Bot* bot = nullptr;

    uint8_t DangerIndex() const override { return dangerIndex; }
    StateEnum State() const override { return StateEnum::InteractionDoors; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
};

}  // namespace FMS
