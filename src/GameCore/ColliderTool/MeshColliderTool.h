#pragma once
// The level designer's tool for invisible walls: each area gets an object (a copy of the area
// template, tagged "ColliderArea") under the tool, with a small sphere per anchor that the
// designer moves; the anchors are written back from the spheres and a strip mesh between the
// two rings is built for a mesh collider. Nothing in the running match calls it.
#include <memory>
#include <vector>

#include "GameCore/ColliderTool/Area.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Mesh;
}

namespace GameCore::ColliderTool {

class MeshColliderTool : public Engine::Behaviour {
public:
    static constexpr const char* kAreaTag = "ColliderArea";
    static constexpr const char* kSphereLayer = "ColliderTool";

    std::vector<Area> areas;
    // The spheres of the selected area: lower ring first, then the upper ring.
    std::vector<Engine::Ref<Engine::Transform>> editableColliders;
    int areaIndex = 0;
    // Names new spheres; runs on across areas.
    static inline int sphereIndex = 0;
    Engine::Ref<Engine::GameObject> areaTemplate;

    void LoadConfiguration();
    void AddArea();
    void AddArea(const Area& area);
    Engine::Transform* CreateSphere(Engine::Transform* parent, const Engine::Vector3& position);
    void RemoveArea(int index);
    void RemoveEditableSpheres();
    void ChangeArea(int index);
    void SaveLastAnchors();
    // None outside the tagged objects.
    Engine::GameObject* GetAreaByIndex(int index) const;
    std::shared_ptr<Engine::Mesh> CreateMesh(bool invertNormals) const;

    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::GameObject* PlaceAreaObject(const std::string& name);
};

}  // namespace GameCore::ColliderTool
