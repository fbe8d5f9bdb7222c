/*
 * Exercises the path from a list of anchors to sphere objects, edited positions and a collider
 * mesh. Tests build areas with Ring and hand them to AddArea; ChangeArea then selects one and
 * fills editableColliders, from which CreateMesh builds its vertices and SaveLastAnchors writes
 * the area's anchors back. The first half of the anchors forms the lower ring at Level, the second
 * half the upper ring at Level + Height. An anchor's x and y become world x and z.
 */
#include "EnvironmentFixture.h"

#include "GameCore/ColliderTool/MeshColliderTool.h"
#include "GameCore/ColliderTool/MeshColliderToolConfig.h"
#include "engine/core/Layers.h"
#include "engine/render/Mesh.h"

namespace EnvironmentTests {
namespace {

using GameCore::ColliderTool::Area;
using GameCore::ColliderTool::MeshColliderTool;

class ColliderToolTest : public EnvironmentFixture {
protected:
    ColliderToolTest() {
        // The counter is static and outlives a test, so without this reset the names checked in
        // SphereNamesRunOnAcrossAreas would depend on which tests ran before.
        MeshColliderTool::sphereIndex = 0;
        // The base fixture's constructor has already started the runtime, which must exist before
        // an object can be created.
        tool = GameObject::Create("ColliderTool")->AddComponent<MeshColliderTool>();
    }
    static Area Ring(std::vector<Engine::Vector2> anchors, float level = 0, float height = 2, const std::string& name = "Wall") {
        Area a;
        a.Name = name;
        a.Level = level;
        a.Height = height;
        a.anchors = std::move(anchors);
        return a;
    }
    MeshColliderTool* tool = nullptr;
};

TEST_F(ColliderToolTest, AnAreaGetsASpherePerAnchorAlternatingLowerAndUpper) {
    tool->AddArea(Ring({{1, 1}}));
    GameObject* single = tool->GetAreaByIndex(0);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->tag(), "ColliderArea");
    EXPECT_EQ(single->transform()->childCount(), 0) << "one anchor: no spheres";

    // Two anchors per ring: anchors 0 and 1 are the lower ring at y = 1, anchors 2 and 3 the upper
    // ring at y = 1 + 2 = 3.
    tool->AddArea(Ring({{0, 0}, {4, 0}, {0, 0.5f}, {4, 0.5f}}, 1, 2));
    Engine::Transform* area = tool->GetAreaByIndex(1)->transform();
    ASSERT_EQ(area->childCount(), 4);
    // Children pair each lower anchor with the upper one half a list further on, so the order is
    // anchor 0, 2, 1, 3. This differs from editableColliders, which keeps the anchor order.
    EXPECT_EQ(area->GetChild(0)->position(), Vector3(0, 1, 0));
    EXPECT_EQ(area->GetChild(1)->position(), Vector3(0, 3, 0.5f));
    EXPECT_EQ(area->GetChild(2)->position(), Vector3(4, 1, 0));
    EXPECT_EQ(area->GetChild(3)->position(), Vector3(4, 3, 0.5f));
    EXPECT_EQ(area->GetChild(0)->gameObject()->layer(), Engine::Layers::NameToLayer("ColliderTool"));
}

TEST_F(ColliderToolTest, SphereNamesRunOnAcrossAreas) {
    tool->AddArea(Ring({{0, 0}, {0, 1}}));
    tool->AddArea(Ring({{2, 0}, {3, 0}, {2, 1}, {3, 1}}));
    std::vector<std::string> names;
    for (int a = 0; a < 2; ++a) {
        Engine::Transform* t = tool->GetAreaByIndex(a)->transform();
        for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
    }
    // Two spheres from the first area take 0 and 1, and the second area goes on with 2 to 5
    // instead of starting again at 0.
    EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(ColliderToolTest, FourSpheresMakeOneQuadFacingAgainstItsNormalsAndThreeMakeNone) {
    tool->AddArea(Ring({{0, 0}, {4, 0}, {0, 0}, {4, 0}}, 0, 2));
    // Selecting the area is what fills editableColliders, so it has to come before CreateMesh.
    tool->ChangeArea(0);
    ASSERT_EQ(tool->editableColliders.size(), 4u);
    std::shared_ptr<Engine::Mesh> mesh = tool->CreateMesh(false);
    ASSERT_EQ(mesh->vertexCount(), 4);
    std::vector<int> tris = mesh->triangles();
    ASSERT_EQ(tris.size(), 6u);
    const auto& v = mesh->vertices();
    for (size_t i = 0; i < tris.size(); i += 3) {
        // The cross product gives the side the triangle faces by its winding; a negative dot
        // product means that side is opposite to the stored normal.
        Vector3 face = Vector3::Cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]).normalized();
        Vector3 n = mesh->normals()[tris[i]];
        EXPECT_LT(Vector3::Dot(face, n), 0) << "the winding is reversed after the normals";
    }
    std::shared_ptr<Engine::Mesh> inverted = tool->CreateMesh(true);
    EXPECT_EQ(inverted->normals()[0], -mesh->normals()[0]);

