#pragma once
// The base of the states that carry the bot over an off-mesh link (ladder, duct, jumps): holds
// the link being crossed and the state it interrupted, switches the agent and the bot's
// per-frame work off for the crossing, moves the bot along scripted points on a routine hosted
// by the bot, and at the end enters the interrupted state again toward the old destination.
// A crossing cut short (another state forced, the bot reset, its object deactivated) gives the
// agent and the bot back, stands the bot on the nearest mesh point and leaves the interrupted
// state behind.
#include <functional>
#include <memory>
#include <utility>

#include "GameCore/Bot/FSM/IState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class NavMeshLink;
}
namespace Character {
class Bot;
}

namespace FMS {

class LinkState : public IState, public std::enable_shared_from_this<LinkState> {
public:
    StatePtr brokenState;
    uint8_t dangerIndex = 0;
    Character::Bot* bot = nullptr;
    Engine::Vector3 brokenDestination{0, 0, 0};
    Engine::NavMeshLink* linkData = nullptr;

    uint8_t DangerIndex() const override { return dangerIndex; }
    void Enter(Character::Bot*) override {}
    // Runs only while the bot's per-frame work is on: a crossing whose routine is gone without
    // its end was cut short, and the bot patrols from where it stands.
    void Execute(Character::Bot* b) override;
    // Clears the link flag; a crossing left before its end is ended as cut short.
    void Exit(Character::Bot* b) override;

    // The crossing's routine runs.
    bool Crossing() const { return routine.IsRunning(); }
    // The routine reached its end and handed the bot back.
    bool Finished() const { return finished_; }
    // Agent and per-frame work back on, out of any duct, on the nearest mesh point; the
    // interrupted state is not entered. Once only.
    void EndCutShort();

    // The link's world ends: its offsets plus the link object's position (rotation ignored).
    Engine::Vector3 LinkStart() const;
    Engine::Vector3 LinkEnd() const;
    // The nearer end to `from` first; at equal distances the link's end point first.
    void NearestEnds(const Engine::Vector3& from, Engine::Vector3& start, Engine::Vector3& end) const;

    // Keep going while true, asked before every step.
    using Condition = std::function<bool()>;
    using Tick = std::function<void()>;

protected:
    LinkState(Engine::NavMeshLink* link, StatePtr broken) { SaveData(link, std::move(broken)); }
    // Keeps the link, the interrupted state and its danger, the bot and the agent's destination.
    void SaveData(Engine::NavMeshLink* link, StatePtr broken);
    // The bot's per-frame work and its agent together.
    void SetActiveNavMeshController(bool value);
    // Walks on to the old destination and enters the interrupted state again.
    void LoadData();
    // Looking from the bot toward target, level.
    Engine::Quaternion LookAt(const Engine::Vector3& target) const;

    // Straight toward point by moveSpeed m/s, turning toward the rotation that looked at it at
    // the start; never past it.
    Engine::Routine GoToPoint(Condition action, Engine::Vector3 point, float rotationSpeed, float moveSpeed, Tick onTick = {});
    Engine::Routine LookToPoint(Condition action, Engine::Vector3 point, float rotationSpeed, Tick onTick = {});
    Engine::Routine MoveToPoint(Condition action, Engine::Vector3 point, float moveSpeed, Tick onTick = {});
    // The speed follows curve(step / expected steps), expected steps = distance / first time step.
    Engine::Routine GoToPoint(Condition action, Engine::Vector3 point, float rotationSpeed, float moveSpeed,
                              Engine::AnimationCurve curve, Tick onTick = {});
    // The scene's curve of that kind (GameCore::CurveType), or a flat one at fallback when the
    // scene has none (logged).
    static Engine::AnimationCurve SceneCurve(int curveType, float fallback);
    // Farther than 0.1 m from point.
    Condition FartherThanArrival(Engine::Vector3 point) const;

    // Starts the crossing on the bot; the routine holds the state alive.
    void StartCrossing(Engine::Routine crossing);
    // Marks the normal end, switches agent and bot on, sets the animation trigger (when given)
    // and hands over to the interrupted state (once this state is on top of the stack; nothing
    // when the crossing was cut short).
    Engine::Routine FinishCrossing(const char* trigger = nullptr);
    // The crossing was cut short: its routine goes no further.
    bool Cut() const { return cut_; }
    // For the crossing routines.
    template <class T>
    std::shared_ptr<T> Self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    static constexpr float kArrival = 0.1f;
    // Sub-routines are made in statements of their own and then awaited by name: g++ 12 destroys
    // the temporaries of a co_await expression twice.

    Engine::RoutineHandle routine;

private:
    // Lives in the routine's frame: when the routine is stopped before its end (the bot's
    // object deactivated) the agent and the bot are switched on for the next activation.
    struct StopGuard {
        std::shared_ptr<LinkState> state;
        ~StopGuard();
    };
    Engine::Routine Guarded(Engine::Routine crossing);
    void SwitchOnWhereStopped();

    bool finished_ = false;
    bool cut_ = false;
    Engine::Ref<Character::Bot> botRef_;
};

}  // namespace FMS
