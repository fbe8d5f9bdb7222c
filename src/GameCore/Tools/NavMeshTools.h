#pragma once
// Navigation-mesh queries. GetNearest answers the point itself when no mesh point lies within
// 2 units, or when the build has no navigation module.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#if __has_include("engine/navigation/NavMeshPath.h")
#include "engine/navigation/NavMeshPath.h"
#define GAME_HAS_NAVMESH_PATH 1
#endif

namespace GameCore {

class NavMeshTools {
public:
    NavMeshTools() = delete;

    // The nearest mesh point (any area) within 2 units, else the point itself.
    static Engine::Vector3 GetNearest(const Engine::Vector3& targetPoint);
    // Sum of the straight distances between consecutive corners (0 for fewer than two).
    static float GetLength(const std::vector<Engine::Vector3>& corners);
#ifdef GAME_HAS_NAVMESH_PATH
    static float GetLength(const Engine::NavMeshPath& path) { return GetLength(path.corners()); }
#endif
};

}  // namespace GameCore
