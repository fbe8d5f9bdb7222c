// Queries see every transform write made before them although a sync re-poses only the
// colliders whose transforms moved: writes deep in a hierarchy, re-parenting, and colliders
// switched off and on between queries.
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// Where a test has no Frames call between a transform write and the query after it, the query
// itself has to pick up the write, since no step runs that could do it.
class MovedSyncTest : public PhysicsFixture {
protected:
    // Root/Mid/Leaf, the leaf carrying a 1 m box; only the root is placed.
    GameObject* Chain(const Vector3& rootPosition, GameObject** leaf) {
        // All three objects are linked while their transforms are untouched and with false passed
        // to SetParent, so the local positions stay zero. Placing the root afterwards therefore
        // puts the leaf, two levels down, at exactly rootPosition without the leaf's own transform
        // being written.
        GameObject* root = GameObject::Create("Root");
        GameObject* mid = GameObject::Create("Mid");
        GameObject* l = GameObject::Create("Leaf");
        mid->transform()->SetParent(root->transform(), false);
        l->transform()->SetParent(mid->transform(), false);
        l->AddComponent<BoxCollider>()->set_size(Vector3(1, 1, 1));
        root->transform()->set_position(rootPosition);
        *leaf = l;
        return root;
    }
    // True only if the nearest collider within 50 m has the given name, so another collider in
    // front of it also gives false. distance is left as it was on a miss, but is written even when
    // the hit has the wrong name.
    bool RayHits(const Vector3& origin, const Vector3& direction, const std::string& name, float* distance = nullptr) {
        RaycastHit hit;
        if (!Physics::Raycast(origin, direction, hit, 50.0f)) return false;
        if (distance) *distance = hit.distance();
        return hit.collider() && hit.collider()->name() == name;
    }
};

TEST_F(MovedSyncTest, ARayAfterAMovedAncestorSeesTheLeafAtOnce) {
    GameObject* leaf = nullptr;
    GameObject* root = Chain(Vector3(0, 0.5f, 5), &leaf);
    Frames(1);
    float d = 0;
    ASSERT_TRUE(RayHits(Vector3(0, 0.5f, 0), Vector3::forward, "Leaf", &d));
    // The box is 1 m deep and centred at z = 5, so its near face is at 4.5.
    EXPECT_NEAR(d, 4.5f, 1e-3f);
    // The grandparent moves, then the middle one turns about the root: no frame in between.
    root->transform()->set_position(Vector3(0, 0.5f, 8));
    ASSERT_TRUE(RayHits(Vector3(0, 0.5f, 0), Vector3::forward, "Leaf", &d));
    EXPECT_NEAR(d, 7.5f, 1e-3f);
    Transform* mid = root->transform()->GetChild(0);
    mid->set_localPosition(Vector3(3, 0, 0));
    // The middle object's local x of 3 carries the leaf along: its box now spans x 2.5 to 3.5,
    // which clears a ray at x = 0.
    EXPECT_FALSE(RayHits(Vector3(0, 0.5f, 0), Vector3::forward, "Leaf"));
    EXPECT_TRUE(RayHits(Vector3(3, 0.5f, 0), Vector3::forward, "Leaf", &d));
    EXPECT_NEAR(d, 7.5f, 1e-3f);
    // Scale on the root grows the leaf's box.
    root->transform()->set_localScale(Vector3(1, 1, 4));
    EXPECT_TRUE(RayHits(Vector3(12, 0.5f, 8), Vector3::left, "Leaf", &d));
    // The ray runs back along x from 12 and meets the face at 3 + 0.5 = 3.5, so 8.5 m. The root's
    // x scale is still 1, so the half width stays 0.5.
    EXPECT_NEAR(d, 12.0f - 3.0f - 0.5f, 1e-3f);
}

TEST_F(MovedSyncTest, AMovedAncestorBringsItsTriggerOntoABody) {
    GameObject* leaf = nullptr;
    GameObject* root = Chain(Vector3(10, 1, 0), &leaf);
    leaf->GetComponent<Collider>()->set_isTrigger(true);
    auto* volume = leaf->AddComponent<Recorder>();
    GameObject* body = Box("Body", Vector3(0, 1, 0), Vector3(0.5f, 0.5f, 0.5f));
    auto* rb = body->AddComponent<Rigidbody>();
    // Kinematic, so gravity does not pull the body away while the trigger is moved onto it and off
    // again.
    rb->set_isKinematic(true);
    Frames(2);
    EXPECT_TRUE(volume->log.empty());
    root->transform()->set_position(Vector3(0, 1, 0));
    Frames(1);
    // An exact count: a second enter for the same overlap would fail here as well as a missing
    // one.
    EXPECT_EQ(volume->Count("TriggerEnter:Body"), 1);
    root->transform()->set_position(Vector3(-10, 1, 0));
    Frames(1);
    EXPECT_EQ(volume->Count("TriggerExit:Body"), 1);
}

