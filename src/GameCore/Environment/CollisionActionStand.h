#pragma once
#include "GameCore/InteractiveObject/ICollisionAction.h"
#include "engine/core/Component.h"

namespace GameCore::Environment {

// A bump reaction that does nothing (it marks an object as bumpable).
class CollisionActionStand : public Engine::Behaviour, public InteractiveObject::ICollisionAction {
public:
    void OnCharacterCollision(const Engine::ControllerColliderHit&) override {}
};

}  // namespace GameCore::Environment
