#pragma once
// The navigation base of the bot: its agent, destinations and the areas under it.
#include <string>

#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"

namespace Character {

class BotAnimController;

class Character : public Engine::Behaviour {
public:
    // Finds the agent on the same object, once.
    virtual void Initilize();

    // Walks to the mesh point nearest target; nothing without an agent or for the same target.
    void MoveToTarget(const Engine::Vector3& target);
    void ResetPath();
    bool CanMove() const;  // the agent has a path
    bool Pending() const;  // the agent's path is being computed
    // The agent's speed, as given.
    void UpdateSpeed(float speed);
    Engine::Vector3 Velocity() const;
    // Writing stops the agent, whatever is written.
    void set_Velocity(const Engine::Vector3&);
    int CurrentAgentAreas() const { return currentAgentAreas_; }
    void CheckAgentAreas();
    // The agent stands on exactly that one area.
    bool IsAgentOnArea(const std::string& areaName) const;

    Engine::NavMeshAgent* Agent() const { return _agent.get(); }

    // Raised by MoveToTarget after each new destination.
    GameCore::GameEvent<Engine::NavMeshPath> OnRecalculatePath;

    void Start() override;
    void Update() override;
    void Fields(Engine::FieldVisitor& f) override;

protected:
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<BotAnimController> animController;
    Engine::Vector3 _lastTargetPos{0, 0, 0};
    bool isInited = false;

private:
    int currentAgentAreas_ = 0;
};

}  // namespace Character
