/*
 * Draws the attack number once per entry into the sub-state machine, independently of the previous
 * draw, so the same attack can repeat.
 */
#include "GameCore/Bot/RandomAttackAnim.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace Character {

ENGINE_STATE_BEHAVIOUR(RandomAttackAnim, "Character.RandomAttackAnim");

void RandomAttackAnim::OnStateMachineEnter(Engine::Animator* animator, int) {
    if (animator) animator->SetInteger(kParameter, Engine::Random::Range(0, 2));
}

}  // namespace Character
