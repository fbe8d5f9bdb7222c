/*
 * Drives the bot from a stack of states whose top one executes each frame. ChangeState pops the
 * top and then pushes, resumes or replaces; AddState enters a state and raises OnState, which
 * OnStateHandler uses to track the previous state and to run a lure held back during a door
 * opening. Lures, zone changes and new paths arrive as events, while Update looks for doors and
 * off-mesh links once the state has run. Awake looks up the components and enters the first state;
 * Start applies the difficulty tuning afterwards.
 */
#include "GameCore/Bot/Bot.h"

#include <cmath>
#include <limits>

#include "Amble/Player.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/BotEyes.h"
#include "GameCore/Bot/BotHeadRotator.h"
#include "GameCore/Bot/BotSoundManager.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/CharacterSteps.h"
#include "GameCore/Bot/DoorHelper/BotDoorHelper.h"
#include "GameCore/Bot/DoorHelper/DoorBotCollector.h"
#include "GameCore/Bot/BotCreakingAura.h"
#include "GameCore/Bot/FarFromEnemyZone.h"
#include "GameCore/Bot/FSM/CheckAttention.h"
#include "GameCore/Bot/FSM/InteractionLadders.h"
#include "GameCore/Bot/FSM/InteractionVentilation.h"
#include "GameCore/Bot/FSM/Jump.h"
#include "GameCore/Bot/FSM/JumpPickUp.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/InVentilationMarker.h"
#include "GameCore/Bot/RigOffset.h"
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"
#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Tools/Log.h"
#include "GameCore/VirtualCamera/VirtualCameraCollection.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Character {

namespace {
// The match's game-speed multiplier, read at each speed change; 1 without a match controller.
float SpeedMultiplier() {
    auto* gm = GameCore::GameManager::Instance();
    return gm ? gm->SpeedMultiplier : 1.0f;
}
}  // namespace

ENGINE_REGISTER(Bot, "Character.Bot").Base("Character.Character");

// The quoted keys are independent of the member names: "eyes" fills eyes_. Several values read
// here, such as the patrol and pursuit speeds, are overwritten by InitBotStats when a difficulty
// row exists.
void Bot::Fields(Engine::FieldVisitor& f) {
    Character::Fields(f);
    f("TimeWallHack", TimeWallHack);
    f("DistanceToChangeTarget", DistanceToChangeTarget);
    f("SpeedPatrulMove", SpeedPatrulMove);
    f("SpeedPursuitMove", SpeedPursuitMove);
    f("SpeedSneakMove", SpeedSneakMove);
    f("SpeedVentilationMove", SpeedVentilationMove);
    f("TimeToSearchPlayer", TimeToSearchPlayer);
    f("StartPursuitDelay", StartPursuitDelay);
    f("VentilationSpeedCoefficient", VentilationSpeedCoefficient);
    f("_distanceHit", _distanceHit);
    f("ChanceChangePatruleOnObserver", ChanceChangePatruleOnObserver);
    f("TimeObserverOnWanderOnRoom", TimeObserverOnWanderOnRoom);
    f("eyes", eyes_);
    f("headRotator", headRotator_);
    f("CreakingAura", creakingAura_);
}

// --- state stack -----------------------------------------------------------------------------

void Bot::ChangeState(FMS::StatePtr newState, bool reset) {
    // A null state is refused before anything is popped, so a bad call leaves the running state in
    // place.
    if (!newState) return;
    if (StatesStack.empty()) {
        AddState(std::move(newState));
        return;
    }
    FMS::StatePtr left = StatesStack.back();
    StatesStack.pop_back();
    // Keeps the popped state alive after it leaves the stack, and gives AddState the old state to
    // announce when the stack is now empty.
    prevState_ = left;
    // Exit runs after the pop, so CurrentState() inside it already returns the state below, or
    // none.
    left->Exit(this);
    if (StatesStack.empty()) {
        AddState(std::move(newState));
    } else if (StatesStack.back()->State() != newState->State()) {
        // With [Patrol, CheckAttention], a change to another CheckAttention pops the old one,
        // finds Patrol below and pushes the new one. A change to Patrol would instead resume the
        // Patrol below and drop the object passed in.
        AddState(std::move(newState));
    } else if (reset) {
        StatesStack.pop_back();  // replaced without its Exit
        AddState(std::move(newState));
    }  // else the state below is resumed as it is: no Enter, no OnState
    GameCore::Log::Write("Бот поменял состояние на {0}", CurrentState() ? static_cast<int>(CurrentState()->State()) : -1);
}

