/*
 * Gives an object its mesh, either shared or as a private copy, and turns mesh fields into names
 * or paths and back. own_ weakly remembers the filter's own mesh, so repeated mesh() calls do not
 * copy again.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/AssetField.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

ENGINE_REGISTER(MeshFilter, "Engine.MeshFilter").Base("Engine.Component");

void MeshFilter::set_sharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!mesh_) return nullptr;
    if (own_.lock() != mesh_) {
        mesh_ = std::make_shared<Mesh>(*mesh_);
        own_ = mesh_;
    }
    return mesh_;
}

void MeshFilter::set_mesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    // Adopts the given mesh as the filter's own, so mesh() hands it out without copying.
    own_ = mesh_;
}

std::string MeshFilter::MeshKey(const Mesh& m) { return m.isPrimitive() ? Mesh::PrimitiveName(m.primitiveType()) : m.path(); }

std::shared_ptr<Mesh> MeshFilter::MeshFromKey(const std::string& key) {
    PrimitiveType type;
    // Primitive names are tried first and win over an asset path of the same text.
    if (Mesh::PrimitiveFromName(key, type)) {
        if (auto* w = RenderWorld::Current()) return w->Primitive(type);
        return Mesh::CreatePrimitive(type);
    }
    return Resources::Load<Mesh>(key);
}

void MeshFilter::VisitMesh(FieldVisitor& f, const char* name, std::shared_ptr<Mesh>& mesh) {
    detail::VisitRenderAsset<Mesh>(f, name, mesh, &MeshKey, &MeshFromKey);
}

void MeshFilter::Fields(FieldVisitor& f) {
    Component::Fields(f);
    VisitMesh(f, "mesh", mesh_);
}

}  // namespace Engine
