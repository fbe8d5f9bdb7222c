#pragma once
// The scene's static colliders as walkable geometry: enabled, not triggers, on objects marked
// static whose parents are all switched on. Built only with the physics module.
#include "engine/navigation/INavGeometrySource.h"

namespace Engine {

class ColliderGeometrySource final : public INavGeometrySource {
public:
    void AppendGeometry(Scene& scene, std::vector<Vector3>& worldVertices, std::vector<int>& indices) override;
};

}  // namespace Engine