void Bot::AddState(FMS::StatePtr newState) {
    if (!newState) return;
    // The old state announced is the one beneath the new state; only on an empty stack is it the
    // last one popped, and null for the very first state.
    FMS::IState* old = StatesStack.empty() ? prevState_.get() : StatesStack.back().get();
    FMS::StatePtr keepOld = StatesStack.empty() ? prevState_ : StatesStack.back();  // alive for the raise
    // Enter comes before the push, so CurrentState() inside it does not yet return newState.
    newState->Enter(this);
    StatesStack.push_back(newState);
    GameCore::Log::Write("Бот поменял состояние на {0}", static_cast<int>(newState->State()));
    OnState.Invoke(old, newState.get());
}

// Turns the raw pointer from the event into shared ownership by finding its owner on the stack. A
// state that is no longer there leaves prevState_ as it was.
void Bot::SetPrevState(FMS::IState* state) {
    if (!state || prevState_.get() == state) return;
    for (auto& s : StatesStack)
        if (s.get() == state) {
            prevState_ = s;
            return;
        }
}

void Bot::OnStateHandler(FMS::IState* oldState, FMS::IState* newState) {
    (void)newState;
    if (!oldState) return;
    SetPrevState(oldState);
    if (oldState->State() == FMS::StateEnum::InteractionDoors && OnCurrentStateEnd) {
        // Copied and cleared before the call, because the pending action changes state and so can
        // come back into this handler; the nested call then finds nothing left to run.
        auto pending = OnCurrentStateEnd;
        OnCurrentStateEnd = GameCore::Action<>();
        pending();
    }
}

// --- what others call ------------------------------------------------------------------------

void Bot::OnAttention(GameCore::Attention att) {
    if (PlayerAbsoluteDetected()) return;
    if (IsFar && !att.Loud) return;
    FMS::IState* current = CurrentState();
    if (current && current->State() == FMS::StateEnum::Pursuit) return;
    // A lure would replace a running catch.
    if (current && current->State() == FMS::StateEnum::Killing) return;
    Engine::Debug::Log("OnAttention Bot");
    if (!current || current->State() != FMS::StateEnum::InteractionDoors) {
        // With reset false, a new lure during CheckAttention still starts a fresh state, unless
        // another CheckAttention lies directly below, which is then resumed.
        ChangeState(std::make_shared<FMS::CheckAttention>(att, false), false);
        return;
    }
    // Opening a door: only the last lure heard is acted on, when the door ends.
    OnCurrentStateEnd = GameCore::Action<>::Guarded(
        this, [this, att] { ChangeState(std::make_shared<FMS::CheckAttention>(att, false), false); });
}

// Listeners of OnFreezeEvent are told even when the bot is far; the early return skips only the
// bot's own animation, update and speed.
void Bot::OnFreeze(bool state) {
    OnFreezeEvent.Invoke(state);
    if (IsFar) return;
    auto* agent = Agent();
    if (state) {
        if (auto* anim = AnimController()) anim->Freeze(true);
        set_enabled(false);
        // Must be read before UpdateSpeed(0), or zero would be restored later.
        _oldSpeed = agent ? agent->speed() : 0.0f;
        UpdateSpeed(0);
    } else {
        if (auto* anim = AnimController()) anim->Freeze(false);
        set_enabled(true);
        // The saved value already contains the match and duct factors, so it goes straight to the
        // agent. Through UpdateSpeed, a saved 3 with a multiplier of 1.5 would become 4.5.
        if (agent) agent->set_speed(_oldSpeed);
    }
}

void Bot::Teleport(const Engine::Vector3& targetPoint) {
    auto* agent = Agent();
    if (agent && agent->Warp(targetPoint)) {
        // Drops the old destination, so the bot does not walk back towards it from the new place.
        agent->ResetPath();
        return;
    }
    // An agent switched off (hidden bot, a crossing) cannot warp: it stands where the
    // transform is once it is back.
    if (agent && agent->isActiveAndEnabled()) agent->ResetPath();
    transform()->set_position(targetPoint);
}

void Bot::ResetBot() {
    RigOffset::ResetParam.Invoke();
    // A crossing cut off by the reset gives the agent and the per-frame work back.
    if (auto* link = dynamic_cast<FMS::LinkState*>(CurrentState())) link->EndCutShort();
    set_InVentilation(false);
}

