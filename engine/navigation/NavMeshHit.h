#pragma once
// Result of a navigation-mesh sample: the point found and the area it lies in.
#include "engine/math/Vector3.h"

namespace Engine {

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    int mask = 0;      // area bit of the polygon at position (1 << area)
    bool hit = false;  // true when a point was found (samples) or the walk stopped early (path samples)
};

}  // namespace Engine
