#pragma once
// Static front over the current runtime's navigation module. Without the module or a mesh every
// query fails (false, an invalid path).
#include <string>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The mesh point nearest sourcePosition within maxDistance (straight-line) on an area of areaMask.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // True for a complete or partial path; false (no corners) when either end has no mesh near it.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
    // -1 when no area has that name.
    static int GetAreaFromName(const std::string& areaName);
    static float GetAreaCost(int areaIndex);
    static void SetAreaCost(int areaIndex, float cost);
};

}  // namespace Engine
