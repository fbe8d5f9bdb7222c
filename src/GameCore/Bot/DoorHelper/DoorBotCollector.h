#pragma once
// The doors the bot may open, for the whole run; the bot empties it when it is destroyed.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "GameCore/Statics/GameStatics.h"

namespace Engine {
class NavMeshPath;
}

namespace GameCore {

class DoorContoller;

class DoorBotCollector {
    friend struct ::GameCore::GameStatics;
public:
    DoorBotCollector() = delete;

    static inline float permissibleHeightDifference = 1;

    // Ignores a door already registered.
    static void AddDoor(DoorContoller* door);
    static void RemoveDoor(DoorContoller* door);
    static void Dispose() { doorContollers.clear(); }
    static const std::vector<Engine::Ref<DoorContoller>>& DoorContollers() { return doorContollers; }

    // The first registered door whose span properly crosses a leg of the path within distance
    // metres of its start, on the floor of the corner ending that leg; none otherwise.
    static DoorContoller* CheckDoorOnThePath(const Engine::NavMeshPath& path, float distance);
    // The segments p1-p2 and p3-p4 cross on X and Z (touching or collinear ones do not).
    static bool Intersection2D(const Engine::Vector3& p1, const Engine::Vector3& p2, const Engine::Vector3& p3,
                               const Engine::Vector3& p4);
    static float VectorMult(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

private:
    static inline std::vector<Engine::Ref<DoorContoller>> doorContollers;
};

}  // namespace GameCore
