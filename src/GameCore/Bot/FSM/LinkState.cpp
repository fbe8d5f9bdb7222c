/*
 * Carries a bot over a navigation link by hand and returns it to what it was doing. SaveData
 * records the interrupted state and destination, and a derived state passes its crossing to
 * StartCrossing, which runs it under a StopGuard. The crossing moves the bot with the GoToPoint
 * family and ends in FinishCrossing, which turns the agent on and calls LoadData. A crossing that
 * stops early is closed by EndCutShort instead. The flags finished_ and cut_ keep these two
 * endings from both running, and the order in which they are set matters.
 */
#include "GameCore/Bot/FSM/LinkState.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/RigOffset.h"
#include "GameCore/Curves/CurveCollection.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshLink.h"

namespace FMS {

namespace {
// How far a bot cut off mid-crossing may stand from the mesh it is put back on.
constexpr float kBackOnMeshRadius = 4.0f;
// A time step that keeps the step count of a curve finite at time scale 0.
float StepTime() { return std::max(Engine::Time::deltaTime(), 1e-4f); }
}  // namespace

// --- data ------------------------------------------------------------------------------------

void LinkState::SaveData(Engine::NavMeshLink* link, StatePtr broken) {
    linkData = link;
    brokenState = std::move(broken);
    // Reads the member, since the parameter has just been moved from.
    dangerIndex = brokenState ? brokenState->DangerIndex() : 0;
    bot = GameCore::BotStatus::Bot();
    botRef_.Reset(bot);
    Engine::NavMeshAgent* agent = bot ? bot->Agent() : nullptr;
    // Taken while the interrupted walk's goal is still the agent's destination; LoadData sends the
    // bot back there.
    brokenDestination = agent ? agent->destination() : (bot ? bot->Position() : Engine::Vector3::zero);
}

Engine::Vector3 LinkState::LinkStart() const {
    if (!linkData) return bot ? bot->Position() : Engine::Vector3::zero;
    // The link's point is an offset from its position: (1, 0, 0) on a link at (5, 0, 2) gives (6,
    // 0, 2).
    return linkData->startPoint() + linkData->transform()->position();
}

Engine::Vector3 LinkState::LinkEnd() const {
    if (!linkData) return bot ? bot->Position() : Engine::Vector3::zero;
    return linkData->endPoint() + linkData->transform()->position();
}

void LinkState::NearestEnds(const Engine::Vector3& from, Engine::Vector3& start, Engine::Vector3& end) const {
    Engine::Vector3 a = LinkStart();
    Engine::Vector3 b = LinkEnd();
    // On equal distances the link's end becomes the start.
    if (Engine::Vector3::Distance(from, a) < Engine::Vector3::Distance(from, b)) {
        start = a;
        end = b;
    } else {
        start = b;
        end = a;
    }
}

// --- the agent and the per-frame work --------------------------------------------------------

void LinkState::SetActiveNavMeshController(bool value) {
    Character::Bot* b = botRef_.get();
    if (!b) return;
    // Switched together, so that during a crossing the routines here move the bot without its own
    // step or the agent.
    b->set_enabled(value);
    if (Engine::NavMeshAgent* agent = b->Agent()) agent->set_enabled(value);
}

void LinkState::LoadData() {
    Character::Bot* b = botRef_.get();
    if (!b) return;
    // Straight to the agent: the bot's own walk skips a destination equal to its last one.
    Engine::NavMeshAgent* agent = b->Agent();
    // An agent that is off gets no destination, so callers must enable it first, as FinishCrossing
    // does.
    if (agent && agent->isActiveAndEnabled()) {
        agent->SetDestination(brokenDestination);
        b->OnRecalculatePath.Invoke(agent->path());
    }
    // Nothing was interrupted (an empty stack): the bot patrols on.
    StatePtr next = brokenState ? brokenState : std::make_shared<Patrol>();
    b->ChangeState(next, false);
}

Engine::Quaternion LinkState::LookAt(const Engine::Vector3& target) const {
    Character::Bot* b = botRef_.get();
    if (!b) return Engine::Quaternion::identity;
    Engine::Vector3 dir = target - b->Position();
    dir.y = 0;
    // With the target straight above, below or at the bot there is no flat direction, so the
    // present rotation is kept.
    if (dir.sqrMagnitude() < 1e-8f) return b->transform()->rotation();
    return Engine::Quaternion::LookRotation(dir.normalized());
}

// --- movement --------------------------------------------------------------------------------

Engine::AnimationCurve LinkState::SceneCurve(int curveType, float fallback) {
    try {
        return GameCore::CurveCollection::GetCurve(static_cast<GameCore::CurveType>(curveType));
    } catch (const std::out_of_range& e) {
        Engine::Debug::LogError(std::string(e.what()) + "; the crossing moves at an even pace");
        // A flat curve keeps the crossing going at fallback times the move speed.
        return Engine::AnimationCurve::Constant(0, 1, fallback);
    }
}

// Captures the reference and the point by value, not this. It turns false when the bot is gone,
// which ends the loop that asks it.
LinkState::Condition LinkState::FartherThanArrival(Engine::Vector3 point) const {
    Engine::Ref<Character::Bot> b = botRef_;
    return [b, point] { return b && Engine::Vector3::Distance(b->Position(), point) > kArrival; };
}

// Returns alike on arrival and on a lost bot, so the caller has to check Cut before its next step.
// The facing is computed once at the start and then approached: at speed 2 and a 0.02 s frame each
// step covers 4% of the remaining turn. Clamping keeps a long frame from turning past the goal.
Engine::Routine LinkState::GoToPoint(Condition action, Engine::Vector3 point, float rotationSpeed, float moveSpeed, Tick onTick) {
    Engine::Ref<Character::Bot> b = botRef_;
    if (!b) co_return;
    const Engine::Quaternion look = LookAt(point);
    while (b && action()) {
        float dt = Engine::Time::deltaTime();
        Engine::Transform* t = b->transform();
        t->set_position(Engine::Vector3::MoveTowards(t->position(), point, moveSpeed * dt));
        t->set_rotation(Engine::Quaternion::Lerp(t->rotation(), look, Engine::Mathf::Clamp01(rotationSpeed * dt)));
        if (onTick) onTick();
        co_await Engine::WaitForNextFrame{};
    }
}

// Nothing here changes the position, so the condition has to end by something else, such as time;
// a distance test could hold forever.
Engine::Routine LinkState::LookToPoint(Condition action, Engine::Vector3 point, float rotationSpeed, Tick onTick) {
    Engine::Ref<Character::Bot> b = botRef_;
    if (!b) co_return;
    const Engine::Quaternion look = LookAt(point);
    while (b && action()) {
        Engine::Transform* t = b->transform();
        t->set_rotation(Engine::Quaternion::Lerp(t->rotation(), look, Engine::Mathf::Clamp01(rotationSpeed * Engine::Time::deltaTime())));
        if (onTick) onTick();
        co_await Engine::WaitForNextFrame{};
    }
}

Engine::Routine LinkState::MoveToPoint(Condition action, Engine::Vector3 point, float moveSpeed, Tick onTick) {
    Engine::Ref<Character::Bot> b = botRef_;
    if (!b) co_return;
    while (b && action()) {
        Engine::Transform* t = b->transform();
        t->set_position(Engine::Vector3::MoveTowards(t->position(), point, moveSpeed * Engine::Time::deltaTime()));
        if (onTick) onTick();
        co_await Engine::WaitForNextFrame{};
    }
}

Engine::Routine LinkState::GoToPoint(Condition action, Engine::Vector3 point, float rotationSpeed, float moveSpeed,
                                     Engine::AnimationCurve curve, Tick onTick) {
    Engine::Ref<Character::Bot> b = botRef_;
    if (!b) co_return;
    const Engine::Quaternion look = LookAt(point);
    // Estimates the steps at 1 m/s with the current frame time: 4 m at 0.02 s gives 200, and the
    // curve is read at 1/200, 2/200 and so on. A crossing averaging 2 m/s arrives after about 100
    // steps and uses only the first half of the curve. The minimum of 1 avoids dividing by zero
    // when the bot is already there.
    const float expected = std::max(1.0f, Engine::Vector3::Distance(b->Position(), point) / StepTime());
    float counter = 1;
    while (b && action()) {
        float dt = Engine::Time::deltaTime();
        // A curve that falls to nothing would hold the bot in mid-air for good.
        float speed = std::max(curve.Evaluate(counter / expected), 0.01f) * moveSpeed;
        Engine::Transform* t = b->transform();
        t->set_position(Engine::Vector3::MoveTowards(t->position(), point, speed * dt));
        t->set_rotation(Engine::Quaternion::Lerp(t->rotation(), look, Engine::Mathf::Clamp01(rotationSpeed * dt)));
        counter += 1;
        if (onTick) onTick();
        co_await Engine::WaitForNextFrame{};
    }
}

// --- the crossing ----------------------------------------------------------------------------

void LinkState::StartCrossing(Engine::Routine crossing) {
    Character::Bot* b = botRef_.get();
    if (!b) return;
    routine = b->StartRoutine(Guarded(std::move(crossing)));
}

Engine::Routine LinkState::Guarded(Engine::Routine crossing) {
    // Lives in the coroutine's frame, so its destructor runs whether the crossing returns or the
    // routine is destroyed while waiting.
    StopGuard guard{shared_from_this()};
    co_await crossing;
}

LinkState::StopGuard::~StopGuard() {
    // Acts only when neither ending has claimed the crossing, for example when other code stops
    // the bot's routines.
    if (state && !state->finished_ && !state->cut_) state->SwitchOnWhereStopped();
}

void LinkState::SwitchOnWhereStopped() {
    // Only flags: the object is on its way out of the hierarchy, and when it comes back the
    // agent stands on the mesh near it and the bot's own step ends the crossing.
    SetActiveNavMeshController(true);
}

Engine::Routine LinkState::FinishCrossing(const char* trigger) {
    // A crossing that ends within its own Enter waits until it is the state on top.
    while (!cut_ && botRef_ && botRef_->CurrentState() != this) co_await Engine::WaitForNextFrame{};
    if (cut_ || !botRef_) co_return;
    // Set before the switch in LoadData, so that Exit and the guard treat the crossing as complete
    // and do not cut it short.
    finished_ = true;
    SetActiveNavMeshController(true);
    if (trigger)
        if (auto* anim = botRef_->AnimController()) anim->SetTrigger(trigger);
    LoadData();
}

// Catches a crossing whose routine stopped without finishing. The bot goes on patrol rather than
// back to the interrupted state.
void LinkState::Execute(Character::Bot* b) {
    if (finished_ || cut_ || routine.IsRunning()) return;
    EndCutShort();
    b->ChangeState(std::make_shared<Patrol>(), false);
}

void LinkState::Exit(Character::Bot* b) {
    b->isNavMeshLink = false;
    if (!finished_) EndCutShort();
}

// Can be called repeatedly: after Execute has used it, the call from Exit returns at the first
// test.
void LinkState::EndCutShort() {
    if (finished_ || cut_) return;
    // Comes before StopRoutine, because destroying the routine runs the guard, which must find the
    // crossing already claimed.
    cut_ = true;
    Character::Bot* b = botRef_.get();
    if (!b) return;
    b->isNavMeshLink = false;
    if (routine) b->StopRoutine(routine);
    routine = {};
    SetActiveNavMeshController(true);
    if (auto* anim = b->AnimController()) {
        // A halted ladder climb leaves the animator at speed 0, which would freeze the next
        // state's animations.
        anim->SetSpeed(1);
        anim->SetBool("Climbing", false);
    }
    // A crawl cut off leaves the duct with it.
    if (b->InVentilation()) {
        Character::RigOffset::ChangeBotOffset.Invoke(Engine::Vector3::zero);
        b->set_InVentilation(false);
    }
    Engine::NavMeshHit hit;
    // With no mesh within the radius the bot stays where it was cut off.
    if (Engine::NavMesh::SamplePosition(b->Position(), hit, kBackOnMeshRadius, Engine::NavMesh::AllAreas)) b->Teleport(hit.position);
}

}  // namespace FMS
