#pragma once
// Turns the bot's neck toward the player during a chase. What exists now: the switch the
// states write; the neck constraint comes with the bot's animation.
#include "engine/core/Component.h"

namespace Character {

class BotHeadRotator : public Engine::Behaviour {
public:
    float speed = 1;
    float deadAngle = 0;  // degrees
    float maxWeight = 1;  // 0..1

    bool LookAt() const { return lookAt_; }
    void set_LookAt(bool value) { lookAt_ = value; }
    // Switches the neck rotation off.
    void ResetRotator() { lookAt_ = false; }

    void Fields(Engine::FieldVisitor& f) override;

private:
    bool lookAt_ = false;
};

}  // namespace Character
