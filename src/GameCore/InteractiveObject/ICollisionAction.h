#pragma once
// A reaction of a scene object to the player's character controller bumping into one of its
// colliders tagged "CharacterCollision" (dispatched by the environment controller).
#include "engine/physics/ControllerColliderHit.h"

namespace GameCore::InteractiveObject {

class ICollisionAction {
public:
    virtual ~ICollisionAction() = default;
    // hit: the touched collider, its object, the contact point and the move length.
    virtual void OnCharacterCollision(const Engine::ControllerColliderHit& hit) = 0;
};

}  // namespace GameCore::InteractiveObject
