#pragma once
// The off-mesh link an agent stands on: its owner, area and world ends (on the mesh).
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshLink.h"

namespace Engine {

struct OffMeshLinkData {
    bool valid = false;
    Ref<NavMeshLink> owner;  // reads null once the link component is destroyed
    int area = 0;
    Vector3 startPos;
    Vector3 endPos;
};

}  // namespace Engine
