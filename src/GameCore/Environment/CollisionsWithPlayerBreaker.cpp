/*
 * Finds the player's CharacterController and has the physics engine ignore it against the
 * colliders under this object. The work is done once, in Start, so colliders added afterwards are
 * not covered.
 */
#include "GameCore/Environment/CollisionsWithPlayerBreaker.h"

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace GameCore::Environment {

ENGINE_REGISTER(CollisionsWithPlayerBreaker, "GameCore.Environment.CollisionsWithPlayerBreaker").Base("Engine.Behaviour");

void CollisionsWithPlayerBreaker::Start() {
    Engine::CharacterController* body = nullptr;
    if (GameManager* gm = GameManager::Instance())
        if (gm->Player) body = gm->Player->gameObject()->GetComponent<Engine::CharacterController>();
    // Falls back on the tag when there is no GameManager, no player in it, or no controller on
    // that player.
    if (!body)
        if (Engine::GameObject* player = Engine::GameObject::FindWithTag("Player")) body = player->GetComponent<Engine::CharacterController>();
    if (!body) return;
    for (Engine::Collider* c : gameObject()->GetComponentsInChildren<Engine::Collider>(true)) Engine::Physics::IgnoreCollision(c, body);
}

}  // namespace GameCore::Environment
