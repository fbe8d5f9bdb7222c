/*
 * Listens to the player's CollisionDetected event and passes hits on tagged colliders to the
 * ICollisionAction components beside them. Awake and Start can both look for the player; once
 * found, it is kept in player_, so that Start does not subscribe again and OnDestroy unsubscribes
 * from the same player.
 */
#include "GameCore/Environment/EnvironmentController.h"

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/ICollisionAction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore::Environment {

ENGINE_REGISTER(EnvironmentController, "GameCore.Environment.EnvironmentController").Base("Engine.Behaviour");

void EnvironmentController::Awake() {
    Instance = this;
    SubscribeToPlayer();
}

// The player may be placed after this controller wakes.
void EnvironmentController::Start() {
    if (!player_) SubscribeToPlayer();
}

void EnvironmentController::SubscribeToPlayer() {
    Amble::Player* player = nullptr;
    if (GameManager* gm = GameManager::Instance()) player = gm->Player.get();
    // Searches for a player object when the manager is absent or holds none yet.
    if (!player) player = Engine::FindObjectOfType<Amble::Player>();
    if (!player) return;
    player_ = player;
    player->CollisionDetected.Subscribe(onHit_);
}

void EnvironmentController::OnDestroy() {
    if (player_) player_->CollisionDetected.UnSubscribe(onHit_);
}

void EnvironmentController::ControllerTouchedSomething(Engine::ControllerColliderHit hit) {
    Engine::Collider* collider = hit.collider();
    // The tag must be on the collider's own object; a tag on its parent does not count.
    if (!collider || collider->gameObject()->tag() != kBumpTag) return;
    for (auto* reaction : collider->gameObject()->GetComponents<InteractiveObject::ICollisionAction>())
        reaction->OnCharacterCollision(hit);
}

}  // namespace GameCore::Environment
