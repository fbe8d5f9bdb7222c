/*
 * Keeps the player's duct state in step with a trigger volume. Both callbacks find the player
 * through PlayerOf and read the present state before they flip it, because the same call is used
 * for entering and leaving.
 */
#include "GameCore/TriggerAreas/PlayerInVentilation.h"

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(PlayerInVentilation, "GameCore.PlayerInVentilation").Base("Engine.Behaviour");

// Returns null for a dead collider or one not tagged "Player"; callers must test the result.
Amble::Player* PlayerInVentilation::PlayerOf(Engine::Collider* other) {
    if (!Engine::Alive(other) || !other->CompareTag("Player")) return nullptr;
    // The bot's player reference; a match without a bot uses the collider's own controller.
    if (::Character::Bot* bot = BotStatus::Bot())
        if (Amble::Player* p = bot->Player()) return p;
    return other->GetComponent<Amble::Player>();
}

void PlayerInVentilation::OnTriggerEnter(Engine::Collider* other) {
    Amble::Player* p = PlayerOf(other);
    if (p && !p->InVentilation()) p->ChangeVentilationStatus();
}

void PlayerInVentilation::OnTriggerExit(Engine::Collider* other) {
    Amble::Player* p = PlayerOf(other);
    // A player already out of the duct state is left alone, since another flip would put them back
    // in.
    if (p && p->InVentilation()) p->ChangeVentilationStatus();
}

}  // namespace GameCore
