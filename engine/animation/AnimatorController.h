#pragma once
// The authored state machine of an animator, an asset read from JSON:
//
// { "parameters": [ { "name": "Move", "type": "Trigger" }, { "name": "Speed", "type": "Float", "defaultFloat": 1.5 } ],
//   "layers": [ { "name": "Base Layer", "stateMachine": {
//       "defaultState": "Idle",
//       "states": [ { "name": "Idle", "length": 1, "loop": true,
//                     "clip": { "curves": [ { "path": "Head", "property": "localEulerAngles.y",
//                                             "curve": [[0, 0, 0, 0], [1, 30, 0, 0]] } ] },
//                     "events": [ { "time": 0.5, "function": "FootStep", "stringParameter": "left" } ],
//                     "behaviours": [ { "type": "Game.IdleSound", "fields": { "volume": 0.5 } } ],
//                     "transitions": [ { "destination": "Walk", "conditions": [ { "mode": "If", "parameter": "Move" } ],
//                                        "duration": 0.25 } ] } ],
//       "stateMachines": [ { "name": "Attack", "defaultState": "Bite",
//                            "entryTransitions": [ ... ], "states": [ ... ], "behaviours": [ ... ],
//                            "transitions": [ ... taken when a state inside leaves through "exit": true ... ] } ],
//       "anyStateTransitions": [ ... ] } } ] }
//
// Destinations name a state or sub-state machine: a sibling of the owner, a path from the layer's
// root ("Attack.Bite", the layer name may lead), or a state name unique in the layer.
// Transitions without an exit time or a condition are refused (they would fire every frame).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Asset.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    void Fields(FieldVisitor& f);
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    mutable int parameterIndex = -1;  // resolved by Build
    void Fields(FieldVisitor& f);
};

struct AnimatorTransitionDef {
    std::string destination;
    bool exit = false;  // leaves the owning sub-state machine instead
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;       // normalised; below 1 it is checked on every pass
    float duration = 0;       // seconds, or of the source's length without fixed duration
    bool hasFixedDuration = true;
    float offset = 0;         // normalised start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only
    void Fields(FieldVisitor& f);
};

struct AnimationEventDef {
    float time = 0;  // normalised within one pass
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    void Fields(FieldVisitor& f);
};

struct StateBehaviourDef {
    std::string type;
    std::unique_ptr<StateMachineBehaviour> prototype;
    void Fields(FieldVisitor& f);
};

struct AnimatorStateDef {
    std::string name;
    std::string tag;
    float length = 0;  // seconds of one pass; 0: the clip's length, or 1 without keys
    float speed = 1;
    bool loop = false;
    AnimationClip clip;
    std::vector<AnimationEventDef> events;
    std::vector<StateBehaviourDef> behaviours;
    std::vector<AnimatorTransitionDef> transitions;
    void Fields(FieldVisitor& f);
};

struct AnimatorStateMachineDef {
    std::string name;
    std::string defaultState;  // a state or sub-state machine of this one; empty: the first state
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorStateMachineDef> stateMachines;
    std::vector<AnimatorTransitionDef> entryTransitions;     // conditions only
    std::vector<AnimatorTransitionDef> anyStateTransitions;  // of the layer's root machine only
    std::vector<AnimatorTransitionDef> transitions;          // leaving this sub-state machine
    std::vector<StateBehaviourDef> behaviours;
    void Fields(FieldVisitor& f);
};

struct AnimatorLayerDef {
    std::string name = "Base Layer";
    float defaultWeight = 1;
    AnimatorStateMachineDef stateMachine;
    void Fields(FieldVisitor& f);
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorLayerDef> layers;

    void Fields(FieldVisitor& f) override;
    // Builds the state graph; a broken controller logs why and plays nothing.
    void OnLoaded() override;
    // Resolves names and checks the graph; call again after editing the definitions.
    bool Build(std::string* error = nullptr);
    bool valid() const { return valid_; }

    // Reads and builds; null with the reason in error.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, const std::string& source = "controller",
                                                         std::string* error = nullptr);

    // The built graph.
    struct Target {
        enum Kind { None, State, Machine, Exit } kind = None;
        int index = -1;
    };
    struct Transition {
        const AnimatorTransitionDef* def = nullptr;
        Target target;
    };
    struct State {
        const AnimatorStateDef* def = nullptr;
        int layer = 0;
        int machine = 0;
        std::string fullPath;
        int fullPathHash = 0, shortNameHash = 0, tagHash = 0;
        float length = 1;
        std::vector<Transition> transitions;
        std::vector<int> behaviours;  // its own, then those of the machines around it, inner first
    };
    struct Machine {
        const AnimatorStateMachineDef* def = nullptr;
        int layer = 0;
        int parent = -1;
        std::string fullPath;
        int fullPathHash = 0;
        Target defaultTarget;
        std::vector<Transition> entry, outgoing;
        std::vector<int> behaviours;  // its own
    };
    struct Layer {
        const AnimatorLayerDef* def = nullptr;
        int rootMachine = 0;
        std::vector<Transition> anyState;
    };
    const std::vector<State>& states() const { return states_; }
    const std::vector<Machine>& machines() const { return machines_; }
    const std::vector<Layer>& builtLayers() const { return layers_; }
    // Every state behaviour by id.
    const std::vector<const StateBehaviourDef*>& behaviourDefs() const { return behaviours_; }
    // A state of the layer (any layer for -1) by short name or full path; -1 when none.
    int FindState(std::string_view name, int layer = -1) const;
    int FindStateByHash(int hash, int layer = -1) const;
    int ParameterIndex(std::string_view name) const;

private:
    bool Fail(std::string* error, const std::string& message);
    int CompileMachine(const AnimatorStateMachineDef& def, int layer, int parent, const std::string& path);
    bool ResolveMachine(int machine, std::string& error);
    bool ResolveList(const std::vector<AnimatorTransitionDef>& defs, int owner, bool allowExit, bool needTrigger,
                     std::vector<Transition>& out, const std::string& where, std::string& error);
    bool ResolveTarget(const std::string& name, int owner, Target& out) const;
    int ChildOf(int machine, const std::string& name, Target& out) const;

    bool valid_ = false;
    std::vector<State> states_;
    std::vector<Machine> machines_;
    std::vector<Layer> layers_;
    std::vector<const StateBehaviourDef*> behaviours_;
};

}  // namespace Engine
