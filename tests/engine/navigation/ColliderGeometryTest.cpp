// The mesh from the scene's static colliders: triggers, moving and disabled colliders are no part
// of it.
#ifdef HH_NAV_WITH_PHYSICS
#include "NavFixture.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"

using namespace Engine;
using NavTest::NavFixture;

namespace {

class ColliderGeometry : public NavFixture {
protected:
    // Leaves the collider enabled and solid on an active object, so a caller changes just what its
    // case needs before building.
    BoxCollider* Box(const char* name, const Vector3& center, const Vector3& size, bool isStatic = true) {
        GameObject* go = GameObject::Create(name);
        go->set_isStatic(isStatic);
        go->transform()->set_position(center);
        auto* box = go->AddComponent<BoxCollider>();
        box->set_size(size);
        return box;
    }
    // True when the straight way from (1, 0, 5) to (9, 0, 5) is open.
    static bool StraightAcross() {
        // A way with nothing between its ends has two corners, start and end; a detour adds at
        // least one. The path has to be complete either way, so a blocked line shows in the corner
        // count, not in the status.
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath({1, 0, 5}, {9, 0, 5}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        return path.corners().size() == 2;
    }
};

struct BlockerCase {
    const char* name;
    bool isStatic;
    bool isTrigger;
    bool enabled;
    bool active;
    bool blocks;
};

TEST_F(ColliderGeometry, OnlyStaticSolidEnabledCollidersShapeTheMesh) {
    const BlockerCase cases[] = {
        {"static solid box", true, false, true, true, true},
        {"trigger", true, true, true, true, false},
        {"moving box", false, false, true, true, false},
        {"disabled collider", true, false, false, true, false},
        {"inactive object", true, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Half of the 0.2 height above y -0.1 puts the floor's top at y 0, the level
        // StraightAcross asks along.
        Box("floor", {5, -0.1f, 5}, {10, 0.2f, 10});
        // The wall covers z 2 to 8 of a floor running from 0 to 10, leaving a way round at both
        // ends.
        BoxCollider* wall = Box("wall", {5, 0.75f, 5}, {1, 1.5f, 6}, c.isStatic);
        wall->set_isTrigger(c.isTrigger);
        wall->set_enabled(c.enabled);
        wall->gameObject()->SetActive(c.active);
        ASSERT_TRUE(world_->Build()) << world_->LastBuildError();
        EXPECT_EQ(StraightAcross(), !c.blocks);
        for (GameObject* go : rt_.ActiveScene()->GetRootGameObjects()) Object::DestroyImmediate(go);
    }
}

}  // namespace
#endif
