/*
 * Pairs areas[i] with the i-th scene object found by tag, and edits one area at a time through its
 * child spheres. LoadConfiguration rebuilds areas and objects from the stored configuration;
 * ChangeArea selects an area and gathers its spheres in editableColliders, from which
 * SaveLastAnchors and CreateMesh read. Adding or removing an area empties that selection, so
 * ChangeArea has to run again before anchors are saved or a mesh is built.
 */
#include "GameCore/ColliderTool/MeshColliderTool.h"

#include <algorithm>
#include <string>

#include "GameCore/ColliderTool/MeshColliderToolConfig.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace GameCore::ColliderTool {

ENGINE_REGISTER(MeshColliderTool, "GameCore.ColliderTool.MeshColliderTool").Base("Engine.Behaviour");

void MeshColliderTool::Fields(Engine::FieldVisitor& f) {
    f("areas", areas);
    f("areaIndex", areaIndex);
    f("areaTemplate", areaTemplate);
}

void MeshColliderTool::LoadConfiguration() {
    areas.clear();
    std::vector<Engine::GameObject*> tagged = Engine::GameObject::FindGameObjectsWithTag(kAreaTag);
    // Destroyed at once, so that the old objects no longer turn up in the tag search and shift the
    // indexes of those placed below.
    for (auto it = tagged.rbegin(); it != tagged.rend(); ++it) Engine::Object::DestroyImmediate(*it);
    MeshColliderToolConfig* config = MeshColliderToolConfig::Get();
    if (!config) return;
    for (const Area& area : config->Areas) AddArea(area);
}

Engine::GameObject* MeshColliderTool::PlaceAreaObject(const std::string& name) {
    Engine::GameObject* go = nullptr;
    if (areaTemplate) {
        go = Engine::Instantiate(areaTemplate.get(), transform(), false);
    } else {
        go = Engine::GameObject::Create(name);
        go->transform()->SetParent(transform(), false);
    }
    go->set_name(name);
    // Index lookup and clean-up find area objects by this tag alone.
    go->set_tag(kAreaTag);
    return go;
}

void MeshColliderTool::AddArea() {
    areas.emplace_back();
    editableColliders.clear();
    PlaceAreaObject("Area " + std::to_string(areas.size() - 1));
}

void MeshColliderTool::AddArea(const Area& area) {
    areas.push_back(area);
    editableColliders.clear();
    Engine::GameObject* go = PlaceAreaObject(area.Name);
    const size_t n = area.anchors.size();
    // Too few anchors for a pair: the area and its object stay, without spheres.
    if (n < 2) return;
    // With 6 anchors half is 3 and anchor 0 pairs with anchor 3. Children are made as low 0, up 0,
    // low 1, up 1 and so on, an order ChangeArea relies on. With an odd count the last anchor gets
    // no sphere.
    const size_t half = n / 2;
    for (size_t i = 0; i < half; ++i) {
        const Engine::Vector2& low = area.anchors[i];
        const Engine::Vector2& up = area.anchors[i + half];
        CreateSphere(go->transform(), Engine::Vector3(low.x, area.Level, low.y));
        CreateSphere(go->transform(), Engine::Vector3(up.x, area.Level + area.Height, up.y));
    }
}

Engine::Transform* MeshColliderTool::CreateSphere(Engine::Transform* parent, const Engine::Vector3& position) {
    Engine::GameObject* go = Engine::GameObject::Create(std::to_string(sphereIndex++));
    go->AddComponent<Engine::MeshFilter>()->set_sharedMesh(Engine::Mesh::CreatePrimitive(Engine::PrimitiveType::Sphere));
    go->AddComponent<Engine::MeshRenderer>();
    go->AddComponent<Engine::SphereCollider>();
    int layer = Engine::Layers::NameToLayer(kSphereLayer);
    // An unknown layer name gives a negative number; the sphere then keeps the layer it was
    // created with.
    if (layer >= 0) go->set_layer(layer);
    go->transform()->SetParent(parent, false);
    // A world position, set after parenting so that the parent's transform does not shift it;
    // SaveLastAnchors reads world positions back.
    go->transform()->set_position(position);
    go->transform()->set_localScale(Engine::Vector3(0.05f, 0.05f, 0.05f));
    return go->transform();
}

