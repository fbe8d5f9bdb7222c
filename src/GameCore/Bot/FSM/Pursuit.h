#pragma once
// The chase: the bot follows the player to a guessed position and strikes when in reach. For
// TimeWallHack seconds after losing sight the guess still snaps to the player whenever the bot
// gets near it; then the bot goes to the last guess and sneaks.
#include <memory>
#include <vector>

#include "GameCore/Bot/FSM/IState.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/math/Vector3.h"

namespace GameCore {
class HideObject;
}

namespace FMS {

class Pursuit : public IState {
public:
    Pursuit() = default;
    uint8_t DangerIndex() const override { return 6; }
    StateEnum State() const override { return StateEnum::Pursuit; }
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot* bot) override;
    void Exit(Character::Bot* bot) override;

    void OnFreeze(bool freeze);
    void OnHide(GameCore::HideObject* hideObject, bool state);
    // nextState, or a patrol while the bot is in a duct.
    void CheckVentilationWithNewState(StatePtr nextState);

    float _timeWallHack = 0;
    Engine::Vector3 guessPosition{0, 0, 0};
    Character::Bot* bot = nullptr;
    bool firstRotating = false;  // not read

private:
    // Held weakly by the subscriptions: a state dropped without its Exit is skipped.
    GameCore::Action<bool> FreezeHandler();
    GameCore::Action<GameCore::HideObject*, bool> HideHandler();
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool subscribed_ = false;
};

}  // namespace FMS
