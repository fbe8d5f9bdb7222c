/*
 * Draws and stores a mesh of its own, turning to the MeshRenderer base for the mesh when none is
 * set and for the remaining fields.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

ENGINE_REGISTER(SkinnedMeshRenderer, "Engine.SkinnedMeshRenderer").Base("Engine.MeshRenderer");

std::shared_ptr<Mesh> SkinnedMeshRenderer::drawnMesh() const { return mesh_ ? mesh_ : MeshRenderer::drawnMesh(); }

void SkinnedMeshRenderer::Fields(FieldVisitor& f) {
    MeshRenderer::Fields(f);
    MeshFilter::VisitMesh(f, "sharedMesh", mesh_);
}

}  // namespace Engine
