/*
 * Gathers the spawn markers and the out-of-house point into static storage, from which
 * GetRandomPoint draws without needing an instance. Awake has to run first, and a later
 * collection's Awake replaces what an earlier one stored.
 */
#include "GameCore/Bot/SpawnPoint/BotSpawnPointsCollection.h"

#include <stdexcept>

#include "GameCore/Bot/SpawnPoint/BotSpawnPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(BotSpawnPointsCollection, "GameCore.BotSpawnPointsCollection").Base("Engine.Behaviour");

void BotSpawnPointsCollection::Awake() {
    botSpawnPoints.clear();
    for (auto* p : GetComponentsInChildren<BotSpawnPoint>(true)) botSpawnPoints.emplace_back(p);
    pointOutFromHouse.Reset(transform()->Find("pointOutFromHouse"));
}

Engine::Vector3 BotSpawnPointsCollection::GetRandomPoint() {
    std::vector<BotSpawnPoint*> alive;
    // Destroyed markers are left out before the draw, so the rest keep equal chances: with three
    // of five alive, each has one in three.
    for (auto& p : botSpawnPoints)
        if (p) alive.push_back(p.get());
    if (alive.empty()) throw std::out_of_range("BotSpawnPointsCollection: no bot spawn point in the scene");
    return alive[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(alive.size())))]->transform()->position();
}

}  // namespace GameCore
