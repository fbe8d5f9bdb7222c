#pragma once
// The bot's recoil when the player strikes back during a catch: the player gets his controls
// (and, when pulled out of a hiding place, his place in front of it) back, and the bot patrols
// again after the weapon buff's time.
#include <memory>

#include "GameCore/Bot/FSM/IState.h"
#include "engine/core/Routine.h"

namespace GameCore {
class HideObject;
}

namespace FMS {

class Attacked : public IState {
public:
    Attacked() = default;
    explicit Attacked(GameCore::HideObject* place) : hideObject(place) {}
    uint8_t DangerIndex() const override { return 4; }
    StateEnum State() const override { return StateEnum::Attacked; }
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot* bot) override;

    // The weapon buff's recoil time in seconds (4 without its tuning record).
    static float RecoilTime();

    Character::Bot* _bot = nullptr;
    GameCore::HideObject* hideObject = nullptr;
    Engine::RoutineHandle routine;

private:
    static Engine::Routine Recoil(std::weak_ptr<int> self, Character::Bot* bot, float seconds);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace FMS
