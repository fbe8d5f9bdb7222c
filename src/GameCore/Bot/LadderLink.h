#pragma once
// The ladder on a ladder link (link area 5), authored with the link's start at its upper end:
// the foot and head of the ladder the bot climbs between, the point it faces on the rungs, and
// how fast it turns toward the ladder and toward the far end.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class NavMeshLink;
class Transform;
}  // namespace Engine

namespace Character {

class LadderLink : public Engine::Behaviour {
public:
    float RotateSpeedToLadder = 1;
    float RotateSpeedToTarget = 1;
    Engine::Ref<Engine::Transform> upPoint;
    Engine::Ref<Engine::Transform> downPoint;
    Engine::Ref<Engine::Transform> targetPoint;
    Engine::Ref<Engine::NavMeshLink> link;

    // The crossing from the end nearer to `from` (the link's end when the bot is no nearer its
    // start): its world ends, the ladder points in climbing order, the faced point, and whether
    // it goes up.
    void GetNearestPoint(const Engine::Vector3& from, Engine::Vector3& startPoint, Engine::Vector3& endPoint,
                         Engine::Transform*& startLadder, Engine::Transform*& endLadder, Engine::Transform*& dir,
                         bool& UpDirection) const;

    void Awake() override;
    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace Character
