#pragma once
// The bot searches a hiding place and pulls out a player hidden in it.
// What exists now: its kind, danger and fields; its behaviour comes with the bot AI.
#include "GameCore/Bot/FSM/IState.h"

namespace GameCore {
class HideObject;
}

namespace FMS {

class InteractionHideObject : public IState {
public:
    explicit InteractionHideObject(GameCore::HideObject* place) : hideObject(place) {}
    uint8_t DangerIndex() const override { return 3; }
    StateEnum State() const override { return StateEnum::InteractionHideObjects; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
    GameCore::HideObject* hideObject = nullptr;
};

}  // namespace FMS
