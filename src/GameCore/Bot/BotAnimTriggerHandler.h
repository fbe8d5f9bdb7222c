#pragma once
// The target of the attack animation's fatal-frame event on the bot's model; the catch watches
// the animation state itself, so the event does nothing.
#include "engine/core/Component.h"

namespace Character {

class BotAnimTriggerHandler : public Engine::Behaviour {
public:
    void OnKillingFatalFrame() {}
};

}  // namespace Character
