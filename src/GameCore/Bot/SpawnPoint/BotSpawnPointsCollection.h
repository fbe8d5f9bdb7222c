#pragma once
// The bot's spawn points (the BotSpawnPoint markers among the collection's children) and the
// out-of-house point (its child "pointOutFromHouse"), collected when the collection is created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace GameCore {

class BotSpawnPoint;

class BotSpawnPointsCollection : public Engine::Behaviour {
public:
    static inline std::vector<Engine::Ref<BotSpawnPoint>> botSpawnPoints;
    static inline Engine::Ref<Engine::Transform> pointOutFromHouse;

    // The position of a uniformly chosen spawn point; std::out_of_range when there is none.
    static Engine::Vector3 GetRandomPoint();

    void Awake() override;
};

}  // namespace GameCore
