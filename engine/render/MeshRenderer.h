#pragma once
// Draws the mesh of the MeshFilter on its object, one material per sub-mesh.
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    Bounds localBounds() const override;
    std::shared_ptr<Mesh> drawnMesh() const override;
};

}  // namespace Engine
