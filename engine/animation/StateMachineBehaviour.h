#pragma once
// Code attached to a state or a sub-state machine of an animator controller. Each animator gets
// its own copies (made from the authored one through Fields), so they may keep per-animator state.
// Register a type by name: ENGINE_STATE_BEHAVIOUR(RandomAttackAnim, "Character.RandomAttackAnim");
#include <memory>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

class Animator;
class FieldVisitor;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void Fields(FieldVisitor&) {}

    // A behaviour on a sub-state machine hears these for every state inside it.
    virtual void OnStateEnter(Animator*, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator*, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator*, const AnimatorStateInfo&, int /*layerIndex*/) {}
    // Entering a sub-state machine through a transition to it (before its entry transitions are
    // chosen, so parameters set here steer them), and leaving it through its exit.
    virtual void OnStateMachineEnter(Animator*, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator*, int /*stateMachinePathHash*/) {}
};

}  // namespace Engine

#define ENGINE_STATE_BEHAVIOUR(Type, Name)                                                    \
    [[maybe_unused]] static const bool ENGINE_CAT(engine_state_behaviour_, __LINE__) =         \
        (::Engine::ClassFactory<::Engine::StateMachineBehaviour>::Register(                   \
             Name, [] { return std::unique_ptr<::Engine::StateMachineBehaviour>(std::make_unique<Type>()); }), \
         true)