TEST_F(MovedSyncTest, AControllerMeetsAWallMovedThroughItsParent) {
    Floor();
    GameObject* leaf = nullptr;
    GameObject* root = Chain(Vector3(0, 0.5f, 20), &leaf);
    // The leaf's own scale turns its 1 m cube into a wall 6 wide, 3 high and 0.5 thick. Moving the
    // root to y = 1.5 then rests its lower edge on the floor at y = 0.
    leaf->transform()->set_localScale(Vector3(6, 3, 0.5f));
    CharacterController* cc = Controller(Vector3(0, 0, 0));
    auto* log = cc->gameObject()->AddComponent<Recorder>();
    Frames(1);
    root->transform()->set_position(Vector3(0, 1.5f, 1.5f));
    // Move is called straight after the wall's parent is placed, with no frame between, so the
    // controller's sweep must already see the wall in its new place.
    cc->Move(Vector3(0, -0.01f, 2.0f));
    // The wall's near face is at 1.5 - 0.25 = 1.25 and the controller's radius is 0.4, so its
    // centre can't pass 0.85; 0.39 leaves a centimetre of slack. Unblocked, the move would end at
    // z = 2.
    EXPECT_LT(cc->transform()->position().z, 1.5f - 0.25f - 0.39f);
    bool wall = false;
    // The floor may be among the recorded hits too, so the wall is looked for by name and not by
    // position in the list.
    for (auto& h : log->hits) wall = wall || (h.collider() && h.collider()->name() == "Leaf");
    EXPECT_TRUE(wall);
}

TEST_F(MovedSyncTest, AReparentedColliderFollowsItsNewParent) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->set_position(Vector3(0, 0.5f, 5));
    b->transform()->set_position(Vector3(20, 0.5f, 5));
    GameObject* box = Box("Crate", Vector3(0, 0.5f, 5), Vector3(1, 1, 1));
    // Keeping the world pose gives the crate a zero local position, because A stands at the same
    // point. The next SetParent keeps those local values, which is what puts the crate exactly on
    // B.
    box->transform()->SetParent(a->transform(), true);
    ASSERT_TRUE(RayHits(Vector3(0, 0.5f, 0), Vector3::forward, "Crate"));
    box->transform()->SetParent(b->transform(), false);  // local zero: at B
    EXPECT_FALSE(RayHits(Vector3(0, 0.5f, 0), Vector3::forward, "Crate"));
    EXPECT_TRUE(RayHits(Vector3(20, 0.5f, 0), Vector3::forward, "Crate"));
    // The old parent no longer carries it; the new one does.
    a->transform()->set_position(Vector3(0, 0.5f, 9));
    b->transform()->set_position(Vector3(20, 0.5f, 9));
    float d = 0;
    EXPECT_TRUE(RayHits(Vector3(20, 0.5f, 0), Vector3::forward, "Crate", &d));
    // B was moved to z = 9 and the crate's near face is half a metre closer.
    EXPECT_NEAR(d, 8.5f, 1e-3f);
}

struct OffCase {
    const char* name;
    bool deactivateObject;  // else the collider component is disabled
};
class MovedSyncOffTest : public MovedSyncTest, public ::testing::WithParamInterface<OffCase> {};

TEST_P(MovedSyncOffTest, AColliderMovedWhileOffIsFoundWhereItIsWhenBack) {
    GameObject* leaf = nullptr;
    GameObject* root = Chain(Vector3(0, 0.5f, 5), &leaf);
    ASSERT_TRUE(RayHits(Vector3(0, 0.5f, 0), Vector3::forward, "Leaf"));
    // Switches the leaf off for true and back on for false, by whichever of the two ways the case
    // names.
    auto off = [&](bool v) {
        if (GetParam().deactivateObject)
            leaf->SetActive(!v);
        else
            leaf->GetComponent<Collider>()->set_enabled(!v);
    };
    off(true);
    EXPECT_FALSE(RayHits(Vector3(0, 0.5f, 0), Vector3::forward, "Leaf"));
    // The move is made on the root while the leaf is off. It must not be lost: once back on, the
    // box has to be at x 3.5 to 4.5 and no longer at the place where it was last seen.
    root->transform()->set_position(Vector3(4, 0.5f, 5));
    off(false);
    EXPECT_FALSE(RayHits(Vector3(0, 0.5f, 0), Vector3::forward, "Leaf"));
    EXPECT_TRUE(RayHits(Vector3(4, 0.5f, 0), Vector3::forward, "Leaf"));
    // Moves after it is back are seen too.
    root->transform()->set_position(Vector3(-4, 0.5f, 5));
    EXPECT_TRUE(RayHits(Vector3(-4, 0.5f, 0), Vector3::forward, "Leaf"));
}

// GoogleTest builds each test's name from this string, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, MovedSyncOffTest,
                         ::testing::Values(OffCase{"component", false}, OffCase{"object", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovedSyncTest, ADestroyedMovedColliderLeavesNoQueuedRecord) {
    GameObject* leaf = nullptr;
    GameObject* root = Chain(Vector3(0, 0.5f, 5), &leaf);
    ASSERT_TRUE(RayHits(Vector3(0, 0.5f, 0), Vector3::forward, "Leaf"));
    root->transform()->set_position(Vector3(0, 0.5f, 6));  // queued, not yet synced
    // DestroyImmediate takes effect before the next query, so the sync in that query runs with a
    // move still noted for a collider that is gone.
    Object::DestroyImmediate(leaf);
    EXPECT_FALSE(RayHits(Vector3(0, 0.5f, 0), Vector3::forward, "Leaf"));
    // Further steps run after the destruction, so anything left over from the leaf would also be
    // met by the simulation itself.
    Frames(2);
}

}  // namespace
}  // namespace PhysicsTest
