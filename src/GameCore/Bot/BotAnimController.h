#pragma once
// The bot's animation state machine as its states use it: triggers, bools, the speed and the
// states played. Without an animator every call does nothing and nothing plays.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Character {

class Character;

class BotAnimController : public Engine::Behaviour {
public:
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetSpeed(float speed);
    // Speed 0 while frozen, 1 after.
    void Freeze(bool freeze);
    // The base layer's current state has that name.
    bool IsPlaying(const std::string& stateName);

    Engine::Animator* Animator() const { return _animator.get(); }

    void Awake() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::Ref<Character> _character;
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Character
