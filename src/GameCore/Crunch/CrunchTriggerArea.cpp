/*
 * Tracks which tagged colliders are inside the volume and announces their players. Entry resolves
 * the collider's player and stores it in playersList, each stay callback looks that entry up and
 * invokes OnSomeoneInArea, and exit drops it.
 */
#include "GameCore/Crunch/CrunchTriggerArea.h"

#include "Amble/Player.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(CrunchTriggerArea, "GameCore.CrunchTriggerArea").Base("Engine.Behaviour");

void CrunchTriggerArea::Fields(Engine::FieldVisitor& f) {
    f("playSoundAlways", playSoundAlways);
    f("triggerEnemy", triggerEnemy);
    f("soundTagCrit", soundTagCrit);
    f("soundTag", soundTag);
}

void CrunchTriggerArea::OnTriggerEnter(Engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    Amble::Player* player = other->GetComponent<Amble::Player>();
    if (!player) player = other->GetComponentInParent<Amble::Player>();
    // Keyed by collider, so a player with two tagged colliders has two entries and is announced
    // for each. A null player is stored too, and OnTriggerStay passes over it.
    playersList[other] = Engine::Ref<Amble::Player>(player);
}

void CrunchTriggerArea::OnTriggerStay(Engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    auto it = playersList.find(other);
    if (it == playersList.end()) return;
    if (Amble::Player* player = it->second.get()) OnSomeoneInArea.Invoke(player, this);
}

void CrunchTriggerArea::OnTriggerExit(Engine::Collider* other) {
    if (other) playersList.erase(other);
}

}  // namespace GameCore
