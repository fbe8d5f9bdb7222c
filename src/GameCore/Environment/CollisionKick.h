#pragma once
// A bump knocks the object away from the contact point with a sound (at most once a second) and,
// when asked, a quiet lure for the bot.
#include <string>

#include "GameCore/InteractiveObject/ICollisionAction.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
}

namespace GameCore::Environment {

class CollisionKick : public Engine::Behaviour, public InteractiveObject::ICollisionAction {
public:
    std::string soundTag;
    float kickForce = 5;
    bool triggerEnemy = true;
    Engine::Ref<Engine::Rigidbody> _rigidbody;

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void OnCharacterCollision(const Engine::ControllerColliderHit& hit) override;
};

}  // namespace GameCore::Environment
