#pragma once
// The switch the bot's states write to turn its neck toward the player during a chase.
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
