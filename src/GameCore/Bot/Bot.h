#pragma once
// The match's single pursuer: a stack of states of which the top one runs each frame. Every
// state entered is announced through the class-wide OnState.
#include <typeindex>
#include <vector>

#include "GameCore/Bot/Attention.h"
#include "GameCore/Bot/Character.h"
#include "GameCore/Bot/FSM/IState.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Collider;
}
namespace Amble {
class Player;
}
namespace GameCore {
class BotEyes;
class BotDoorHelper;
class BotCreakingAura;
class FarFromEnemyZone;
}  // namespace GameCore

namespace Character {

class BotSoundManager;
class BotHeadRotator;

class Bot : public Character {
public:
    // (old state, new state); the old one is none for the first state.
    using BotHandler = GameCore::Action<FMS::IState*, FMS::IState*>;

    float TimeWallHack = 1;
    float DistanceToChangeTarget = 0.5f;
    float SpeedPatrulMove = 0;
    float SpeedPursuitMove = 0;
    float SpeedSneakMove = 0;
    float SpeedVentilationMove = 0;
    float TimeToSearchPlayer = 0;
    float StartPursuitDelay = 0;  // not read
    float VentilationSpeedCoefficient = 0.5f;
    int ChanceChangePatruleOnObserver = 0;  // percent
    float TimeObserverOnWanderOnRoom = 0;   // not read
    bool IsFar = false;  // stands at the out-of-house point
    bool isNavMeshLink = false;  // a link state runs
    int _lastLenght = 0;          // corner count of the last path
    Engine::Vector3 _oldPosition{0, 0, 0};
    float _moveDistance = 0;  // walked since the last door check

    // Leaves the top state and enters newState, or resumes the state below when it is of the
    // same kind (reset: replace it instead).
    void ChangeState(FMS::StatePtr newState, bool reset);
    // Enters newState on top of the current one.
    void AddState(FMS::StatePtr newState);
    // The top of the stack, or none.
    FMS::IState* CurrentState() const { return StatesStack.empty() ? nullptr : StatesStack.back().get(); }
    FMS::IState* PrevState() const { return prevState_.get(); }
    // Bottom first.
    std::vector<FMS::StatePtr> StatesStack;

    static inline GameCore::GameEvent<FMS::IState*, FMS::IState*> OnState;
    static inline GameCore::GameEvent<> OnUseRingAction;
    static inline GameCore::GameEvent<> OnExitHomeEvent;
    GameCore::GameEvent<bool> OnFreezeEvent;

    // Hears a lure (ignored while it sees the player, while far and not loud, and in pursuit;
    // during a door opening only the last one is kept for when the door ends).
    void OnAttention(GameCore::Attention att);
    void OnFreeze(bool state);
    void OnUseRing() { OnUseRingAction.Invoke(); }
    void OnExitHome() { OnExitHomeEvent.Invoke(); }
    // Warps the agent there and clears its path; an agent that cannot warp (switched off or
    // hidden) finds itself there when it is back.
    void Teleport(const Engine::Vector3& targetPoint);
    // The rig back to its first pose, a crossing under way ended as cut short, out of the duct.
    void ResetBot();
    // The item camera off and the killing view on.
    void SetActiveKillingCamera();
    // Looks for a door ahead on the path (every new destination and every DistanceOpen metres).
    void ChekDoor(const Engine::NavMeshPath& path);
    // Hands the off-mesh link under the agent to the link state of its area (5 ladder, 6 duct,
    // 7 jump down, 8 jump up); other areas are left to the agent.
    void ApplyNavMeshLink();
    // The top state's class is one of these.
    bool IsCurrentState(const std::vector<std::type_index>& types) const;
    // (sin a, 0, cos a); a is relative to the head's yaw unless global.
    Engine::Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;
    bool PlayerAbsoluteDetected() const;
    bool PlayerBaseDetected() const;
    // No path, or within DistanceToChangeTarget of the current target.
    bool CantMoveToNextTarget() const;
    // A point in a new patrol area (the only one when there is one), stored and walked to;
    // false without patrol areas.
    bool SetNewTarget();
    void SetNewTarget(const Engine::Vector3& point);
    // The agent's speed: speed × the match's speed multiplier (× the duct factor in a duct).
    void UpdateSpeed(float speed);
    // Copies the current difficulty row's bot tuning.
    void InitBotStats();

    Engine::Vector3 Position() const;
    float Height() const;             // the agent's
    float RemainingDistance() const;  // the agent's
    // The zone the player stands in, or none.
    GameCore::FarFromEnemyZone* currentFarZone() const { return currentFarZone_; }
    float DistanceHit() const { return _distanceHit * _distanceHitMltplr; }
    bool HitIgnoreObstacle() const { return hitIgnoreObstacle_; }
    bool InVentilation() const;
    void set_InVentilation(bool value);
    // The player component of the scene object tagged "Player", found once and cached.
    Amble::Player* Player();
    // Straight-line distance to the player; infinite without one.
    float PlayerDistance();
    Engine::Collider* Collider() const { return collider_.get(); }
    GameCore::BotEyes* eyes() const { return eyes_.get(); }
    GameCore::BotDoorHelper* DoorHelper() const { return doorHelper_.get(); }
    GameCore::BotCreakingAura* CreakingAura() const { return creakingAura_.get(); }
    BotSoundManager* SoundManager() const { return soundManager_.get(); }
    BotAnimController* AnimController() const { return animController.get(); }
    BotHeadRotator* headRotator() const { return headRotator_.get(); }
    Engine::Vector3 _targetPoint{0, 0, 0};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    void OnStateHandler(FMS::IState* oldState, FMS::IState* newState);
    void OnFarZone(GameCore::FarFromEnemyZone* zone);
    void CalculateDistance();
    void SetPrevState(FMS::IState* state);

    float _distanceHit = 3.5f;
    float _distanceHitMltplr = 1;
    bool hitIgnoreObstacle_ = false;
    float _oldSpeed = 0;
    FMS::StatePtr prevState_;
    GameCore::Action<> OnCurrentStateEnd;
    Engine::Ref<Engine::Collider> collider_;
    Engine::Ref<GameCore::BotEyes> eyes_;
    Engine::Ref<GameCore::BotDoorHelper> doorHelper_;
    Engine::Ref<GameCore::BotCreakingAura> creakingAura_;
    GameCore::FarFromEnemyZone* currentFarZone_ = nullptr;  // cleared on leaving
    float farZoneViewFactor_ = 1;  // the view factor applied on entering it
    Engine::Ref<BotSoundManager> soundManager_;
    Engine::Ref<BotHeadRotator> headRotator_;
    Engine::Ref<Amble::Player> player_;
    bool stateHandlerSubscribed_ = false;
    bool farZoneSubscribed_ = false;
};

}  // namespace Character