void Bot::SetActiveKillingCamera() {
    if (auto* gm = GameCore::GameManager::Instance())
        if (Engine::GameObject* cam = gm->ItemCamera.get()) cam->SetActive(false);
    GameCore::VirtualCameraCollection::ActiveCamera(GameCore::VirtualCamType::Killing);
}

// When no door is found, the helper keeps the next door it was given earlier.
void Bot::ChekDoor(const Engine::NavMeshPath& path) {
    auto* doors = DoorHelper();
    if (!doors) return;
    // The reach passed is twice the distance walked between checks in Update, so successive
    // searches overlap: with DistanceOpen 1.5 it is 3, searched again after 1.5 walked.
    if (auto* door = GameCore::DoorBotCollector::CheckDoorOnThePath(path, 2 * doors->DistanceOpen)) doors->SetNextDoor(door);
}

void Bot::ApplyNavMeshLink() {
    auto* agent = Agent();
    if (!agent) return;
    Engine::OffMeshLinkData data = agent->currentOffMeshLinkData();
    Engine::NavMeshLink* link = data.owner.get();
    // Taken before ChangeState pops it, so the link state receives the interrupted state and
    // shares its ownership.
    FMS::StatePtr broken = StatesStack.empty() ? nullptr : StatesStack.back();
    FMS::StatePtr linkState;
    // The link component's area wins; the agent's own link data is the fallback when the link has
    // no owner.
    switch (link ? link->area() : data.area) {
        case 5: linkState = std::make_shared<FMS::InteractionLadders>(link, broken); break;
        case 6: linkState = std::make_shared<FMS::InteractionVentilation>(link, broken); break;
        case 7: linkState = std::make_shared<FMS::Jump>(link, broken); break;
        case 8: linkState = std::make_shared<FMS::JumpPickUp>(link, broken); break;
        default: isNavMeshLink = false; return;  // the agent crosses it by itself
    }
    // Set before the change, so the flag already holds while the link state enters, and Update
    // does not apply the same link again.
    isNavMeshLink = true;
    // Reset is true because a link state of the same kind below would hold its own link and must
    // be replaced, not resumed.
    ChangeState(std::move(linkState), true);
}

// Compares the exact runtime class, so naming a base class does not match a state derived from it.
bool Bot::IsCurrentState(const std::vector<std::type_index>& types) const {
    FMS::IState* top = CurrentState();
    if (!top) return false;
    for (const auto& t : types)
        if (t == std::type_index(typeid(*top))) return true;
    return false;
}

// Angle 0 points along +Z and 90 along +X. With the head at yaw 90, a relative -90 gives 0 and so
// (0, 0, 1). Without eyes or a head transform, the bot's own yaw is used.
Engine::Vector3 Bot::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) {
        auto* e = eyes();
        Engine::Transform* head = e && e->headTransform ? e->headTransform.get() : transform();
        angleInDegrees += head->eulerAngles().y;
    }
    float a = angleInDegrees * Engine::Mathf::Deg2Rad;
    return {std::sin(a), 0, std::cos(a)};
}

// A zone's view factor that cannot be divided by again counts as none.
static float ViewFactor(const GameCore::FarFromEnemyZone* zone) {
    return zone->viewAngleMultiplier > 0 ? zone->viewAngleMultiplier : 1.0f;
}

// A null zone means leaving, any other means entering. A view angle of 90 with factor 0.5 becomes
// 45; leaving divides by 0.5 and restores 90. Entering a second zone undoes the first before
// applying its own, so factors never pile up.
void Bot::OnFarZone(GameCore::FarFromEnemyZone* zone) {
    auto* e = eyes();
    if (currentFarZone_ || zone == nullptr) {
        // Leaving (or entering another zone first undoes the one remembered).
        if (!currentFarZone_) return;
        _distanceHitMltplr = 1;
        hitIgnoreObstacle_ = false;
        // Divides by the factor remembered at entry, not the zone's present one, so the undo
        // matches even if the zone's value has changed since.
        if (e) e->viewAngle /= farZoneViewFactor_;
        currentFarZone_ = nullptr;
        farZoneViewFactor_ = 1;
        if (!zone) return;
    }
    currentFarZone_ = zone;
    farZoneViewFactor_ = ViewFactor(zone);
    _distanceHitMltplr = zone->distanceHitMultiplier;
    if (e) e->viewAngle *= farZoneViewFactor_;
    hitIgnoreObstacle_ = zone->ignoreObstacles;
}

