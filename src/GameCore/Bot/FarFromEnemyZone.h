#pragma once
// A volume of the house where the bot's reach and sight change while the player stands in it:
// announced when a collider tagged "Player" enters (the zone) and leaves (none).
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"

namespace GameCore {

class FarFromEnemyZone : public Engine::Behaviour {
public:
    float distanceHitMultiplier = 1;
    float viewAngleMultiplier = 1;
    bool ignoreObstacles = false;

    static inline GameEvent<FarFromEnemyZone*> OnTriggered;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore
