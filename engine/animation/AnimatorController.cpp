/*
 * Reads and writes an animator's definition tree (parameters, layers, nested state machines,
 * states and transitions) and compiles it into flat tables addressed by index. Build first
 * flattens the machines of all layers, then turns names into indices, because a transition may
 * name a state that is compiled later. The tables point into the definitions, so changing the
 * definition vectors afterwards needs another Build before the tables are used again. The first
 * error stops the build and empties the tables, and the lookups at the end report a miss as -1.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>

#include "engine/animation/EnumText.h"
#include "engine/animation/JsonAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"

namespace Engine {

namespace {
// These texts are how the values appear in asset data, so changing one affects existing assets
// that use it.
constexpr EnumEntry<AnimatorControllerParameterType> kParameterTypes[] = {
    {AnimatorControllerParameterType::Float, "Float"},
    {AnimatorControllerParameterType::Int, "Int"},
    {AnimatorControllerParameterType::Bool, "Bool"},
    {AnimatorControllerParameterType::Trigger, "Trigger"}};
constexpr EnumEntry<AnimatorConditionMode> kConditionModes[] = {
    {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"}};
EnumNames<AnimatorControllerParameterType> ParameterTypeNames() { return kParameterTypes; }
EnumNames<AnimatorConditionMode> ConditionModeNames() { return kConditionModes; }
}  // namespace

// ---------------------------------------------------------------- fields

void AnimatorControllerParameter::Fields(FieldVisitor& f) {
    f("name", name);
    VisitEnumText(f, "type", type, ParameterTypeNames());
    f("defaultFloat", defaultFloat);
    f("defaultInt", defaultInt);
    f("defaultBool", defaultBool);
}

void AnimatorCondition::Fields(FieldVisitor& f) {
    VisitEnumText(f, "mode", mode, ConditionModeNames());
    f("parameter", parameter);
    f("threshold", threshold);
}

void AnimatorTransitionDef::Fields(FieldVisitor& f) {
    f("destination", destination);
    f("exit", exit);
    f("conditions", conditions);
    f("hasExitTime", hasExitTime);
    f("exitTime", exitTime);
    f("duration", duration);
    f("hasFixedDuration", hasFixedDuration);
    f("offset", offset);
    f("canTransitionToSelf", canTransitionToSelf);
}

void AnimationEventDef::Fields(FieldVisitor& f) {
    f("time", time);
    f("function", function);
    f("stringParameter", stringParameter);
    f("floatParameter", floatParameter);
    f("intParameter", intParameter);
}

void StateBehaviourDef::Fields(FieldVisitor& f) {
    f("type", type);
    // The type has to be visited before this point, because it chooses the class whose fields
    // follow. When writing, the prototype that already exists is used and none is created.
    if (f.IsReading()) {
        prototype = ClassFactory<StateMachineBehaviour>::Create(type);
        if (!prototype) {
            f.Error("type", "unknown state behaviour type '" + type + "'");
            return;
        }
    }
    // The behaviour's own fields sit in a nested record, so their names cannot clash with "type".
    // Without a prototype only the type is visited.
    if (prototype && f.BeginRecord("fields")) {
        prototype->Fields(f);
        f.EndRecord();
    }
}

void AnimatorStateDef::Fields(FieldVisitor& f) {
    f("name", name);
    f("tag", tag);
    f("length", length);
    f("speed", speed);
    f("loop", loop);
    if (f.BeginRecord("clip")) {
        clip.Fields(f);
        f.EndRecord();
    }
    f("events", events);
    f("behaviours", behaviours);
    f("transitions", transitions);
}

void AnimatorStateMachineDef::Fields(FieldVisitor& f) {
    f("name", name);
    f("defaultState", defaultState);
    f("states", states);
    // Sub-state machines have this same record shape, so visiting them repeats this method down
    // the whole tree.
    f("stateMachines", stateMachines);
    f("entryTransitions", entryTransitions);
    f("anyStateTransitions", anyStateTransitions);
    f("transitions", transitions);
    f("behaviours", behaviours);
}

void AnimatorLayerDef::Fields(FieldVisitor& f) {
    f("name", name);
    f("defaultWeight", defaultWeight);
    f("stateMachine", stateMachine);
}

void AnimatorController::Fields(FieldVisitor& f) {
    f("parameters", parameters);
    f("layers", layers);
}

// ---------------------------------------------------------------- building

void AnimatorController::OnLoaded() {
    // A failed build is only logged here: the controller object stays, with empty tables and
    // valid_ false. FromJson instead returns null for the same failure.
    std::string error;
    if (!Build(&error)) Debug::LogError(path() + ": " + error);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, const std::string& source,
                                                                 std::string* error) {
    auto c = std::make_shared<AnimatorController>();
    c->set_path(source);
    c->set_name(source);
    if (!ReadJsonAsset(text, source, *c, error)) return nullptr;
    std::string why;
    if (!c->Build(&why)) {
        // Build's messages name only the place inside the controller, so the source is put in
        // front here.
        if (error) *error = source + ": " + why;
        return nullptr;
    }
    return c;
}

// Returns false so that Build can report and leave in one statement. Clearing all four tables
// keeps half-resolved indices from being read after a failure. The error pointer may be null.
bool AnimatorController::Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    valid_ = false;
    states_.clear();
    machines_.clear();
    layers_.clear();
    behaviours_.clear();
    return false;
}

// Appends the machine, its states and then its sub-state machines depth first, and returns the
// machine's index. A parent therefore has a lower index than its children. With layer "Base"
// holding sub-state machine "Move" with state "Run", the machines are 0 "Base" and 1 "Base.Move",
// and the state's full path is "Base.Move.Run". Names are not checked or resolved yet.
int AnimatorController::CompileMachine(const AnimatorStateMachineDef& def, int layer, int parent,
                                       const std::string& path) {
    int mi = static_cast<int>(machines_.size());
    machines_.emplace_back();
    {
        // The reference lives only in this block because the recursion below appends to machines_,
        // which may move its elements. Later code goes through the index mi.
        Machine& m = machines_.back();
        m.def = &def;
        m.layer = layer;
        m.parent = parent;
        m.fullPath = path;
        m.fullPathHash = AnimatorHash(path);
        for (auto& b : def.behaviours) {
            m.behaviours.push_back(static_cast<int>(behaviours_.size()));
            behaviours_.push_back(&b);
        }
    }
    for (auto& sd : def.states) {
        State s;
        s.def = &sd;
        s.layer = layer;
        s.machine = mi;
        s.fullPath = path + "." + sd.name;
        s.fullPathHash = AnimatorHash(s.fullPath);
        s.shortNameHash = AnimatorHash(sd.name);
        // Hash 0 stands for no tag.
        s.tagHash = sd.tag.empty() ? 0 : AnimatorHash(sd.tag);
        float clipLength = sd.clip.length();
        // A positive length in the definition wins, then the clip's length, then 1. A length of 0
        // with a 0.8 clip gives 0.8, and with an empty clip 1. A negative length also falls
        // through here, but Build refuses it afterwards.
        s.length = sd.length > 0 ? sd.length : (clipLength > 0 ? clipLength : 1.0f);
        for (auto& b : sd.behaviours) {
            s.behaviours.push_back(static_cast<int>(behaviours_.size()));
            behaviours_.push_back(&b);
        }
        // Each state also lists the behaviours of the machines around it, from the innermost to
        // the root. For "Base.Move.Run" the order is Run's, Move's, Base's. The machine ids are
        // shared, so states of one machine refer to the same behaviour entry. This relies on a
        // machine's behaviours being registered before its states.
        for (int m = mi; m >= 0; m = machines_[static_cast<size_t>(m)].parent)
            for (int id : machines_[static_cast<size_t>(m)].behaviours) s.behaviours.push_back(id);
        states_.push_back(std::move(s));
    }
    // Recursing only after the loop keeps a machine's states contiguous and puts them before
    // nested ones, an order that decides which state a first-match lookup finds.
    for (auto& sub : def.stateMachines) CompileMachine(sub, layer, mi, path + "." + sub.name);
    return mi;
}

// Looks at direct children only and leaves out untouched on a miss. States are tried before
// machines, which makes no difference in a valid controller because ResolveMachine refuses a name
// used for both.
int AnimatorController::ChildOf(int machine, const std::string& name, Target& out) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].machine == machine && states_[i].def->name == name) {
            out = {Target::State, static_cast<int>(i)};
            return 1;
        }
    for (size_t i = 0; i < machines_.size(); ++i)
        if (machines_[i].parent == machine && machines_[i].def->name == name) {
            out = {Target::Machine, static_cast<int>(i)};
            return 1;
        }
    return 0;
}

// Tries three readings of the name in turn: a direct child of owner, a path from the layer's root,
// and a state name that occurs once in the layer. In layer "Base", both "Base.Move.Run" and
// "Move.Run" reach the same state, and plain "Run" does too if no other state there has that name.
bool AnimatorController::ResolveTarget(const std::string& name, int owner, Target& out) const {
    if (ChildOf(owner, name, out)) return true;
    int layer = machines_[static_cast<size_t>(owner)].layer;
    // A path from the layer's root.
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = name.find('.', start);
        parts.push_back(name.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // Decided before the layer name is dropped, so that "Base.Run", which shrinks to the single
    // part "Run", is still walked from the root.
    bool isPath = parts.size() > 1;
    // The layer name in front is optional. A sub-state machine named like its layer needs the name
    // twice, as in "Base.Base.Run", since the first one is always taken as the layer.
    if (isPath && parts.front() == layers_[static_cast<size_t>(layer)].def->name) parts.erase(parts.begin());
    if (isPath) {
        int m = layers_[static_cast<size_t>(layer)].rootMachine;
        Target t;
        bool ok = true;
        for (size_t i = 0; i < parts.size() && ok; ++i) {
            if (!ChildOf(m, parts[i], t)) ok = false;
            else if (i + 1 < parts.size()) {
                // Only the last part may be a state; the parts before it must be machines to
                // descend into.
                if (t.kind != Target::Machine) ok = false;
                else m = t.index;
            }
        }
        if (ok) {
            out = t;
            return true;
        }
    }
    // A state name unique in the layer.
    int found = -1;
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].layer == layer && states_[i].def->name == name) {
            // A second match makes the name ambiguous, and it is refused rather than bound to
            // whichever state was compiled first.
            if (found >= 0) return false;
            found = static_cast<int>(i);
        }
    if (found < 0) return false;
    out = {Target::State, found};
    return true;
}

// Checks the definitions and compiles them into out in the same order. Names are looked up from
// owner, which is also the machine an exit leaves. With needTrigger a transition must have an exit
// time or a condition; entry transitions and those leaving a machine are resolved without it and
// may be unconditional. On an error out may be partly filled, so the caller has to abandon the
// build.
bool AnimatorController::ResolveList(const std::vector<AnimatorTransitionDef>& defs, int owner, bool allowExit,
                                     bool needTrigger, std::vector<Transition>& out, const std::string& where,
                                     std::string& error) {
    out.clear();
    for (size_t i = 0; i < defs.size(); ++i) {
        const AnimatorTransitionDef& d = defs[i];
        std::string here = where + " transition " + std::to_string(i);
        Transition t;
        t.def = &d;
        if (d.exit) {
            if (!allowExit) {
                error = here + ": cannot lead to an exit";
                return false;
            }
            t.target = {Target::Exit, owner};
        } else if (d.destination.empty()) {
            error = here + ": has no destination";
            return false;
        } else if (!ResolveTarget(d.destination, owner, t.target)) {
            error = here + ": no state or state machine '" + d.destination + "' (or the name is not unique)";
            return false;
        }
        // NaN passes a plain "less than 0" test, hence the separate finite checks. The offset may
        // be negative.
        if (!std::isfinite(d.duration) || d.duration < 0 || !std::isfinite(d.exitTime) || d.exitTime < 0 ||
            !std::isfinite(d.offset)) {
            error = here + ": duration, exit time and offset must be finite, the first two not negative";
            return false;
        }
        if (needTrigger && !d.hasExitTime && d.conditions.empty()) {
            error = here + ": needs an exit time or a condition (it would fire every frame)";
            return false;
        }
        for (const AnimatorCondition& c : d.conditions) {
            // The index is cached in the definition's condition, so reordering the parameters
            // needs another Build.
            c.parameterIndex = ParameterIndex(c.parameter);
            if (c.parameterIndex < 0) {
                error = here + ": unknown parameter '" + c.parameter + "'";
                return false;
            }
            auto type = parameters[static_cast<size_t>(c.parameterIndex)].type;
            bool ok = false;
            switch (c.mode) {
                case AnimatorConditionMode::If:
                case AnimatorConditionMode::IfNot:
                    ok = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
                    break;
                case AnimatorConditionMode::Greater:
                case AnimatorConditionMode::Less:
                    ok = type == AnimatorControllerParameterType::Float || type == AnimatorControllerParameterType::Int;
                    break;
                // Equality is accepted for Int only; a Float can be compared with Greater or Less.
                case AnimatorConditionMode::Equals:
                case AnimatorConditionMode::NotEqual: ok = type == AnimatorControllerParameterType::Int; break;
            }
            if (!ok) {
                error = here + ": the condition does not fit the type of parameter '" + c.parameter + "'";
                return false;
            }
        }
        out.push_back(t);
    }
    return true;
}

// Needs the machines of all layers compiled, since destinations may lie anywhere in the layer.
// machines_ no longer grows at this stage, so references into it stay valid.
bool AnimatorController::ResolveMachine(int mi, std::string& error) {
    Machine& m = machines_[static_cast<size_t>(mi)];
    const AnimatorStateMachineDef& def = *m.def;
    std::string where = "state machine '" + m.fullPath + "'";
    // Names of states and sub-state machines share one space per machine.
    std::vector<std::string> names;
    for (auto& s : def.states) names.push_back(s.name);
    for (auto& s : def.stateMachines) names.push_back(s.name);
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) {
            error = where + ": a state or state machine has no name";
            return false;
        }
        // The dot separates the parts of a path, so ResolveTarget could not reach a name
        // containing one.
        if (names[i].find('.') != std::string::npos) {
            error = where + ": the name '" + names[i] + "' contains a '.'";
            return false;
        }
        for (size_t k = 0; k < i; ++k)
            if (names[k] == names[i]) {
                error = where + ": the name '" + names[i] + "' is used twice";
                return false;
            }
    }
    // Besides refusing an empty machine, this guarantees that the fallback below has a first state
    // or sub-state machine to take.
    if (names.empty()) {
        error = where + ": has no states";
        return false;
    }
    // The named default wins, then the first state, then the first sub-state machine. The target
    // may itself be a machine, but it is always a direct child and no machine is empty, so
    // following defaults downwards ends at a state.
    Target def0;
    if (!def.defaultState.empty()) {
        if (!ChildOf(mi, def.defaultState, def0)) {
            error = where + ": no default state '" + def.defaultState + "'";
            return false;
        }
    } else if (!def.states.empty()) {
        ChildOf(mi, def.states.front().name, def0);
    } else {
        ChildOf(mi, def.stateMachines.front().name, def0);
    }
    machines_[static_cast<size_t>(mi)].defaultTarget = def0;
    bool root = machines_[static_cast<size_t>(mi)].parent < 0;
    if (!ResolveList(def.entryTransitions, mi, false, false, machines_[static_cast<size_t>(mi)].entry,
                     where + " entry", error))
        return false;
    if (root && !def.transitions.empty()) {
        error = where + ": the root state machine of a layer has no outgoing transitions";
        return false;
    }
    if (!root && !def.anyStateTransitions.empty()) {
        error = where + ": any-state transitions belong to the layer's root state machine";
        return false;
    }
    if (!root) {
        // A machine's outgoing transitions are resolved from its parent, where its siblings are.
        // An exit here therefore leaves the parent, not the machine itself.
        int parent = machines_[static_cast<size_t>(mi)].parent;
        if (!ResolveList(def.transitions, parent, true, false, machines_[static_cast<size_t>(mi)].outgoing, where, error))
            return false;
    }
    return true;
}

// Can be called again after the definitions change, as it starts from empty tables. The order
// matters: parameter names are checked first, then all layers are compiled, and only then are
// transitions resolved.
bool AnimatorController::Build(std::string* error) {
    valid_ = false;
    states_.clear();
    machines_.clear();
    layers_.clear();
    behaviours_.clear();
    // ParameterIndex returns the first match, so a second parameter of the same name could never
    // be reached.
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name.empty()) return Fail(error, "parameter " + std::to_string(i) + " has no name");
        for (size_t k = 0; k < i; ++k)
            if (parameters[k].name == parameters[i].name)
                return Fail(error, "the parameter '" + parameters[i].name + "' is declared twice");
    }
    if (layers.empty()) return Fail(error, "the controller has no layers");
    // The layer's name becomes the root machine's path, and parent -1 marks it as a root. The
    // layer entry with its root index must be in place before ResolveTarget can walk a path.
    for (size_t li = 0; li < layers.size(); ++li) {
        Layer l;
        l.def = &layers[li];
        layers_.push_back(l);
        layers_.back().rootMachine = CompileMachine(layers[li].stateMachine, static_cast<int>(li), -1, layers[li].name);
    }
    std::string why;
    for (size_t mi = 0; mi < machines_.size(); ++mi)
        if (!ResolveMachine(static_cast<int>(mi), why)) return Fail(error, why);
    // Any-state transitions are kept per layer and resolved from its root. They may not exit, and
    // they need an exit time or a condition.
    for (auto& l : layers_) {
        const auto& root = *machines_[static_cast<size_t>(l.rootMachine)].def;
        if (!ResolveList(root.anyStateTransitions, l.rootMachine, false, true, l.anyState,
                         "layer '" + l.def->name + "' any state", why))
            return Fail(error, why);
    }
    for (auto& s : states_) {
        std::string where = "state '" + s.fullPath + "'";
        // A length of 0 is allowed and means that CompileMachine chose one. The check reads the
        // definition, because the compiled length has already replaced a negative value.
        if (!std::isfinite(s.def->speed) || !std::isfinite(s.def->length) || s.def->length < 0)
            return Fail(error, where + ": speed and length must be finite, the length not negative");
        for (auto& e : s.def->events) {
            if (e.function.empty()) return Fail(error, where + ": an animation event names no operation");
            if (!std::isfinite(e.time)) return Fail(error, where + ": an animation event has no finite time");
        }
        // Names are looked up from the machine holding the state, and an exit leaves that machine.
        if (!ResolveList(s.def->transitions, s.machine, true, true, s.transitions, where, why)) return Fail(error, why);
    }
    // Set only once everything has resolved, so a valid controller has no unresolved targets or
    // parameter indices.
    valid_ = true;
    return true;
}

// ---------------------------------------------------------------- lookups

int AnimatorController::FindState(std::string_view name, int layer) const {
    // A full path match in any searched layer beats a short name match, hence two passes. A
    // negative layer searches all of them. Full paths include the layer name, so "Base.Move.Run"
    // and "Run" can match but "Move.Run" cannot, unlike in a transition's destination. Among equal
    // short names the first compiled state wins.
    for (size_t i = 0; i < states_.size(); ++i)
        if ((layer < 0 || states_[i].layer == layer) && states_[i].fullPath == name) return static_cast<int>(i);
    for (size_t i = 0; i < states_.size(); ++i)
        if ((layer < 0 || states_[i].layer == layer) && states_[i].def->name == name) return static_cast<int>(i);
    return -1;
}

// Accepts the hash of a full path or of a short name in a single pass, so the first state matching
// either way wins, without the preference for full paths that FindState has.
int AnimatorController::FindStateByHash(int hash, int layer) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if ((layer < 0 || states_[i].layer == layer) &&
            (states_[i].fullPathHash == hash || states_[i].shortNameHash == hash))
            return static_cast<int>(i);
    return -1;
}

// Searches the definitions rather than a compiled table, which lets ResolveList use it while Build
// is still running.
int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace Engine
