/*
 * Keeps a shared list of doors and finds the one a path goes through, by testing each leg of the
 * path against each door's span seen from above. Doors enter and leave the list through AddDoor
 * and RemoveDoor, and the search skips references that have gone empty.
 */
#include "GameCore/Bot/DoorHelper/DoorBotCollector.h"

#include <algorithm>
#include <cmath>

#include "GameCore/Bot/DoorHelper/DoorContoller.h"
#include "engine/navigation/NavMeshPath.h"

namespace GameCore {

void DoorBotCollector::AddDoor(DoorContoller* door) {
    if (!door) return;
    for (auto& d : doorContollers)
        if (d.get() == door) return;
    doorContollers.emplace_back(door);
}

// Also drops references that no longer point at a door.
void DoorBotCollector::RemoveDoor(DoorContoller* door) {
    doorContollers.erase(std::remove_if(doorContollers.begin(), doorContollers.end(),
                                        [door](const Engine::Ref<DoorContoller>& d) { return !d || d.get() == door; }),
                         doorContollers.end());
}

namespace {
float Cross(const Engine::Vector3& a, const Engine::Vector3& b) { return a.x * b.z - a.z * b.x; }
}  // namespace

// Each segment's ends must lie strictly on opposite sides of the other. In X and Z, a path from
// (0,0) to (0,2) and a door from (-1,1) to (1,1) give -2 times 2 and 2 times -2, both negative, so
// they cross.
bool DoorBotCollector::Intersection2D(const Engine::Vector3& p1, const Engine::Vector3& p2, const Engine::Vector3& p3,
                                      const Engine::Vector3& p4) {
    return Cross(p4 - p3, p1 - p3) * Cross(p4 - p3, p2 - p3) < 0 &&
           Cross(p2 - p1, p3 - p1) * Cross(p2 - p1, p4 - p1) < 0;
}

DoorContoller* DoorBotCollector::CheckDoorOnThePath(const Engine::NavMeshPath& path, float distance) {
    const auto& corners = path.corners();
    if (corners.size() < 2) return nullptr;
    float walked = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        for (auto& ref : doorContollers) {
            DoorContoller* door = ref.get();
            if (!door) continue;
            if (!Intersection2D(corners[i - 1], corners[i], door->Point_1(), door->Point_2())) continue;
            // Height is checked apart because the crossing test ignores Y, and a door one storey
            // up could otherwise match.
            if (std::abs(door->CenterPoint().y - corners[i].y) < 1.0f) return door;
        }
        // The length is added after the leg is tested, so a leg that starts within the distance is
        // tested whole: with a distance of 2 and legs of 1.5 and 4, both are searched.
        walked += Engine::Vector3::Distance(corners[i - 1], corners[i]);
        if (walked > distance) return nullptr;
    }
    return nullptr;
}

}  // namespace GameCore
