#pragma once
// The bot's catch trigger: a player who walks into it is caught from behind.
#include "engine/core/Component.h"

namespace Character {

class CatchPlayer : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace Character
