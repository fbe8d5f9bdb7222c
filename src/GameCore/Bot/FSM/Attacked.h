#pragma once
// The bot's recoil when the player strikes back during a catch.
// What exists now: its kind, danger and fields; its behaviour comes with the bot AI.
#include "GameCore/Bot/FSM/IState.h"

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
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
    Character::Bot* _bot = nullptr;
    GameCore::HideObject* hideObject = nullptr;
};

}  // namespace FMS
