#pragma once
// At start every collider of this object and its children stops colliding with the player's
// body, so a falling picture passes through him.
#include "engine/core/Component.h"

namespace GameCore::Environment {

class CollisionsWithPlayerBreaker : public Engine::Behaviour {
public:
    void Start() override;
};

}  // namespace GameCore::Environment
