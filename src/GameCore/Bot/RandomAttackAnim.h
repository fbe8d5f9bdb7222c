#pragma once
// On the attack's sub-state machine: entering it picks one of the two attacks ("AttackID" 0 or 1).
#include "engine/animation/StateMachineBehaviour.h"

namespace Character {

class RandomAttackAnim : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* kParameter = "AttackID";
    void OnStateMachineEnter(Engine::Animator* animator, int stateMachinePathHash) override;
};

}  // namespace Character
