#pragma once
// Where the mesh builder finds a scene's static walkable geometry. The physics colliders are one
// source; tests and tools can add their own.
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class Scene;

class INavGeometrySource {
public:
    virtual ~INavGeometrySource() = default;
    // Appends world-space triangles (three indices each, into worldVertices). Either winding is
    // accepted: walkability comes from the slope of the face, not from which side it faces.
    virtual void AppendGeometry(Scene& scene, std::vector<Vector3>& worldVertices, std::vector<int>& indices) = 0;
};

}  // namespace Engine