void MeshColliderTool::RemoveArea(int index) {
    if (index < 0 || index >= static_cast<int>(areas.size())) return;
    areas.erase(areas.begin() + index);
    // The lookup searches the scene and not areas, so the index still names the removed area's
    // object after the erase above.
    if (Engine::GameObject* go = GetAreaByIndex(index)) Engine::Object::Destroy(go);
    editableColliders.clear();
}

void MeshColliderTool::RemoveEditableSpheres() {
    editableColliders.clear();
    for (Engine::GameObject* area : Engine::GameObject::FindGameObjectsWithTag(kAreaTag)) {
        Engine::Transform* t = area->transform();
        // Destroy is deferred, so the child count and indexes hold still during the loop;
        // immediate destruction would make it skip children.
        for (int i = 0; i < t->childCount(); ++i) Engine::Object::Destroy(t->GetChild(i)->gameObject());
    }
}

Engine::GameObject* MeshColliderTool::GetAreaByIndex(int index) const {
    std::vector<Engine::GameObject*> tagged = Engine::GameObject::FindGameObjectsWithTag(kAreaTag);
    if (index < 0 || index >= static_cast<int>(tagged.size())) return nullptr;
    return tagged[static_cast<size_t>(index)];
}

void MeshColliderTool::ChangeArea(int index) {
    editableColliders.clear();
    Engine::GameObject* go = GetAreaByIndex(index);
    if (!go) return;
    // A negative index has already failed the lookup, but the scene can hold more tagged objects
    // than areas has entries.
    if (index >= static_cast<int>(areas.size())) return;
    areaIndex = index;
    Engine::Transform* t = go->transform();
    const int count = t->childCount();
    if (areas[static_cast<size_t>(index)].Height == 0 && count > 0) {
        for (int i = 0; i < count; ++i) editableColliders.emplace_back(t->GetChild(i));
        return;
    }
    // Undoes the low, up interleaving: children 0 to 5 are gathered as 0, 2, 4, 1, 3, 5, the lower
    // ring and then the upper one, as CreateMesh expects.
    for (int i = 0; i < count; i += 2) editableColliders.emplace_back(t->GetChild(i));
    for (int i = 1; i < count; i += 2) editableColliders.emplace_back(t->GetChild(i));
}

void MeshColliderTool::SaveLastAnchors() {
    // With nothing selected the stored anchors are left as they are instead of being wiped.
    if (areas.empty() || editableColliders.empty()) return;
    if (areaIndex < 0 || areaIndex >= static_cast<int>(areas.size())) return;
    std::vector<Engine::Vector2> anchors;
    anchors.reserve(editableColliders.size());
    for (const auto& sphere : editableColliders) {
        if (!sphere) continue;
        Engine::Vector3 p = sphere->position();
        // Only x and z are kept; moving a sphere up or down changes neither Level nor Height.
        anchors.emplace_back(p.x, p.z);
    }
    areas[static_cast<size_t>(areaIndex)].anchors = std::move(anchors);
}

std::shared_ptr<Engine::Mesh> MeshColliderTool::CreateMesh(bool invertNormals) const {
    auto mesh = std::make_shared<Engine::Mesh>();
    std::vector<Engine::Vector3> vertices;
    for (const auto& sphere : editableColliders)
        if (sphere) vertices.push_back(sphere->position());
    const int n = static_cast<int>(vertices.size());
    mesh->set_vertices(vertices);
    std::vector<int> triangles;
    if (n > 3) {
        const int half = n / 2;
        // With 6 vertices half is 3 and j takes 0 and 1, giving (0,3,1), (1,3,4), (1,4,2),
        // (2,4,5). The strip is open: no quad joins the last pair to the first.
        for (int j = 0; j <= half - 2; ++j) {
            int a = j, b = j + 1, c = half + j, d = half + j + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
    mesh->set_triangles(triangles);
    mesh->RecalculateNormals();
    if (invertNormals) {
        std::vector<Engine::Vector3> normals = mesh->normals();
        for (auto& v : normals) v = -v;
        mesh->set_normals(normals);
    }
    // The faces turn away from the normals computed above: that is how the walls were built.
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        std::vector<int> tris = mesh->GetTriangles(s);
        // Swapping two corners reverses the winding, (0,3,1) becoming (3,0,1). Recomputing the
        // normals after this would turn them round as well.
        for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i], tris[i + 1]);
        mesh->SetTriangles(tris, s);
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace GameCore::ColliderTool
