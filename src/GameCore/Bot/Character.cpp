/*
 * Wraps a navigation agent: until Initilize has found one, the movement calls do nothing and the
 * queries return false or zero. Update records the area mask under the agent, and IsAgentOnArea
 * compares that stored mask with a named area, so its answer is as fresh as the last
 * CheckAgentAreas.
 */
#include "GameCore/Bot/Character.h"

#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Tools/NavMeshTools.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"

namespace Character {

ENGINE_REGISTER(Character, "Character.Character").Base("Engine.Behaviour");

void Character::Fields(Engine::FieldVisitor& f) { f("animController", animController); }

void Character::Initilize() {
    if (isInited) return;
    _agent.Reset(GetComponent<Engine::NavMeshAgent>());
    isInited = true;
}

void Character::Start() { Initilize(); }
void Character::Update() { CheckAgentAreas(); }

void Character::MoveToTarget(const Engine::Vector3& target) {
    auto* agent = _agent.get();
    if (!agent) return;
    // The limit is on the squared distance, about 0.00001 metres: a target moved by 0.001 gives
    // 0.000001 and passes, while repeating the same target every frame neither restarts the path
    // nor raises the event.
    if ((target - _lastTargetPos).sqrMagnitude() < 9.9999994e-11f) return;
    _lastTargetPos = target;
    agent->SetDestination(GameCore::NavMeshTools::GetNearest(target));
    OnRecalculatePath.Invoke(agent->path());
}

void Character::ResetPath() {
    auto* agent = _agent.get();
    if (agent && agent->isActiveAndEnabled()) agent->ResetPath();
}

bool Character::CanMove() const { return _agent && _agent->hasPath(); }
bool Character::Pending() const { return _agent && _agent->pathPending(); }

void Character::UpdateSpeed(float speed) {
    if (auto* agent = _agent.get()) agent->set_speed(speed);
}

Engine::Vector3 Character::Velocity() const { return _agent ? _agent->velocity() : Engine::Vector3(0, 0, 0); }

void Character::set_Velocity(const Engine::Vector3&) {
    if (auto* agent = _agent.get()) agent->set_velocity(Engine::Vector3(0, 0, 0));
}

// While the agent is missing or disabled the last mask stays as it was.
void Character::CheckAgentAreas() {
    auto* agent = _agent.get();
    if (!agent || !agent->isActiveAndEnabled()) return;
    Engine::NavMeshHit hit;
    agent->SamplePathPosition(Engine::NavMesh::AllAreas, 0, hit);
    currentAgentAreas_ = hit.mask;
}

// Compares the whole mask, not one bit: index 3 needs a mask of exactly 8, so 9 fails. An index
// outside 0 to 31 gives false.
bool Character::IsAgentOnArea(const std::string& areaName) const {
    int index = Engine::NavMesh::GetAreaFromName(areaName);
    if (index == 0) return currentAgentAreas_ == 1;
    if (index >= 1 && index <= 31) return currentAgentAreas_ == (1 << index);
    return false;
}

}  // namespace Character
