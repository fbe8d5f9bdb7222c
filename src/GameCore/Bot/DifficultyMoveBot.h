#pragma once
// A scene object bound to one kind of bot movement (ladder, duct, garage jump): hidden, and
// shown while the bot hunts the player when the difficulty lets the bot move that way.
#include "engine/core/Component.h"

namespace FMS {
class IState;
}

namespace GameCore {

class DifficultyMoveBot : public Engine::Behaviour {
public:
    bool MoveOnLadder = false;
    bool MoveOnVentilation = false;
    bool MoveOnGarageJump = false;

    void Start() override;
    void OnDestroy() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    void OnState(FMS::IState* oldState, FMS::IState* newState);
    bool subscribed_ = false;
};

}  // namespace GameCore
