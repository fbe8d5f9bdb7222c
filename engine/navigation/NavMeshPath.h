#pragma once
// A computed path: the corners from start to end, and whether it reaches its target.
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

enum class NavMeshPathStatus {
    PathComplete,  // ends at the target
    PathPartial,   // ends at the reachable point nearest the target
    PathInvalid,   // no corners
};

class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }
    // Sum of the straight segments between corners.
    float Length() const;

private:
    friend class NavigationWorld;
    friend class NavMeshAgent;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace Engine
