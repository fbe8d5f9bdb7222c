#ifdef HH_NAV_WITH_PHYSICS
#include "engine/navigation/ColliderGeometrySource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace Engine {

namespace {

void Walk(GameObject* go, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    // Objects of a scene still being built are not active in hierarchy yet, so follow activeSelf.
    if (!go->IsAlive() || !go->activeSelf()) return;
    if (go->isStatic())
        for (Collider* c : go->GetComponents<Collider>())
            if (c->enabled() && !c->isTrigger()) c->AppendTriangles(vertices, indices);
    for (Transform* child : go->transform()->Children()) Walk(child->gameObject(), vertices, indices);
}

}  // namespace

void ColliderGeometrySource::AppendGeometry(Scene& scene, std::vector<Vector3>& worldVertices,
                                            std::vector<int>& indices) {
    for (GameObject* root : scene.GetRootGameObjects()) Walk(root, worldVertices, indices);
}

}  // namespace Engine
#endif
