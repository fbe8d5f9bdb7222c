#pragma once
// The catch: takes control from the player, plays the attack (the hiding place's own one when
// the player was pulled out of it) and reports him caught once the attack reaches its fatal
// frame. An attack that never reaches it is given up after its length and a second.
#include <memory>

#include "GameCore/Bot/FSM/IState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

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
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot* bot) override;

    // The animation state whose start reports the catch.
    static constexpr const char* kFatalFrame = "FatalFrame";
    // Seconds waited for it when the attack's length is unknown.
    static constexpr float kFatalFrameFallback = 5;

    Character::Bot* bot = nullptr;
    Engine::RoutineHandle routine;
    GameCore::HideObject* hideObject = nullptr;  // the hiding place the player was pulled out of

private:
    using Token = std::weak_ptr<int>;
    static Engine::Routine Catch(Token self, Killing* state);
    static Engine::Routine ResetPlaceLater(Engine::Ref<GameCore::HideObject> place);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace FMS
