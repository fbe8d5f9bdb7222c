#pragma once
// Hands the player's bumps to the touched object's reactions: a report on a collider tagged
// "CharacterCollision" goes to every bump reaction of that collider's object, in their order on
// the object; other reports are ignored.
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ControllerColliderHit.h"

namespace Amble {
class Player;
}

namespace GameCore::Environment {

class EnvironmentController : public Engine::Behaviour {
public:
    static constexpr const char* kBumpTag = "CharacterCollision";
    static inline Engine::Ref<EnvironmentController> Instance;

    void ControllerTouchedSomething(Engine::ControllerColliderHit hit);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SubscribeToPlayer();
    Engine::Ref<Amble::Player> player_;
    Action<Engine::ControllerColliderHit> onHit_{this, &EnvironmentController::ControllerTouchedSomething};
};

}  // namespace GameCore::Environment