// The Ghost status hides the player whatever the eyes report, and a bot without eyes detects
// nobody.
bool Bot::PlayerAbsoluteDetected() const {
    if (GameCore::BotStatus::Status() == GameCore::BotStatus::StatusState::Ghost) return false;
    auto* e = eyes();
    return e && e->PlayerAbsoluteVisibility();
}

bool Bot::PlayerBaseDetected() const {
    if (GameCore::BotStatus::Status() == GameCore::BotStatus::StatusState::Ghost) return false;
    auto* e = eyes();
    return e && e->PlayerBaseVisibility();
}

// The comparison is strict: at the default 0.5, a distance of 0.4 counts as arrived and exactly
// 0.5 does not.
bool Bot::CantMoveToNextTarget() const {
    return !CanMove() || Engine::Vector3::Distance(Position(), _targetPoint) < DistanceToChangeTarget;
}

// On false the old target and path are left untouched.
bool Bot::SetNewTarget() {
    auto* points = PointsContainer::Inst();
    if (!points) return false;
    auto* area = points->GetNewPatrulePoint();
    // A single area is patrolled on its own; without any the bot stands and keeps watching.
    if (!area && points->PatrulePoints().size() == 1) area = points->PatrulePoints().front().get();
    if (!area) return false;
    SetNewTarget(points->GetPointInArea(area));
    return true;
}

void Bot::SetNewTarget(const Engine::Vector3& point) {
    // Stored as well as walked to, because CantMoveToNextTarget measures against it.
    _targetPoint = point;
    MoveToTarget(point);
}

// A speed of 2 with multiplier 1.5 and duct coefficient 0.5 gives 1.5. The factors are read only
// at the call, so after either changes the speed must be set again to take it in.
void Bot::UpdateSpeed(float speed) {
    float s = speed * SpeedMultiplier();
    if (InVentilation()) s *= VentilationSpeedCoefficient;
    Character::UpdateSpeed(s);
}

// The duct coefficient, hit distance and target distance are not part of the row and keep their
// scene values.
void Bot::InitBotStats() {
    auto* controller = GameCore::DifficultyController::Instance();
    GameCore::DifficultyData* row = controller ? controller->GetCurrentDifficultyData() : nullptr;
    if (!row) return;  // no difficulty service: the scene's values stay
    const auto& c = row->difficulty.botConfig;
    SpeedPatrulMove = c.PatruleSpeed;
    SpeedPursuitMove = c.PursuitSpeed;
    TimeWallHack = c.WallHackTime;
    SpeedSneakMove = c.SneakSpeed;
    TimeToSearchPlayer = c.SneakTime;
    ChanceChangePatruleOnObserver = c.AdditionalPatruleChance;
    StartPursuitDelay = c.PursuitDelay;
}

Engine::Vector3 Bot::Position() const { return transform()->position(); }
float Bot::Height() const { return Agent() ? Agent()->height() : 0.0f; }
// Without an agent this is 0, the same value as on arrival.
float Bot::RemainingDistance() const { return Agent() ? Agent()->remainingDistance() : 0.0f; }

// The marker component is itself the state; there is no separate flag to keep in step.
bool Bot::InVentilation() const { return GetComponent<InVentilationMarker>() != nullptr; }

void Bot::set_InVentilation(bool value) {
    // Setting the current value again changes nothing, hitIgnoreObstacle_ included.
    if (value == InVentilation()) return;
    // The marker is removed immediately, so InVentilation() is already false for whatever runs
    // next.
    if (value) gameObject()->AddComponent<InVentilationMarker>();
    else Engine::Object::DestroyImmediate(GetComponent<InVentilationMarker>());
    // OnFarZone writes this flag too; the later write stands.
    hitIgnoreObstacle_ = value;
}

Amble::Player* Bot::Player() {
    // While no player has been found, each call searches the scene again.
    if (!player_)
        if (auto* go = Engine::GameObject::FindWithTag("Player")) player_.Reset(go->GetComponent<Amble::Player>());
    return player_.get();
}

// Infinity makes every "closer than" test fail when there is no player.
float Bot::PlayerDistance() {
    auto* p = Player();
    return p ? Engine::Vector3::Distance(Position(), p->transform()->position()) : std::numeric_limits<float>::infinity();
}

// --- lifecycle -------------------------------------------------------------------------------

