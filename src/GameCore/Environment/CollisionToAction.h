#pragma once
// A bump acts on another object as a tap by the player would.
#include "GameCore/InteractiveObject/ICollisionAction.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::Environment {

class CollisionToAction : public Engine::Behaviour, public InteractiveObject::ICollisionAction {
public:
    Engine::Ref<Engine::GameObject> interactiveObject;

    void Fields(Engine::FieldVisitor& f) override;
    void OnCharacterCollision(const Engine::ControllerColliderHit& hit) override;
};

}  // namespace GameCore::Environment
