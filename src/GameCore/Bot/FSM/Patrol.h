#pragma once
// The bot walks from patrol area to patrol area, and chases the player it sees; without any
// patrol area it stands where it is and watches.
#include "GameCore/Bot/FSM/IState.h"

namespace FMS {

class Patrol : public IState {
public:
    bool _isFirstTarget = false;  // from entry until the first target is chosen
    bool standing = false;        // no patrol area to go to: it stands and watches

    uint8_t DangerIndex() const override { return 0; }
    StateEnum State() const override { return StateEnum::Patrol; }
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot* bot) override;
    void Exit(Character::Bot*) override {}
};

}  // namespace FMS
