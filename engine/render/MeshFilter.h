#pragma once
// Holds the mesh a MeshRenderer draws. Authored "mesh" is a primitive name ("Cube", "Sphere",
// "Capsule", "Cylinder", "Plane", "Quad") or a mesh asset path.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> m);
    // This filter's own copy of the mesh, made on first access (so edits stay local).
    std::shared_ptr<Mesh> mesh();
    void set_mesh(std::shared_ptr<Mesh> m);

    void Fields(FieldVisitor& f) override;

    // How mesh fields are written and read: a primitive's name, else the asset path.
    static std::string MeshKey(const Mesh& m);
    static std::shared_ptr<Mesh> MeshFromKey(const std::string& key);
    static void VisitMesh(FieldVisitor& f, const char* name, std::shared_ptr<Mesh>& mesh);

private:
    std::shared_ptr<Mesh> mesh_;
    std::weak_ptr<Mesh> own_;
};

}  // namespace Engine
