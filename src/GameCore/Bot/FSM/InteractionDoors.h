#pragma once
// The interruption for a closed door on the bot's path: the bot walks to the door's nearest
// approach point, faces the handle, opens the door and returns to the interrupted state, which
// keeps its danger meanwhile.
#include <memory>
#include <utility>

#include "GameCore/Bot/FSM/IState.h"
#include "engine/core/Routine.h"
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
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot*) override {}
    // Stops every routine hosted by the bot component, the interrupted state's too.
    void Exit(Character::Bot* bot) override;

private:
    static Engine::Routine Open(std::weak_ptr<int> self, InteractionDoors* state);
    // Back to the interrupted state (WanderOnRoom entered again), or a patrol without one.
    static void Resume(Character::Bot* bot, InteractionDoors* state);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace FMS
