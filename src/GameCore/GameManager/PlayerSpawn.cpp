/*
 * Puts the player at this object's position and heading, once when the behaviour starts and again
 * on any later call to Spawn, which is also registered as an operation by name.
 */
#include "GameCore/GameManager/PlayerSpawn.h"

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(PlayerSpawn, "GameCore.PlayerSpawn").Base("Engine.Behaviour").Op("Spawn", &PlayerSpawn::Spawn);

void PlayerSpawn::Fields(Engine::FieldVisitor& f) { f("player", player); }

void PlayerSpawn::Start() { Spawn(); }

void PlayerSpawn::Spawn() {
    Amble::Player* p = player.get();
    if (!p)
        if (GameManager* gm = GameManager::Instance()) p = gm->Player.get();
    if (!p)
        if (Engine::GameObject* tagged = Engine::GameObject::FindWithTag("Player"))
            p = tagged->GetComponent<Amble::Player>();
    if (!p) return;

    Engine::Transform* spawn = transform();
    // Only the yaw is taken, so a tilted spawn object still leaves the player upright: angles (20,
    // 90, 0) give a rotation of (0, 90, 0) and look angles of (90, 0).
    float yaw = spawn->eulerAngles().y;
    p->transform()->SetPositionAndRotation(spawn->position(), Engine::Quaternion::Euler(0, yaw, 0));
    p->TargetLookAngles = Engine::Vector2(yaw, 0);
    p->LookAngles = p->TargetLookAngles;
    p->ForceUp();
    p->set_enabled(true);
    if (Engine::CharacterController* cc = p->Controller()) cc->set_enabled(true);
}

}  // namespace GameCore