    // With three spheres the vertices are still written, but there is no full lower and upper pair
    // on both sides, so no triangle is made.
    tool->editableColliders.pop_back();
    std::shared_ptr<Engine::Mesh> three = tool->CreateMesh(false);
    EXPECT_EQ(three->vertexCount(), 3);
    EXPECT_TRUE(three->triangles().empty());
}

TEST_F(ColliderToolTest, RemovingAnAreaOutOfRangeChangesNothing) {
    tool->AddArea(Ring({{0, 0}, {1, 0}}));
    tool->ChangeArea(0);
    // Index 1 is one past the end and -1 is below the start; both must leave the area list and the
    // current selection as they were.
    tool->RemoveArea(1);
    tool->RemoveArea(-1);
    EXPECT_EQ(tool->areas.size(), 1u);
    EXPECT_EQ(tool->editableColliders.size(), 2u);
    tool->RemoveArea(0);
    h.Step();
    EXPECT_TRUE(tool->areas.empty());
    EXPECT_EQ(tool->GetAreaByIndex(0), nullptr);
    tool->ChangeArea(5);  // nothing to select
    EXPECT_TRUE(tool->editableColliders.empty());
}

TEST_F(ColliderToolTest, AnAreaWithAHeightKeepsItsRingsThroughChangeAndSave) {
    // Three anchors per ring: the lower ring is at y = 0.5 and the upper at 0.5 + 1.5 = 2, so
    // sphere 3 is the first of the upper ring.
    tool->AddArea(Ring({{0, 0}, {2, 0}, {4, 0}, {0, 1}, {2, 1}, {4, 1}}, 0.5f, 1.5f));
    tool->ChangeArea(0);
    ASSERT_EQ(tool->editableColliders.size(), 6u);
    EXPECT_EQ(tool->editableColliders[0]->position(), Vector3(0, 0.5f, 0)) << "lower ring first";
    EXPECT_EQ(tool->editableColliders[3]->position(), Vector3(0, 2.0f, 1));
    tool->editableColliders[1]->set_position(Vector3(2.5f, 0.5f, -0.5f));  // the designer moves a sphere
    tool->SaveLastAnchors();
    // Only entry 1 differs from the input: the sphere moved to (2.5, 0.5, -0.5) is saved as (x, z)
    // = (2.5, -0.5). Its y has no place in an anchor, since height comes from Level and Height.
    std::vector<Engine::Vector2> expected{{0, 0}, {2.5f, -0.5f}, {4, 0}, {0, 1}, {2, 1}, {4, 1}};
    ASSERT_EQ(tool->areas[0].anchors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(tool->areas[0].anchors[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(tool->areas[0].anchors[i].y, expected[i].y) << i;
    }
}

TEST_F(ColliderToolTest, LoadingTheConfigurationReplacesTheAreas) {
    // LoadConfiguration reads this static instance, so the test installs its own in memory and
    // clears it at the end to keep it out of later tests.
    GameCore::ColliderTool::MeshColliderToolConfig::_instance = std::make_shared<GameCore::ColliderTool::MeshColliderToolConfig>();
    GameCore::ColliderTool::MeshColliderToolConfig::_instance->Areas = {Ring({{0, 0}, {1, 0}}, 0, 1, "A"), Ring({{5, 5}}, 0, 1, "B")};
    // A default area is already present before loading. The expected count of 2, not 3, shows that
    // loading replaces the list and does not append.
    tool->AddArea();
    tool->LoadConfiguration();
    ASSERT_EQ(tool->areas.size(), 2u);
    EXPECT_EQ(tool->GetAreaByIndex(0)->name(), "A");
    EXPECT_EQ(tool->GetAreaByIndex(1)->name(), "B");
    GameCore::ColliderTool::MeshColliderToolConfig::_instance.reset();
}

}  // namespace
}  // namespace EnvironmentTests
