/*
 * Moves points onto the navigation mesh and measures paths given as corners.
 */
#include "GameCore/Tools/NavMeshTools.h"

#if __has_include("engine/navigation/NavMesh.h")
#include "engine/navigation/NavMesh.h"
// Defined only when the engine's header exists; without it GetNearest is reduced to returning its
// argument.
#define GAME_HAS_NAVMESH 1
#endif

namespace GameCore {

Engine::Vector3 NavMeshTools::GetNearest(const Engine::Vector3& targetPoint) {
#ifdef GAME_HAS_NAVMESH
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(targetPoint, hit, 2.0f, Engine::NavMesh::AllAreas)) return hit.position;
#endif
    return targetPoint;
}

float NavMeshTools::GetLength(const std::vector<Engine::Vector3>& corners) {
    float length = 0;
    // Starts at 1 to pair each corner with the one before: (0,0,0), (3,0,0), (3,0,4) gives 3 + 4 =
    // 7.
    for (size_t i = 1; i < corners.size(); ++i) length += Engine::Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace GameCore
