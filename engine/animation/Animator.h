#pragma once
// Plays an AnimatorController on its object: parameters, states, transitions, state behaviours,
// animation events and the keyed local pose of the object and its children.
//
// Play, CrossFade and parameter writes take effect at the animator's next update, which the
// animation world runs once a frame after the updates and before LateUpdate, advancing by the
// scaled frame time × speed. Crossfades blend the two states' poses over their duration.
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/PoseWriter.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace Engine {

class AnimationWorld;

class Animator : public Behaviour {
public:
    // Play's default time: start a state from its beginning, or let the current one go on.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Starts over from the default states with default parameters.
    void set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller);
    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s; }
    // Off (the default): disabling the animator forgets its states and parameters.
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void set_keepAnimatorStateOnDisable(bool v) { keepStateOnDisable_ = v; }
    bool isInitialized() const { return initialized_; }

    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Parameters. An unknown name or a wrong kind is logged once per name and changes nothing.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);  // triggers read as set or not
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    // Stays set until a transition whose conditions use it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // layer -1: the first layer holding the state. normalizedTime kKeepTime: from the start, or on
    // from where it is when the state already plays. An unknown state is logged and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    // A transition of normalised (of the current state's length) or fixed (seconds) duration.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    // Empty outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);
    bool HasState(int layer, int stateNameHash) const;

    // Binds the clips to the children again and starts over from the default states.
    void Rebind();

    template <class T>
    T* GetBehaviour() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    // One step of the state machine and the pose; the animation world calls it once a frame.
    void Advance(float deltaTime);

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Controller = AnimatorController;
    struct Slot {
        int state = -1;
        float time = 0;        // normalised
        bool entered = false;  // its behaviours heard OnStateEnter
        bool fresh = true;     // its first pass starts inclusive (an event at the start time fires)
        long long enterStamp = -1;
    };
    enum class RequestKind { None, Play, CrossFade };
    struct Request {
        RequestKind kind = RequestKind::None;
        int state = -1;
        float time = kKeepTime;
        float duration = 0;
        bool fixedDuration = false;
    };
    struct LayerRun {
        Slot current, next;
        bool inTransition = false;
        float elapsed = 0, duration = 0;
        float weight = 1;
        Request pending;
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    bool EnsureInitialized();
    void ResetState();
    void StepLayer(int li, float dt);
    void ApplyRequest(int li, const Request& r);
    AnimatorStateInfo InfoOf(const Slot& s) const;
    void EnterSlot(int li, Slot& s);
    void ExitSlot(int li, Slot& s);
    void UpdateSlot(int li, Slot& s);
    void FireEvents(const Slot& s, float from, float to, bool inclusive);
    void InvokeEvent(const AnimationEventDef& e);
    bool Passes(int li, const Controller::Transition& t, float prev, float cur, bool anyState) const;
    bool ConditionsPass(const std::vector<AnimatorCondition>& conds) const;
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conds);
    void StartTransition(int li, const Controller::Transition& t);
    int ResolveDestination(int li, Controller::Target target);
    Controller::Target EntryOf(int machine);
    void MachineEnter(int machine);
    void MachineExit(int machine);
    void SamplePose();
    int Param(std::string_view name, AnimatorControllerParameterType want, const char* op);
    void Warn(const std::string& key, const std::string& message);
    int LayerFor(int state) const;
    void Queue(int li, const Request& r);
    bool CheckLayer(int layer, const char* op) const;

    std::shared_ptr<AnimatorController> controller_;
    std::shared_ptr<AnimatorController> nextController_;
    bool hasNextController_ = false;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;

    bool initialized_ = false;
    bool needsReset_ = false;
    bool advancing_ = false;
    long long stamp_ = 0;
    std::vector<LayerRun> layers_;
    std::vector<ParamValue> params_;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    PoseWriter pose_;
    std::vector<int> stateBinding_;  // pose binding of each state, -1 without keys
    std::set<std::string> warned_;
    AnimationWorld* world_ = nullptr;
};

}  // namespace Engine
