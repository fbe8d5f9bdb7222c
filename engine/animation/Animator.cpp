/*
 * Runs a controller's state graph for one object and writes the blended pose. Most calls build the
 * run-time data on first use, then set a parameter or queue a request on a layer; Advance later
 * steps the layers in order and samples the pose. State behaviours and animation events run in the
 * middle of a step and may call back into the animator. Anything that would discard the data at
 * that point sets needsReset_ instead; the step checks that flag after its callbacks and stops,
 * and the reset happens on the next use.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationWorld.h"
#include "engine/animation/CloneByFields.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(Animator, "Engine.Animator").Base("Engine.Behaviour");

namespace {
constexpr int kMaxEventsPerStep = 1000;  // a tiny looping state under a long frame
constexpr int kMaxHops = 32;             // exits and entries walked by one transition
}  // namespace

Animator::~Animator() {
    if (world_) world_->RemoveAnimator(this);
}

void Animator::Fields(FieldVisitor& f) {
    f("controller", controller_);
    f("keepAnimatorStateOnDisable", keepStateOnDisable_);
    // Data built for the previous controller does not fit the one just read.
    if (f.IsReading()) ResetState();
}

void Animator::OnEnable() {
    // A disable and enable from inside a callback leaves the reset pending, since the running step
    // still uses the layers.
    if (needsReset_ && !advancing_) ResetState();
    if (!world_) world_ = Runtime::Current() ? Runtime::Current()->GetModule<AnimationWorld>() : nullptr;
    if (world_) world_->AddAnimator(this);
    else Warn("#world", "Animator on '" + gameObject()->name() + "' does not run: no AnimationWorld module");
}

void Animator::OnDisable() {
    if (world_) world_->RemoveAnimator(this);
    // The reset is only marked here and carried out on the next enable or use. During a step the
    // same flag makes the step stop early.
    if (!keepStateOnDisable_) needsReset_ = true;
}

void Animator::OnDestroy() {
    if (world_) world_->RemoveAnimator(this);
    // Cleared so that the destructor does not remove the animator a second time.
    world_ = nullptr;
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    if (advancing_) {
        // Swapped from a callback: the step in progress finishes on the old graph.
        nextController_ = std::move(controller);
        hasNextController_ = true;
        needsReset_ = true;
        return;
    }
    controller_ = std::move(controller);
    ResetState();
}

void Animator::Rebind() {
    if (advancing_) needsReset_ = true;
    else ResetState();
}

// Adopts a waiting controller and drops all run-time data, which EnsureInitialized rebuilds later.
// Clearing layers_ in mid-step would leave StepLayer with dangling pointers, which is why Rebind
// and the controller setter only raise needsReset_ while advancing.
void Animator::ResetState() {
    if (hasNextController_) {
        controller_ = std::move(nextController_);
        hasNextController_ = false;
    }
    initialized_ = false;
    needsReset_ = false;
    layers_.clear();
    params_.clear();
    behaviours_.clear();
    stateBinding_.clear();
    pose_.SetRoot(nullptr);
}

// Builds parameters, behaviours, clip bindings and layers from the controller, once until the next
// reset. Returns false without a valid controller or an object. During a step it keeps answering
// true with the old data, even when a reset is pending.
bool Animator::EnsureInitialized() {
    if (needsReset_ && !advancing_) ResetState();
    if (initialized_) return true;
    if (!controller_ || !controller_->valid() || !gameObject()) return false;
    const Controller& c = *controller_;
    // Parameters get their defaults before the layers start, because choosing the entry state
    // evaluates conditions on them.
    params_.assign(c.parameters.size(), {});
    for (size_t i = 0; i < c.parameters.size(); ++i) {
        params_[i].f = c.parameters[i].defaultFloat;
        params_[i].i = c.parameters[i].defaultInt;
        params_[i].b = c.parameters[i].defaultBool;
    }
    behaviours_.clear();
    // Each animator gets its own clones, so behaviour fields are not shared between objects. A
    // null entry is kept where there is no prototype, so that positions still match the behaviour
    // ids held by states and machines.
    for (const StateBehaviourDef* d : c.behaviourDefs())
        behaviours_.push_back(d->prototype ? CloneByFields<StateMachineBehaviour>(d->type, *d->prototype, d->type)
                                           : nullptr);
    pose_.SetRoot(transform());
    // -1 marks a state without a clip, which SamplePose skips.
    stateBinding_.assign(c.states().size(), -1);
    for (size_t i = 0; i < c.states().size(); ++i)
        if (!c.states()[i].def->clip.empty()) stateBinding_[i] = pose_.Bind(&c.states()[i].def->clip, "Animator");
    layers_.assign(c.builtLayers().size(), {});
    initialized_ = true;
    for (size_t li = 0; li < layers_.size(); ++li) {
        // The base layer starts at full weight whatever its definition says.
        layers_[li].weight = li == 0 ? 1.0f : c.builtLayers()[li].def->defaultWeight;
        // The start goes through the root's entry without machine callbacks; the state's own
        // OnStateEnter comes with the first update.
        Controller::Target t = EntryOf(c.builtLayers()[li].rootMachine);
        // Nested machines are followed through their entries up to the hop limit. If that does not
        // end in a state, the layer gets -1 and StepLayer leaves it idle until a request names a
        // state.
        for (int hop = 0; t.kind == Controller::Target::Machine && hop < kMaxHops; ++hop) t = EntryOf(t.index);
        layers_[li].current.state = t.kind == Controller::Target::State ? t.index : -1;
    }
    return true;
}

// ---------------------------------------------------------------- layers and parameters

bool Animator::CheckLayer(int layer, const char* op) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    Debug::LogError(std::string("Animator.") + op + " on '" + (gameObject() ? gameObject()->name() : "") +
                    "': invalid layer index " + std::to_string(layer));
    return false;
}

// Counts from the controller rather than layers_, so it is right before the run-time data exists.
int Animator::layerCount() const { return controller_ && controller_->valid() ? static_cast<int>(controller_->builtLayers().size()) : 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!controller_ || !controller_->valid()) return -1;
    for (size_t i = 0; i < controller_->builtLayers().size(); ++i)
        if (controller_->builtLayers()[i].def->name == layerName) return static_cast<int>(i);
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    if (!controller_ || !controller_->valid() || layer < 0 || layer >= layerCount()) return {};
    return controller_->builtLayers()[static_cast<size_t>(layer)].def->name;
}

float Animator::GetLayerWeight(int layer) const {
    // Does not initialise, so it gives 0 until something else has built the layers.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The base layer's weight cannot be changed; the call is ignored without an error.
    if (!EnsureInitialized() || !CheckLayer(layer, "SetLayerWeight") || layer == 0) return;
    layers_[static_cast<size_t>(layer)].weight = std::isfinite(weight) ? weight : 0;
}

void Animator::Warn(const std::string& key, const std::string& message) {
    // Each key is reported once per animator, and a reset does not clear the record, so a bad call
    // made every frame does not flood the log.
    if (warned_.insert(key).second) Debug::LogWarning(message);
}

// Finds the index of a parameter of the wanted kind, or -1 after a warning; the getters and
// setters below turn -1 into a default value or no effect.
int Animator::Param(std::string_view name, AnimatorControllerParameterType want, const char* op) {
    if (!EnsureInitialized()) return -1;
    int idx = controller_->ParameterIndex(name);
    std::string who = "Animator." + std::string(op) + " on '" + gameObject()->name() + "'";
    if (idx < 0) {
        // The key leaves out the operation, so a missing name is reported once for all calls; a
        // wrong kind is reported once per operation.
        Warn("?" + std::string(name), who + ": no parameter '" + std::string(name) + "'");
        return -1;
    }
    auto type = controller_->parameters[static_cast<size_t>(idx)].type;
    // Triggers are stored as booleans, so SetBool and GetBool accept them too; the reverse does
    // not hold.
    bool ok = type == want || (want == AnimatorControllerParameterType::Bool && type == AnimatorControllerParameterType::Trigger);
    if (!ok) {
        Warn("!" + std::string(name) + op, who + ": parameter '" + std::string(name) + "' is of another kind");
        return -1;
    }
    return idx;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->valid() && controller_->ParameterIndex(name) >= 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = Param(name, AnimatorControllerParameterType::Bool, "SetBool");
    if (i >= 0) params_[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) {
    int i = Param(name, AnimatorControllerParameterType::Bool, "GetBool");
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}
void Animator::SetFloat(std::string_view name, float value) {
    int i = Param(name, AnimatorControllerParameterType::Float, "SetFloat");
    if (i >= 0) params_[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) {
    int i = Param(name, AnimatorControllerParameterType::Float, "GetFloat");
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    int i = Param(name, AnimatorControllerParameterType::Int, "SetInteger");
    if (i >= 0) params_[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) {
    int i = Param(name, AnimatorControllerParameterType::Int, "GetInteger");
    return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}
void Animator::SetTrigger(std::string_view name) {
    int i = Param(name, AnimatorControllerParameterType::Trigger, "SetTrigger");
    // Stays set until a transition or entry that tests it with If is taken, or until ResetTrigger.
    if (i >= 0) params_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    int i = Param(name, AnimatorControllerParameterType::Trigger, "ResetTrigger");
    if (i >= 0) params_[static_cast<size_t>(i)].b = false;
}

// ---------------------------------------------------------------- requests

int Animator::LayerFor(int state) const { return controller_->states()[static_cast<size_t>(state)].layer; }

// A layer holds one waiting request, so a later call before the layer's next step replaces the
// earlier one. A request made by a callback in layer 0 for layer 1 is still applied in the same
// Advance, since layer 1 is stepped afterwards.
void Animator::Queue(int li, const Request& r) { layers_[static_cast<size_t>(li)].pending = r; }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!EnsureInitialized()) return;
    // A negative layer skips the check and goes to the lookup as it is; the layer to act on then
    // comes from the state that was found.
    if (layer >= 0 && !CheckLayer(layer, "Play")) return;
    int s = controller_->FindState(stateName, layer);
    if (s < 0) {
        Debug::LogWarning("Animator.Play on '" + gameObject()->name() + "': no state '" + std::string(stateName) + "'");
        return;
    }
    Queue(LayerFor(s), {RequestKind::Play, s, normalizedTime, 0, false});
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!EnsureInitialized()) return;
    if (layer >= 0 && !CheckLayer(layer, "Play")) return;
    int s = controller_->FindStateByHash(stateNameHash, layer);
    if (s < 0) {
        Debug::LogWarning("Animator.Play on '" + gameObject()->name() + "': no state with hash " +
                          std::to_string(stateNameHash));
        return;
    }
    Queue(LayerFor(s), {RequestKind::Play, s, normalizedTime, 0, false});
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    if (!EnsureInitialized()) return;
    if (layer >= 0 && !CheckLayer(layer, "CrossFade")) return;
    int s = controller_->FindState(stateName, layer);
    if (s < 0) {
        Debug::LogWarning("Animator.CrossFade on '" + gameObject()->name() + "': no state '" + std::string(stateName) + "'");
        return;
    }
    // Negative and non-finite durations become 0, which ApplyRequest treats as an immediate
    // switch.
    float d = std::isfinite(normalizedTransitionDuration) ? std::max(0.0f, normalizedTransitionDuration) : 0.0f;
    Queue(LayerFor(s), {RequestKind::CrossFade, s, normalizedTimeOffset, d, false});
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    if (!EnsureInitialized()) return;
    if (layer >= 0 && !CheckLayer(layer, "CrossFadeInFixedTime")) return;
    int s = controller_->FindState(stateName, layer);
    if (s < 0) {
        Debug::LogWarning("Animator.CrossFadeInFixedTime on '" + gameObject()->name() + "': no state '" +
                          std::string(stateName) + "'");
        return;
    }
    float d = std::isfinite(fixedTransitionDuration) ? std::max(0.0f, fixedTransitionDuration) : 0.0f;
    // Slots keep normalised time, so seconds are divided by the state's length: 0.5 s into a 2 s
    // state becomes 0.25.
    float offset = std::isfinite(fixedTimeOffset) ? fixedTimeOffset / controller_->states()[static_cast<size_t>(s)].length : 0.0f;
    Queue(LayerFor(s), {RequestKind::CrossFade, s, offset, d, true});
}

// ---------------------------------------------------------------- state info

AnimatorStateInfo Animator::InfoOf(const Slot& s) const {
    AnimatorStateInfo info;
    // Without a state the caller gets a default-constructed info.
    if (s.state < 0 || !controller_) return info;
    const auto& st = controller_->states()[static_cast<size_t>(s.state)];
    info.fullPathHash = st.fullPathHash;
    info.shortNameHash = st.shortNameHash;
    info.tagHash = st.tagHash;
    // Not wrapped: 2.5 means halfway through the third pass, and a state that does not loop also
    // grows past 1.
    info.normalizedTime = s.time;
    info.length = st.length;
    info.speed = st.def->speed;
    info.speedMultiplier = speed_;
    info.loop = st.def->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    if (!EnsureInitialized() || !CheckLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    return InfoOf(layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
    if (!EnsureInitialized() || !CheckLayer(layer, "GetNextAnimatorStateInfo")) return {};
    const LayerRun& l = layers_[static_cast<size_t>(layer)];
    return l.inTransition ? InfoOf(l.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) {
    if (!EnsureInitialized() || !CheckLayer(layer, "IsInTransition")) return false;
    return layers_[static_cast<size_t>(layer)].inTransition;
}

bool Animator::HasState(int layer, int stateNameHash) const {
    return controller_ && controller_->valid() && controller_->FindStateByHash(stateNameHash, layer) >= 0;
}

// ---------------------------------------------------------------- behaviours

void Animator::EnterSlot(int li, Slot& s) {
    // Set before the callbacks run, with the step's stamp, so that UpdateSlot leaves the state out
    // during the step that entered it.
    s.entered = true;
    s.enterStamp = stamp_;
    if (s.state < 0) return;
    // Taken once, so all behaviours of the state are given the same values.
    AnimatorStateInfo info = InfoOf(s);
    for (int id : controller_->states()[static_cast<size_t>(s.state)].behaviours)
        if (auto* b = behaviours_[static_cast<size_t>(id)].get())
            Runtime::Guard("OnStateEnter", this, [&] { b->OnStateEnter(this, info, li); });
}

void Animator::ExitSlot(int li, Slot& s) {
    // Only an entered slot is exited, and the flag drops before the callbacks, so each enter is
    // matched by at most one exit.
    if (s.state < 0 || !s.entered) return;
    s.entered = false;
    AnimatorStateInfo info = InfoOf(s);
    for (int id : controller_->states()[static_cast<size_t>(s.state)].behaviours)
        if (auto* b = behaviours_[static_cast<size_t>(id)].get())
            Runtime::Guard("OnStateExit", this, [&] { b->OnStateExit(this, info, li); });
}

void Animator::UpdateSlot(int li, Slot& s) {
    // The first OnStateUpdate comes one step after OnStateEnter.
    if (s.state < 0 || !s.entered || s.enterStamp == stamp_) return;
    AnimatorStateInfo info = InfoOf(s);
    for (int id : controller_->states()[static_cast<size_t>(s.state)].behaviours)
        if (auto* b = behaviours_[static_cast<size_t>(id)].get())
            Runtime::Guard("OnStateUpdate", this, [&] { b->OnStateUpdate(this, info, li); });
}

void Animator::MachineEnter(int machine) {
    const auto& m = controller_->machines()[static_cast<size_t>(machine)];
    for (int id : m.behaviours)
        if (auto* b = behaviours_[static_cast<size_t>(id)].get())
            Runtime::Guard("OnStateMachineEnter", this, [&] { b->OnStateMachineEnter(this, m.fullPathHash); });
}

void Animator::MachineExit(int machine) {
    const auto& m = controller_->machines()[static_cast<size_t>(machine)];
    for (int id : m.behaviours)
        if (auto* b = behaviours_[static_cast<size_t>(id)].get())
            Runtime::Guard("OnStateMachineExit", this, [&] { b->OnStateMachineExit(this, m.fullPathHash); });
}

// ---------------------------------------------------------------- events

void Animator::InvokeEvent(const AnimationEventDef& e) {
    GameObject* go = gameObject();
    if (!Alive(go)) return;
    OpArg arg;
    arg.kind = ArgKind::String;
    arg.s = e.stringParameter;
    arg.f = e.floatParameter;
    arg.i = e.intParameter;
    // The definition has no boolean of its own; a nonzero integer parameter stands for true.
    arg.b = e.intParameter != 0;
    // Every component declaring the operation hears it, disabled ones too.
    std::vector<Ref<Component>> receivers;
    // Receivers are gathered before any is called, because a call may add or remove components and
    // upset the iteration.
    for (auto& c : go->Components())
        if (c->IsAlive() && c->Type() && c->Type()->FindOperation(e.function)) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        Warn("event:" + e.function, "Animation event '" + e.function + "' on '" + go->name() + "' has no receiver");
        return;
    }
    // The reference is read again just before each call, as an earlier receiver may have destroyed
    // this component.
    for (auto& r : receivers)
        if (Component* c = r.get()) Runtime::Guard("animation event", c, [&] { InvokeOperation(c, e.function, arg); });
}

// Fires the events passed while normalised time went from one value to the other. The starting
// point is left out unless inclusive is set, because the previous step already covered it; the end
// point counts. Playing backwards works the same with the ends swapped.
void Animator::FireEvents(const Slot& s, float from, float to, bool inclusive) {
    if (s.state < 0) return;
    const AnimatorStateDef& def = *controller_->states()[static_cast<size_t>(s.state)].def;
    if (def.events.empty()) return;
    bool forward = to >= from;
    float lo = forward ? from : to, hi = forward ? to : from;
    // A step without movement fires nothing, except for a fresh slot, whose starting point is
    // still due.
    if (!inclusive && lo == hi) return;
    for (const AnimationEventDef& e : def.events) {
        int count = 0;
        if (!def.loop) {
            // One pass only: normalised time keeps growing after the end without repeating.
            bool in = forward ? ((inclusive ? lo <= e.time : lo < e.time) && e.time <= hi)
                              : ((inclusive ? e.time <= hi : e.time < hi) && lo <= e.time);
            count = in ? 1 : 0;
        } else {
            // Every pass k puts the event at e.time + k.
            double first, last;
            if (forward) {
                // Moving from 0.9 to 1.2, an event at 0.1 gives first = floor(0.8) + 1 = 1 and
                // last = floor(1.1) = 1, so it fires once. An event at 0.5 gives first 1 and last
                // 0, so it does not fire.
                first = inclusive ? std::ceil(lo - e.time) : std::floor(lo - e.time) + 1;
                last = std::floor(hi - e.time);
            } else {
                // Backwards from 1.2 to 0.9, the event at 0.1 gives ceil(0.8) = 1 and ceil(1.1) -
                // 1 = 1, again one call.
                first = std::ceil(lo - e.time);
                last = inclusive ? std::floor(hi - e.time) : std::ceil(hi - e.time) - 1;
            }
            double n = last - first + 1;
            // The limit is applied to the double, before the cast, so a huge count cannot overflow
            // the int.
            count = n <= 0 ? 0 : (n > kMaxEventsPerStep ? kMaxEventsPerStep : static_cast<int>(n));
        }
        // All repeats of one event come before the next event in the list, so a step over several
        // passes calls them by definition, not by time.
        for (int k = 0; k < count; ++k) {
            InvokeEvent(e);
            if (needsReset_) return;  // a receiver swapped the controller or disabled the animator
        }
    }
}

// ---------------------------------------------------------------- transitions

bool Animator::ConditionsPass(const std::vector<AnimatorCondition>& conds) const {
    // All conditions must hold; an empty list passes.
    for (const AnimatorCondition& c : conds) {
        const ParamValue& p = params_[static_cast<size_t>(c.parameterIndex)];
        bool isInt = controller_->parameters[static_cast<size_t>(c.parameterIndex)].type == AnimatorControllerParameterType::Int;
        float v = isInt ? static_cast<float>(p.i) : p.f;
        bool ok = true;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p.b; break;
            case AnimatorConditionMode::IfNot: ok = !p.b; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            // The threshold is cut to an integer first, so 2.9 compares as 2.
            case AnimatorConditionMode::Equals: ok = p.i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = p.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears only the triggers tested with If. One tested with IfNot was not set when the condition
// passed, so there is nothing to use up.
void Animator::ConsumeTriggers(const std::vector<AnimatorCondition>& conds) {
    for (const AnimatorCondition& c : conds)
        if (controller_->parameters[static_cast<size_t>(c.parameterIndex)].type == AnimatorControllerParameterType::Trigger &&
            c.mode == AnimatorConditionMode::If)
            params_[static_cast<size_t>(c.parameterIndex)].b = false;
}

namespace {
// Below 1 the exit time comes round on every pass; from 1 on it is one moment.
bool ExitTimeReached(float exitTime, float prev, float cur) {
    // An exit time of 1 or more is compared with the unwrapped time, so once reached it stays
    // reached.
    if (exitTime >= 1) return cur >= exitTime;
    if (cur < exitTime) return false;
    float frac = cur - std::floor(cur);
    // The first test holds for the rest of a pass, so conditions may come true after the exit
    // time. The second catches a step that jumps over it: with exit time 0.75, going from 0.7 to
    // 1.1 leaves a fraction of 0.1, but floor(0.35) = 0 is above floor(-0.05) = -1.
    return frac >= exitTime || std::floor(cur - exitTime) > std::floor(prev - exitTime);
}
}  // namespace

bool Animator::Passes(int li, const Controller::Transition& t, float prev, float cur, bool anyState) const {
    const AnimatorTransitionDef& d = *t.def;
    // Otherwise an any-state transition whose conditions stay true would keep restarting its own
    // target. Only a direct state target is compared, not one reached through a machine.
    if (anyState && !d.canTransitionToSelf && t.target.kind == Controller::Target::State &&
        t.target.index == layers_[static_cast<size_t>(li)].current.state)
        return false;
    if (d.hasExitTime && !ExitTimeReached(d.exitTime, prev, cur)) return false;
    return ConditionsPass(d.conditions);
}

// Picks the first entry transition that passes, or else the machine's default. It uses up that
// transition's triggers, so calling it twice can give different answers.
AnimatorController::Target Animator::EntryOf(int machine) {
    const auto& m = controller_->machines()[static_cast<size_t>(machine)];
    for (const auto& t : m.entry)
        if (ConditionsPass(t.def->conditions)) {
            ConsumeTriggers(t.def->conditions);
            return t.target;
        }
    return m.defaultTarget;
}

// Walks through machines and exits until it reaches a state, calling the machine behaviours on the
// way. Returns -1 when the path leads nowhere, a reset is pending or the hop limit is hit; the
// caller then drops the transition.
int Animator::ResolveDestination(int li, Controller::Target target) {
    for (int hop = 0; hop < kMaxHops; ++hop) {
        switch (target.kind) {
            case Controller::Target::State: return target.index;
            case Controller::Target::None: return -1;
            case Controller::Target::Machine:
                MachineEnter(target.index);
                target = EntryOf(target.index);
                break;
            case Controller::Target::Exit: {
                const auto& m = controller_->machines()[static_cast<size_t>(target.index)];
                if (m.parent < 0) {
                    target = EntryOf(target.index);  // the root's exit starts the layer over
                    break;
                }
                MachineExit(target.index);
                Controller::Target next{Controller::Target::None, -1};
                for (const auto& t : m.outgoing)
                    if (ConditionsPass(t.def->conditions)) {
                        ConsumeTriggers(t.def->conditions);
                        next = t.target;
                        break;
                    }
                // When no outgoing transition of the machine passes, the walk goes on at the entry
                // of its parent.
                target = next.kind != Controller::Target::None ? next : EntryOf(m.parent);
                break;
            }
        }
        if (needsReset_) return -1;  // a behaviour swapped the controller
    }
    Debug::LogError("Animator on '" + gameObject()->name() + "': layer " + std::to_string(li) +
                    " walks state machines in a loop; the transition is dropped");
    return -1;
}

void Animator::StartTransition(int li, const Controller::Transition& t) {
    // Triggers are used up before the target is resolved, so they are spent even if the transition
    // is then dropped.
    ConsumeTriggers(t.def->conditions);
    int dest = ResolveDestination(li, t.target);
    // The current state has not been exited yet, so a dropped transition simply leaves it playing.
    if (dest < 0 || needsReset_) return;
    LayerRun& l = layers_[static_cast<size_t>(li)];
    const AnimatorTransitionDef& d = *t.def;
    // A relative duration is a share of the current state's length: 0.25 of a 2 s state is 0.5 s.
    float seconds = d.hasFixedDuration ? d.duration
                                       : d.duration * controller_->states()[static_cast<size_t>(l.current.state)].length;
    if (seconds <= 0) {
        // Without a blend the old state exits before the new one enters. In a timed transition the
        // new one enters at once and the old one exits when the blend ends, so both are active
        // meanwhile.
        ExitSlot(li, l.current);
        l.current = Slot{dest, d.offset};
        EnterSlot(li, l.current);
        return;
    }
    l.next = Slot{dest, d.offset};
    l.inTransition = true;
    l.elapsed = 0;
    l.duration = seconds;
    EnterSlot(li, l.next);
}

void Animator::ApplyRequest(int li, const Request& r) {
    LayerRun& l = layers_[static_cast<size_t>(li)];
    // A request cuts a running transition short: its target is exited and the state it started
    // from remains current, so a new cross-fade begins there.
    if (l.inTransition) {
        ExitSlot(li, l.next);
        l.next = Slot{};
        l.inTransition = false;
    }
    // Negative infinity as the time means no position was asked for. A state already playing then
    // carries on undisturbed, and any other starts at 0.
    bool keep = std::isinf(r.time) && r.time < 0;
    // With no current state to measure against, a relative duration is taken as seconds.
    float seconds = r.fixedDuration ? r.duration
                                    : r.duration * (l.current.state >= 0
                                                        ? controller_->states()[static_cast<size_t>(l.current.state)].length
                                                        : 1.0f);
    if (r.kind == RequestKind::CrossFade && seconds > 0) {
        l.next = Slot{r.state, keep ? 0.0f : r.time};
        l.inTransition = true;
        l.elapsed = 0;
        l.duration = seconds;
        EnterSlot(li, l.next);
        return;
    }
    if (r.state == l.current.state && keep) return;  // already playing: goes on
    ExitSlot(li, l.current);
    l.current = Slot{r.state, keep ? 0.0f : r.time};
    EnterSlot(li, l.current);
}

// ---------------------------------------------------------------- stepping

void Animator::StepLayer(int li, float dt) {
    // The order is request, late enter, time, events, transitions, then updates. The reference
    // stays valid when a callback swaps the controller, because Advance holds the old one until
    // the step ends.
    const Controller& c = *controller_;
    {
        LayerRun& l = layers_[static_cast<size_t>(li)];
        if (l.pending.kind != RequestKind::None) {
            // Copied and cleared first, so that a request queued by a callback of this one is kept
            // for the next step.
            Request r = l.pending;
            l.pending = {};
            ApplyRequest(li, r);
            if (needsReset_) return;
        }
        if (l.current.state < 0) return;
        // The state chosen at initialisation has not been announced yet; this is where its
        // OnStateEnter is called.
        if (!l.current.entered) EnterSlot(li, l.current);
        if (needsReset_) return;
    }
    auto advance = [&](Slot& s) {
        const auto& st = c.states()[static_cast<size_t>(s.state)];
        // Seconds become normalised time: 0.1 s at speed 2 in a 4 s state adds 0.05.
        s.time += dt * st.def->speed / st.length;
    };
    LayerRun* l = &layers_[static_cast<size_t>(li)];
    float prevCur = l->current.time;
    advance(l->current);
    float prevNext = 0;
    if (l->inTransition) {
        prevNext = l->next.time;
        advance(l->next);
        // The blend counts the size of the step, so it also completes when the animator plays
        // backwards.
        l->elapsed += std::fabs(dt);
    }
    // Events fire on a copy, with fresh already cleared on the original, so the starting point is
    // included only once whatever the receivers do.
    Slot cur = l->current;
    bool curFresh = cur.fresh;
    l->current.fresh = false;
    FireEvents(cur, prevCur, cur.time, curFresh);
    if (needsReset_) return;
    // The pointer is fetched again after each round of callbacks, since those can run any code on
    // this animator.
    l = &layers_[static_cast<size_t>(li)];
    if (l->inTransition) {
        Slot nx = l->next;
        bool nxFresh = nx.fresh;
        l->next.fresh = false;
        FireEvents(nx, prevNext, nx.time, nxFresh);
        if (needsReset_) return;
        l = &layers_[static_cast<size_t>(li)];
    }

    if (l->inTransition) {
        // The target takes over with the time it has reached and its entered flag, so it gets no
        // second OnStateEnter. No new transition is looked for in this step or while a blend is
        // running.
        if (l->elapsed >= l->duration) {
            ExitSlot(li, l->current);
            if (needsReset_) return;
            l = &layers_[static_cast<size_t>(li)];
            l->current = l->next;
            l->next = Slot{};
            l->inTransition = false;
        }
    } else {
        const auto& layer = c.builtLayers()[static_cast<size_t>(li)];
        const Controller::Transition* chosen = nullptr;
        // Any-state transitions come before the state's own; within each list the first that
        // passes wins.
        for (const auto& t : layer.anyState)
            if (Passes(li, t, prevCur, l->current.time, true)) {
                chosen = &t;
                break;
            }
        if (!chosen)
            for (const auto& t : c.states()[static_cast<size_t>(l->current.state)].transitions)
                if (Passes(li, t, prevCur, l->current.time, false)) {
                    chosen = &t;
                    break;
                }
        if (chosen) {
            StartTransition(li, *chosen);
            if (needsReset_) return;
            l = &layers_[static_cast<size_t>(li)];
        }
    }
    UpdateSlot(li, l->current);
    if (needsReset_) return;
    l = &layers_[static_cast<size_t>(li)];
    // A target that entered during this step is skipped by its stamp.
    if (l->inTransition) UpdateSlot(li, l->next);
}

// For each layer, mixes the current and next states and then applies the result at the layer's
// weight, so higher layers go on top of lower ones.
void Animator::SamplePose() {
    const Controller& c = *controller_;
    auto sample = [&](const Slot& s, float weight) {
        if (s.state < 0 || weight <= 0) return;
        int binding = stateBinding_[static_cast<size_t>(s.state)];
        if (binding < 0) return;
        const auto& st = c.states()[static_cast<size_t>(s.state)];
        float t = s.time * st.length;
        if (st.def->loop) {
            // Normalised time 2.25 in a 2 s loop is 4.5 s and wraps to 0.5 s. fmod keeps the sign,
            // so -0.5 s needs the extra length to become 1.5 s.
            t = std::fmod(t, st.length);
            if (t < 0) t += st.length;
        } else {
            // A state that does not loop holds its first or last pose outside its range.
            t = t < 0 ? 0 : (t > st.length ? st.length : t);
        }
        pose_.Sample(binding, t, weight);
    };
    for (size_t li = 0; li < layers_.size(); ++li) {
        const LayerRun& l = layers_[li];
        // 0.1 s into a 0.4 s blend gives the next state 0.25 and the current one 0.75.
        float w = l.inTransition ? (l.duration > 0 ? std::min(1.0f, l.elapsed / l.duration) : 1.0f) : 0.0f;
        sample(l.current, 1 - w);
        if (l.inTransition) sample(l.next, w);
        pose_.Apply(li == 0 ? 1.0f : l.weight);
    }
}

void Animator::Advance(float deltaTime) {
    // A callback that calls Advance again is ignored, since the outer step is still using the
    // layers.
    if (advancing_) return;
    if (!EnsureInitialized()) return;
    advancing_ = true;
    // A new stamp for each step lets UpdateSlot tell states entered just now from older ones.
    ++stamp_;
    // Keep the controller alive even if a callback replaces it.
    std::shared_ptr<AnimatorController> hold = controller_;
    // A non-finite product becomes a step of 0, which still handles requests and transitions
    // without spoiling the state times.
    float dt = std::isfinite(deltaTime * speed_) ? deltaTime * speed_ : 0.0f;
    for (size_t li = 0; li < layers_.size() && !needsReset_; ++li) StepLayer(static_cast<int>(li), dt);
    // After a callback has asked for a reset, the layers are out of date and the pose is left as
    // it was; the next Advance rebuilds them.
    if (!needsReset_ && Alive(gameObject())) SamplePose();
    advancing_ = false;
}

}  // namespace Engine
