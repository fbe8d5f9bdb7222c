#pragma once
// Characters' renderer. Bones are not simulated: the mesh is drawn in its bind pose, like a
// MeshRenderer. The mesh is its own "sharedMesh" field, else the MeshFilter's.
#include "engine/render/MeshRenderer.h"

namespace Engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
    std::shared_ptr<Mesh> drawnMesh() const override;
    void Fields(FieldVisitor& f) override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace Engine
