/*
 * Looks up the MeshFilter at each call and caches nothing; without a filter or mesh, drawnMesh
 * gives null and localBounds a default Bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

ENGINE_REGISTER(MeshRenderer, "Engine.MeshRenderer").Base("Engine.Renderer");

std::shared_ptr<Mesh> MeshRenderer::drawnMesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    auto m = drawnMesh();
    return m ? m->bounds() : Bounds();
}

}  // namespace Engine
