#pragma once
// The bot's animation state machine as its states use it: triggers, bools, ints and floats, the
// states played, freezing; each frame the stairs direction and the move speed; and the
// animation's events turned into game events (steps, the hit on the player). Without an
// animator every call does nothing and nothing plays.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Character {

class Character;

class BotAnimController : public Engine::Behaviour {
public:
    static constexpr float kRunVelocity = 3.0f;  // m/s
    static constexpr float kRunMoveSpeed = 2.5f;
    static constexpr float kWalkMoveSpeed = 1.5f;

    // Sets the trigger.
    void SetState(const std::string& name) { SetTrigger(name); }
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInt(const std::string& name, int value);
    void SetSpeed(float speed);
    // Speed 0 while frozen, 1 after.
    void Freeze(bool freeze);
    void Freeze() { Freeze(true); }
    void UnFreeze() { Freeze(false); }
    // On the base layer: the current state of that name before its end with no transition
    // under way, or the state a transition goes to.
    bool IsPlaying(const std::string& stateName);

    // The animation's events: "FootStep" and "HitPlayer"; other texts do nothing.
    void AnimationActionEvent(const std::string& action);
    // A line of the bot's category, from the attack's events.
    void PlayKillingSound(const std::string& soundId);

    Engine::Animator* Animator() const { return _animator.get(); }

    void Awake() override;
    void Update() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::Ref<Character> _character;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Vector3 _lastPosition{0, 0, 0};
    bool hasLastPosition_ = false;
};

}  // namespace Character