void Bot::Awake() {
    // A sneak cut short by the end of the last match would leave the steps silent in this one.
    GameCore::CharacterSteps::BotStepsSound = true;
    // The voice and the neck may sit on the bot's head.
    soundManager_.Reset(GetComponentInChildren<BotSoundManager>(true));
    // References assigned in the scene win; only empty ones are looked up.
    if (!headRotator_) headRotator_.Reset(GetComponentInChildren<BotHeadRotator>(true));
    if (!eyes_) eyes_.Reset(GetComponent<GameCore::BotEyes>());
    if (!animController) animController.Reset(GetComponentInChildren<BotAnimController>(true));
    Initilize();
    if (!creakingAura_) creakingAura_.Reset(GetComponent<GameCore::BotCreakingAura>());
    // Patrol is entered before Start subscribes OnStateHandler, so the handler does not see this
    // first change. collider_ is filled only on the next line.
    ChangeState(std::make_shared<FMS::Patrol>(), false);
    collider_.Reset(GetComponent<Engine::Collider>());
    OnRecalculatePath.Subscribe(GameCore::Action<Engine::NavMeshPath>(this, &Bot::ChekDoor));
    _oldPosition = Position();
    GameCore::GameLoadManager::MarkLoaded(GameCore::GameLoadManager::GameElements::BotController);
    GameCore::FarFromEnemyZone::OnTriggered.Subscribe(GameCore::Action<GameCore::FarFromEnemyZone*>(this, &Bot::OnFarZone));
    farZoneSubscribed_ = true;
}

void Bot::OnEnable() {
    doorHelper_.Reset(GetComponent<GameCore::BotDoorHelper>());
    // Paired with OnDisable, so lures reach the bot only between the two.
    GameCore::GameEventManager::OnAttention.Subscribe(GameCore::Action<GameCore::Attention>(this, &Bot::OnAttention));
    GameCore::VirtualCameraCollection::ActiveCamera(GameCore::VirtualCamType::None);
}

void Bot::OnDisable() {
    GameCore::GameEventManager::OnAttention.UnSubscribe(GameCore::Action<GameCore::Attention>(this, &Bot::OnAttention));
}

void Bot::Start() {
    InitBotStats();
    // The first state was entered at creation, before the tuning: it runs at the tuned speed.
    if (auto* top = CurrentState(); top && top->State() == FMS::StateEnum::Patrol) UpdateSpeed(SpeedPatrulMove);
    // OnState is static and outlives the bot; the flag tells OnDestroy whether Start ever got as
    // far as subscribing.
    OnState.Subscribe(BotHandler(this, &Bot::OnStateHandler));
    stateHandlerSubscribed_ = true;
}

void Bot::CalculateDistance() {
    Engine::Vector3 at = Position();
    // The limit is on the squared length, about 0.00001 units of movement. _oldPosition stays put
    // on this return, so tiny steps add up until they count.
    if ((at - _oldPosition).sqrMagnitude() < 9.9999994e-11f) return;
    _moveDistance += Engine::Vector3::Distance(at, _oldPosition);
    _oldPosition = at;
}

void Bot::Update() {
    CheckAgentAreas();
    // The state acts first, so the path, distance and link checks below see what it did this
    // frame.
    if (auto* top = CurrentState()) top->Execute(this);
    auto* agent = Agent();
    _lastLenght = agent ? static_cast<int>(agent->path().corners().size()) : 0;
    CalculateDistance();
    if (auto* doors = DoorHelper(); doors && _moveDistance > doors->DistanceOpen) {
        if (agent) ChekDoor(agent->path());
        // Starts again from zero; distance walked beyond DistanceOpen is not carried over.
        _moveDistance = 0;
    }
    // For areas left to the agent the flag stays false, so this is asked again each frame until
    // the agent is off the link.
    if (!isNavMeshLink && agent && agent->isOnOffMeshLink()) ApplyNavMeshLink();
}

void Bot::OnDestroy() {
    GameCore::DoorBotCollector::Dispose();
    OnRecalculatePath.UnSubscribe(GameCore::Action<Engine::NavMeshPath>(this, &Bot::ChekDoor));
    if (farZoneSubscribed_)
        GameCore::FarFromEnemyZone::OnTriggered.UnSubscribe(GameCore::Action<GameCore::FarFromEnemyZone*>(this, &Bot::OnFarZone));
    farZoneSubscribed_ = false;
    if (stateHandlerSubscribed_) OnState.UnSubscribe(BotHandler(this, &Bot::OnStateHandler));
    stateHandlerSubscribed_ = false;
}

}  // namespace Character
