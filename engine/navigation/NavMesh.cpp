/*
 * Forwards each static call to the NavigationWorld that is current at that moment and keeps
 * nothing between calls. When there is none, each query gives its failure value and a cost change
 * does nothing.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Debug.h"
#include "engine/navigation/NavigationWorld.h"

namespace Engine {

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    NavigationWorld* w = NavigationWorld::Current();
    if (!w) {
        // Cleared so the caller can't mistake an earlier result for this one.
        hit = NavMeshHit{};
        return false;
    }
    return w->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    NavigationWorld* w = NavigationWorld::Current();
    if (!w) {
        path.ClearCorners();
        return false;
    }
    return w->CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

int NavMesh::GetAreaFromName(const std::string& areaName) {
    NavigationWorld* w = NavigationWorld::Current();
    // -1 stands for both an unknown name and no world; check for it before shifting it into an
    // area mask.
    return w ? w->areas().Find(areaName) : -1;
}

float NavMesh::GetAreaCost(int areaIndex) {
    NavigationWorld* w = NavigationWorld::Current();
    return w ? w->areas().Cost(areaIndex) : 1.0f;
}

void NavMesh::SetAreaCost(int areaIndex, float cost) {
    NavigationWorld* w = NavigationWorld::Current();
    // A rejected cost leaves the table as it was and is logged; with no world the call is silent.
    if (w && !w->areas().SetCost(areaIndex, cost))
        Debug::LogError("NavMesh.SetAreaCost: area " + std::to_string(areaIndex) + " must be 0-15 and the cost at least 1");
}

}  // namespace Engine
