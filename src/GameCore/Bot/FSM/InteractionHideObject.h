#pragma once
// The bot searches a hiding place: it opens it, pulls out a player hidden in it (then catches
// him with the place's own attack) or closes it again and patrols.
#include <memory>

#include "GameCore/Bot/FSM/IState.h"
#include "engine/core/Routine.h"

namespace GameCore {
class HideObject;
}

namespace FMS {

class InteractionHideObject : public IState {
public:
    explicit InteractionHideObject(GameCore::HideObject* place) : hideObject(place) {}
    uint8_t DangerIndex() const override { return 3; }
    StateEnum State() const override { return StateEnum::InteractionHideObjects; }
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot* bot) override;

    // The player's hidden mark names this place.
    static bool PlayerHiddenIn(Character::Bot* bot, GameCore::HideObject* place);

    GameCore::HideObject* hideObject = nullptr;
    Engine::RoutineHandle routine;

private:
    static Engine::Routine Search(std::weak_ptr<int> self, Character::Bot* bot, GameCore::HideObject* place);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace FMS
