#pragma once
// The catch: takes control from the player and reports him caught.
// What exists now: its kind, danger and fields; its behaviour comes with the bot AI.
#include "GameCore/Bot/FSM/IState.h"

namespace GameCore {
class HideObject;
}

namespace FMS {

class Killing : public IState {
public:
    Killing() = default;
    explicit Killing(GameCore::HideObject* place) : hideObject(place) {}
    uint8_t DangerIndex() const override { return 7; }
    StateEnum State() const override { return StateEnum::Killing; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
    Character::Bot* bot = nullptr;
    GameCore::HideObject* hideObject = nullptr;  // the hiding place the player was pulled out of
};

}  // namespace FMS
