/*
 * Raises one static event shared by every zone, passing the zone itself on entry and null on exit,
 * so a listener can read the multipliers and the flag from the pointer it receives, but must
 * accept null.
 */
#include "GameCore/Bot/FarFromEnemyZone.h"

#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(FarFromEnemyZone, "GameCore.FarFromEnemyZone").Base("Engine.Behaviour");

void FarFromEnemyZone::Fields(Engine::FieldVisitor& f) {
    f("distanceHitMultiplier", distanceHitMultiplier);
    f("viewAngleMultiplier", viewAngleMultiplier);
    f("ignoreObstacles", ignoreObstacles);
}

void FarFromEnemyZone::OnTriggerEnter(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player")) OnTriggered.Invoke(this);
}

void FarFromEnemyZone::OnTriggerExit(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player")) OnTriggered.Invoke(nullptr);
}

}  // namespace GameCore
