#pragma once
// The bot wanders in the room it stands in (entered from cut-scene clips): once or twice it
// pauses, looks round and walks to a far point of the nearest other patrol area, then patrols.
// A watchdog stops the walk while the state is covered and resumes it, without the pause, once
// the state runs again.
#include <memory>

#include "GameCore/Bot/FSM/IState.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace FMS {

class WanderOnRoom : public IState {
public:
    WanderOnRoom() = default;
    uint8_t DangerIndex() const override { return 0; }
    StateEnum State() const override { return StateEnum::WanderOnRoom; }
    void Enter(Character::Bot* bot) override;
    void Execute(Character::Bot* bot) override;
    void Exit(Character::Bot* bot) override;
    // Another walk while walks are left (restarting the one running), else a patrol.
    void ApplyDecide();
    // A uniform value between 1 and MaxValue.
    static float RandomTimeObserver(float MaxValue);

    float _maxIteration = 0;
    float _currentIteration = 0;
    long long lastTickFrame = 0;  // frame of the last per-frame step
    Character::Bot* _bot = nullptr;
    Engine::Vector3 targetPoint{0, 0, 0};
    Engine::RoutineHandle walking;
    Engine::RoutineHandle watchdog;

private:
    void StartWalk(bool skipPause);
    using Token = std::weak_ptr<WanderOnRoom*>;
    static Engine::Routine Walk(Token self, int id, bool skipPause);
    static Engine::Routine Watchdog(Token self);
    // The routines hold it weakly: a state dropped without its Exit ends them.
    std::shared_ptr<WanderOnRoom*> alive_ = std::make_shared<WanderOnRoom*>(this);
    int walkId_ = 0;        // the walk whose handle is kept in walking
    bool covered_ = false;  // the walk was stopped while another state covered this one
};

}  // namespace FMS
