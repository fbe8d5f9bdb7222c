/*
 * Checks the physics queries on small scenes whose right answers can be worked out by hand. Tests
 * place colliders with the fixture's helpers, call the static Physics functions and compare the
 * colliders, points, normals and distances that come back. Most do so without running a frame, so
 * they also depend on new and changed colliders being visible to the next query. Parameterised
 * suites repeat one scene under different masks, trigger settings or starting containers, and the
 * later tests turn to mesh and terrain data and to calls on a single collider.
 */
#include <algorithm>
#include <set>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

class QueriesTest : public PhysicsFixture {};

TEST_F(QueriesTest, RaycastReportsTheNearestHit) {
    GameObject* near = Box("Near", Vector3(5, 0, 0), Vector3(1, 1, 1));
    Box("Far", Vector3(10, 0, 0), Vector3(1, 1, 1));
    RaycastHit hit;
    // The direction has length 2 on purpose: the expected distance of 4.5 is in metres, not in
    // multiples of the direction.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(2, 0, 0), hit, 100));
    EXPECT_EQ(hit.collider(), near->GetComponent<Collider>());
    // Without a rigidbody above it, the hit's transform is that of the collider's own object.
    EXPECT_EQ(hit.transform(), near->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_NEAR(hit.point().x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal().x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-4f);
    // A box has no mesh triangle to name, which is reported as -1.
    EXPECT_EQ(hit.triangleIndex(), -1);
    // The near face is at 4.5, so a 4.4 m ray ends just short of it.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, 4.4f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::zero, 100));  // no direction
}

// Boxes are hit exactly where their faces are, turned or not, thin and wide like a floor or not.
TEST_F(QueriesTest, BoxFacesAreHitExactlyWithTheirNormals) {
    // The expected values follow from plane geometry. The slanted ray gains 0.8 in z per metre and
    // meets the wall's face at z = 4.9 after 6.125 m, where x = 0.6 * 6.125 = 3.675. For the
    // turned box, the ray meets the face at 5 - 1 / cos 30° = 3.8453. The last case starts on the
    // face itself, which counts as a hit at distance 0.
    struct Case {
        const char* what;
        Vector3 center, size, euler, from, dir, point, normal;
    } cases[] = {
        {"wide thin floor from above", {0, -0.1f, 0}, {12, 0.2f, 10}, {0, 0, 0}, {3.3f, 2.6f, 4.1f}, {0, -1, 0},
         {3.3f, 0, 4.1f}, {0, 1, 0}},
        {"slanted ray into a wall", {0, 1.5f, 5}, {8, 3, 0.2f}, {0, 0, 0}, {0, 1, 0}, {0.6f, 0, 0.8f},
         {3.675f, 1, 4.9f}, {0, 0, -1}},
        {"box turned 30 degrees", {5, 0, 0}, {2, 2, 2}, {0, 30, 0}, {0, 0, 0}, {1, 0, 0}, {3.8452995f, 0, 0},
         {-0.8660254f, 0, 0.5f}},
        {"start on the face", {0, -0.5f, 0}, {4, 1, 4}, {0, 0, 0}, {0.5f, 0, 0.5f}, {0, -1, 0}, {0.5f, 0, 0.5f},
         {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* b = Box("Box", c.center, c.size);
        // Turned after its creation and queried straight away, so the ray must see the new
        // rotation without a frame.
        b->transform()->set_rotation(Quaternion::Euler(c.euler));
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.from, c.dir, hit, 50));
        EXPECT_LT((hit.point() - c.point).magnitude(), 1e-4f) << hit.point().x << " " << hit.point().y << " "
                                                               << hit.point().z;
        EXPECT_LT((hit.normal() - c.normal).magnitude(), 1e-4f);
        EXPECT_NEAR(hit.distance(), (c.point - c.from).magnitude(), 1e-4f);
        // Has to go at once: a box left in the scene could be hit by the next case's ray.
        GameObject::DestroyImmediate(b);
    }
}

TEST_F(QueriesTest, AHitOnABodysChildReportsTheBody) {
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->set_position(Vector3(5, 0, 0));
    auto* rb = cart->AddComponent<Rigidbody>();
    rb->set_isKinematic(true);
    GameObject* wheel = Box("Wheel", Vector3(5, 0, 2), Vector3(1, 1, 1));
    wheel->transform()->SetParent(cart->transform());
    Box("Body", Vector3(5, 0, 0), Vector3(1, 1, 1))->transform()->SetParent(cart->transform());
    RaycastHit hit;
    // At z = 2 the ray passes beside the body's box, which reaches only to z = 0.5, and can hit
    // nothing but the wheel.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 2), Vector3::right, hit, 100));
    EXPECT_EQ(hit.collider(), wheel->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody(), rb);
    // collider() names the part that was struck, while rigidbody() and transform() both lead to
    // the cart that carries it.
    EXPECT_EQ(hit.transform(), cart->transform());
    EXPECT_EQ(wheel->GetComponent<Collider>()->attachedRigidbody(), rb);
}

TEST_F(QueriesTest, PosesWrittenThisFrameAreSeenAtOnce) {
    GameObject* box = Box("Box", Vector3(5, 0, 0), Vector3(1, 1, 1));
    Frames(1);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, 100));
    // The box now spans y 9.5 to 10.5, so the old ray must miss and one at y = 10 must hit, with
    // no frame in between.
    box->transform()->set_position(Vector3(5, 10, 0));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, 100));
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::right, 100));
    // Five times as deep, the box reaches from z = -2.5 to 2.5. The ray at z = 2 would miss the
    // unscaled box, which ends at 0.5.
    box->transform()->set_localScale(Vector3(1, 1, 5));  // the shape follows the scale too
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 10, 2), Vector3::right, 100));
}

struct MaskCase {
    const char* name;
    int mask;
    std::vector<std::string> without;  // layer names taken out of the mask
    const char* expected;               // "" for no hit
};
class LayerMaskTest : public QueriesTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(LayerMaskTest, SkipsLayersOutsideTheMask) {
    const MaskCase c = GetParam();
    // The four boxes stand in a row along the ray, so the nearest one whose layer is in the mask
    // is the answer. With the default mask the first box is passed over and Border is hit.
    Box("Ignored", Vector3(2, 0, 0), Vector3(1, 1, 1))->set_layer(LayerMask::NameToLayer("Ignore Raycast"));
    Box("Border", Vector3(4, 0, 0), Vector3(1, 1, 1))->set_layer(LayerMask::NameToLayer("Border"));
    Box("Interactive", Vector3(6, 0, 0), Vector3(1, 1, 1))->set_layer(LayerMask::NameToLayer("InteractiveObject"));
    // Keeps the layer of a new object, the one that the mask value 1 selects by itself.
    Box("Plain", Vector3(8, 0, 0), Vector3(1, 1, 1));
    RaycastHit hit;
    int mask = c.mask;
    // Clears one layer's bit at a time and leaves the rest of the mask as it was.
    for (auto& n : c.without) mask &= ~LayerMask::GetMask(n);
    bool got = Physics::Raycast(Vector3(0, 0, 0), Vector3::right, hit, 100, mask);
    EXPECT_EQ(got ? hit.collider()->name() : std::string(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, LayerMaskTest,
    ::testing::Values(MaskCase{"default", Physics::DefaultRaycastLayers, {}, "Border"},
                      MaskCase{"everything", Physics::AllLayers, {}, "Ignored"},
                      MaskCase{"selection", Physics::AllLayers, {"Ignore Raycast", "Border", "Locations"}, "Interactive"},
                      MaskCase{"only default", 1, {}, "Plain"}, MaskCase{"nothing", 0, {}, ""}),
    [](const auto& info) {
        // GoogleTest allows no spaces in test names, so "only default" becomes "only_default".
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(QueriesTest, LayerChangesAtRunTimeApplyToTheNextQuery) {
    GameObject* item = Box("Item", Vector3(3, 0, 0), Vector3(1, 1, 1));
    Frames(1);
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, 100));
    // Changed after a frame has run with the old layer, and queried at once: the new layer has to
    // count without another step.
    item->set_layer(LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, 100));
}

// UseGlobal follows the global switch. Collide and Ignore override it, so the third case hits the
// trigger with the switch off and the fourth passes it with the switch on.
struct TriggerQueryCase {
    bool globalHitsTriggers;
    QueryTriggerInteraction query;
    bool hitsTrigger;
};
class TriggerQueryTest : public QueriesTest, public ::testing::WithParamInterface<TriggerQueryCase> {};

TEST_P(TriggerQueryTest, TriggersAreHitAsTheSettingsSay) {
    const TriggerQueryCase c = GetParam();
    GameObject* volume = Box("Volume", Vector3(3, 0, 0), Vector3(1, 1, 1));
    volume->GetComponent<Collider>()->set_isTrigger(true);
    Box("Wall", Vector3(6, 0, 0), Vector3(1, 1, 1));
    // Read before the case changes it. When the cases run one after another in one process, this
    // also shows that a value set by an earlier case has not carried over.
    EXPECT_TRUE(Physics::queriesHitTriggers());  // on by default
    Physics::set_queriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, hit, 100, Physics::DefaultRaycastLayers, c.query));
    // The trigger stands in front of the wall, so the name of the nearest hit tells whether
    // triggers were counted.
    EXPECT_EQ(hit.collider()->name(), c.hitsTrigger ? "Volume" : "Wall");
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 0), 0.2f, Vector3::right, hit, 100, Physics::DefaultRaycastLayers, c.query));
    EXPECT_EQ(hit.collider()->name(), c.hitsTrigger ? "Volume" : "Wall");
    // With triggers counted both boxes are listed; without them the wall alone remains.
    EXPECT_EQ(Physics::RaycastAll(Vector3(0, 0, 0), Vector3::right, 100, Physics::DefaultRaycastLayers, c.query).size(),
              c.hitsTrigger ? 2u : 1u);
    // The probe sits at the volume's centre, far from the wall, so only the trigger can make it
    // true.
    EXPECT_EQ(Physics::CheckSphere(Vector3(3, 0, 0), 0.1f, Physics::DefaultRaycastLayers, c.query), c.hitsTrigger);
}

INSTANTIATE_TEST_SUITE_P(Settings, TriggerQueryTest,
                         ::testing::Values(TriggerQueryCase{true, QueryTriggerInteraction::UseGlobal, true},
                                           TriggerQueryCase{false, QueryTriggerInteraction::UseGlobal, false},
                                           TriggerQueryCase{false, QueryTriggerInteraction::Collide, true},
                                           TriggerQueryCase{true, QueryTriggerInteraction::Ignore, false}));

// Casts starting inside a collider never report it: the camera's ray and the player's probes
// start inside the player's capsule or in a trigger volume.
struct StartInsideCase {
    const char* name;
    bool sphereCast;
    int container;  // 0 the controller, 1 a trigger box, 2 a solid sphere, 3 a solid capsule
};
class StartInsideTest : public QueriesTest, public ::testing::WithParamInterface<StartInsideCase> {};

TEST_P(StartInsideTest, ACastDoesNotReportWhatContainsItsStart) {
    const StartInsideCase c = GetParam();
    Collider* container = nullptr;
    switch (c.container) {
        case 0: container = Controller(Vector3(0, 0, 0)); break;
        case 1:
            // A 3 m cube centred on the start point, so it also encloses the whole 0.2 m probe of
            // the sphere cast.
            container = Box("Volume", Vector3(0, 1, 0), Vector3(3, 3, 3))->GetComponent<Collider>();
            container->set_isTrigger(true);
            break;
        case 2: container = Sphere("Ball", Vector3(0, 1, 0), 1.0f)->GetComponent<Collider>(); break;
        case 3: {
            GameObject* go = GameObject::Create("Pill");
            go->transform()->set_position(Vector3(0, 1, 0));
            auto* cap = go->AddComponent<CapsuleCollider>();
            // The capsule is centred on the start point, so the start lies inside it whichever
            // axis it is laid along.
            cap->set_direction(0);
            cap->set_radius(0.8f);
            cap->set_height(3.0f);
            container = cap;
            break;
        }
    }
    GameObject* target = Box("Target", Vector3(6, 1, 0), Vector3(1, 1, 1));
    Vector3 start(0, 1, 0);  // inside every container (the controller's spans y 0..1.8)
    RaycastHit hit;
    bool got = c.sphereCast ? Physics::SphereCast(start, 0.2f, Vector3::right, hit, 100)
                            : Physics::Raycast(start, Vector3::right, hit, 100);
    ASSERT_TRUE(got);
    EXPECT_EQ(hit.collider(), target->GetComponent<Collider>());
    auto all = Physics::RaycastAll(start, Vector3::right, 100);
    // RaycastAll must leave the container out of its list as well, not merely sort it behind the
    // target.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].collider(), target->GetComponent<Collider>());
    // From outside the same container is hit.
    ASSERT_TRUE(c.sphereCast ? Physics::SphereCast(Vector3(-6, 1, 0), 0.2f, Vector3::right, hit, 100)
                             : Physics::Raycast(Vector3(-6, 1, 0), Vector3::right, hit, 100));
    // The container is nearer than the target from this side. Hitting it proves that it was
    // skipped above for holding the start, and not because queries can't see it.
    EXPECT_EQ(hit.collider(), container);
}

INSTANTIATE_TEST_SUITE_P(Containers, StartInsideTest,
                         ::testing::Values(StartInsideCase{"ray_controller", false, 0},
                                           StartInsideCase{"ray_trigger", false, 1},
                                           StartInsideCase{"ray_sphere", false, 2},
                                           StartInsideCase{"ray_capsule", false, 3},
                                           StartInsideCase{"sphere_controller", true, 0},
                                           StartInsideCase{"sphere_trigger", true, 1},
                                           StartInsideCase{"sphere_sphere", true, 2},
                                           StartInsideCase{"sphere_capsule", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueriesTest, ASphereCastSkipsWhatItOverlapsAtItsStart) {
    Floor();
    // The probe sphere starts just touching into the floor: the floor is not reported.
    RaycastHit hit;
    // The sphere's lowest point is at 0.25 - 0.3 = -0.05, already inside the floor.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0.25f, 0), 0.3f, Vector3::down, hit, 1));
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0.35f, 0), 0.3f, Vector3::down, hit, 1));
    // From 0.35 the sphere's underside starts 0.05 above the floor, and the distance is how far
    // the sphere travels, not how far its centre is from the surface.
    EXPECT_NEAR(hit.distance(), 0.05f, 1e-3f);
    EXPECT_NEAR(hit.point().y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal().y, 1.0f, 1e-3f);
}

TEST_F(QueriesTest, RaycastAllGivesOneHitPerColliderInAnyOrder) {
    std::set<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        // The boxes stand at x = 2, 4, 6, 8 and 10. Box3 is on a layer that the default mask
        // leaves out, so it is not expected.
        GameObject* b = Box("Box" + std::to_string(i), Vector3(2.0f + 2.0f * static_cast<float>(i), 0, 0), Vector3(1, 1, 1));
        if (i == 1) b->set_layer(LayerMask::NameToLayer("Border"));
        if (i == 3) b->set_layer(LayerMask::NameToLayer("Ignore Raycast"));
        if (i != 3) expected.insert(b->name());
    }
    // A mesh whose two faces both lie on the ray: still one hit, the nearer one.
    auto* mesh = GameObject::Create("Mesh")->AddComponent<MeshCollider>();
    // Two triangles, at x = 20 and x = 22, whose long edge runs through y = z = 0. The rays are
    // shifted to -0.2 in both so that they pass inside the triangles and not along that edge.
    mesh->SetMesh({{20, -1, -1}, {20, 1, -1}, {20, -1, 1}, {22, -1, -1}, {22, 1, -1}, {22, -1, 1}},
                  {0, 2, 1, 3, 5, 4});  // front faces towards -x
    expected.insert("Mesh");
    auto hits = Physics::RaycastAll(Vector3(0, -0.2f, -0.2f), Vector3::right, 100);
    std::set<std::string> got;
    for (auto& h : hits) {
        // insert reports false in second for a name already there, so a collider listed twice
        // fails here.
        EXPECT_TRUE(got.insert(h.collider()->name()).second) << "twice: " << h.collider()->name();
        if (h.collider()->name() == "Mesh") {
            EXPECT_NEAR(h.distance(), 20.0f, 1e-3f);
        }
    }
    EXPECT_EQ(got, expected);
    auto masked = Physics::RaycastAll(Vector3(0, -0.2f, -0.2f), Vector3::right, 100,
                                      Physics::DefaultRaycastLayers & ~LayerMask::GetMask("Border"));
    // Border holds Box1 only, so masking it out takes exactly one name from the five expected.
    EXPECT_EQ(masked.size(), expected.size() - 1);
    // The near faces of Box0, Box1 and Box2 are at 1.5, 3.5 and 5.5. Box4's, at 9.5, is out of
    // reach.
    EXPECT_EQ(Physics::RaycastAll(Vector3(0, -0.2f, -0.2f), Vector3::right, 7).size(), 3u);  // up to Box2
}

// Two sub-meshes: two quads at different x, listed one after the other.
class MeshQueryTest : public QueriesTest {
protected:
    // Flat quads at y = 0 over x 0 to 1 and x 2 to 3. Each has six indices, so triangles 0 and 1
    // belong to sub-mesh 0 and triangles 2 and 3 to sub-mesh 1.
    MeshCollider* TwoQuads() {
        auto* mesh = GameObject::Create("Mesh")->AddComponent<MeshCollider>();
        std::vector<Vector3> v = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 0, 1}, {3, 0, 0}, {3, 0, 1}};
        std::vector<int> t = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};  // front faces up
        mesh->SetMesh(v, t, {6, 6});
        return mesh;
    }
};

TEST_F(MeshQueryTest, TriangleIndexFallsInsideTheHitsSubMesh) {
    MeshCollider* mesh = TwoQuads();
    struct Probe {
        float x, z;
        int subMesh;
    };
    // The probes fall on both sides of each quad's diagonal, so all four triangles are struck
    // once.
    for (Probe p : {Probe{0.2f, 0.2f, 0}, Probe{0.8f, 0.8f, 0}, Probe{2.3f, 0.1f, 1}, Probe{2.9f, 0.9f, 1}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(p.x, 1, p.z), Vector3::down, hit, 5)) << p.x;
        EXPECT_EQ(hit.collider(), mesh);
        // triangleIndex counts through the whole mesh, not within a sub-mesh; times three it gives
        // the triangle's first index. The last probe strikes triangle 3, so first is 9, within the
        // 6 to 11 of sub-mesh 1.
        int first = 3 * hit.triangleIndex();
        int start = p.subMesh * 6;
        EXPECT_GE(first, start) << p.x;
        EXPECT_LT(first, start + 6) << p.x;
        EXPECT_EQ(mesh->SubMeshOfTriangle(hit.triangleIndex()), p.subMesh);
        EXPECT_NEAR(hit.normal().y, 1.0f, 1e-4f);
        Vector3 b = hit.barycentricCoordinate();
        // Barycentric weights of a point on a triangle add up to one.
        EXPECT_NEAR(b.x + b.y + b.z, 1.0f, 1e-4f);
    }
}

TEST_F(MeshQueryTest, BackFacesAreNotHit) {
    TwoQuads();
    EXPECT_TRUE(Physics::Raycast(Vector3(0.5f, 1, 0.5f), Vector3::down, 5));
    // The same spot from below meets only the backs of the triangles. The sphere casts repeat the
    // pair, since a swept shape must follow the same rule as a ray.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, -1, 0.5f), Vector3::up, 5));
    EXPECT_TRUE(Physics::SphereCast(Ray(Vector3(0.5f, 1, 0.5f), Vector3::down), 0.1f, 5));
    EXPECT_FALSE(Physics::SphereCast(Ray(Vector3(0.5f, -1, 0.5f), Vector3::up), 0.1f, 5));
}

TEST_F(MeshQueryTest, BadMeshDataIsReportedAndHitsNothing) {
    auto* mesh = GameObject::Create("Bad")->AddComponent<MeshCollider>();
    // Taken before the bad data goes in, so errors counted earlier don't matter.
    int errors = Debug::ErrorCount();
    // Two vertices allow only the indices 0 and 1, so the 2 points past the end.
    mesh->SetMesh({{0, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    EXPECT_FALSE(mesh->Validate().empty());
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1, 0), Vector3::down, 5));
    // Compared after the query, so the error may be reported when the mesh is set, when it is
    // validated or when it is first queried.
    EXPECT_GT(Debug::ErrorCount(), errors);
}

TEST_F(QueriesTest, TerrainIsHitFromAboveAtItsHeight) {
    auto* terrain = GameObject::Create("Terrain")->AddComponent<TerrainCollider>();
    // The position is the terrain's corner, not its centre: 10 m on a side, it covers -5 to 5 in x
    // and z.
    terrain->transform()->set_position(Vector3(-5, 0, -5));
    // A ramp along x: heights 0, 0.5, 1 of a 2 m height scale.
    terrain->SetHeights(3, 2, {0, 0.5f, 1, 0, 0.5f, 1}, Vector3(10, 2, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit, 10));
    EXPECT_EQ(hit.collider(), terrain);
    // x = 0 is halfway up the ramp, where the sample of 0.5 times the height scale of 2 gives 1 m.
    EXPECT_NEAR(hit.point().y, 1.0f, 1e-3f);
    // x = -5 is the very edge of the terrain, which still counts as part of it.
    ASSERT_TRUE(Physics::Raycast(Vector3(-5, 5, 0), Vector3::down, hit, 10));
    EXPECT_NEAR(hit.point().y, 0.0f, 1e-3f);
    // Terrain is one-sided: a ray coming up from below passes through.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, -5, 0), Vector3::up, 10));
}

TEST_F(QueriesTest, LinecastStopsAtItsEnd) {
    Box("Wall", Vector3(5, 0, 0), Vector3(1, 1, 1));
    RaycastHit hit;
    // Ends at x = 4, half a metre before the wall's face.
    EXPECT_FALSE(Physics::Linecast(Vector3(0, 0, 0), Vector3(4, 0, 0)));
    ASSERT_TRUE(Physics::Linecast(Vector3(0, 0, 0), Vector3(6, 0, 0), hit));
    EXPECT_NEAR(hit.point().x, 4.5f, 1e-4f);
    // A line of no length has no direction and hits nothing.
    EXPECT_FALSE(Physics::Linecast(Vector3(1, 0, 0), Vector3(1, 0, 0)));
}

TEST_F(QueriesTest, OverlapAndCheckQueries) {
    GameObject* a = Box("A", Vector3(0, 0, 0), Vector3(1, 1, 1));
    GameObject* b = Sphere("B", Vector3(3, 0, 0), 0.5f);
    b->set_layer(LayerMask::NameToLayer("Item"));
    // The query sphere spans x 0.4 to 2.6 and so reaches 0.1 m into both A, which ends at 0.5, and
    // B, which begins at 2.5.
    auto found = Physics::OverlapSphere(Vector3(1.5f, 0, 0), 1.1f);
    // Collected in a set because the test does not depend on the order of the results.
    std::set<Collider*> got(found.begin(), found.end());
    EXPECT_EQ(got, (std::set<Collider*>{a->GetComponent<Collider>(), b->GetComponent<Collider>()}));
    EXPECT_EQ(Physics::OverlapSphere(Vector3(1.5f, 0, 0), 1.1f, LayerMask::GetMask("Item")).size(), 1u);
    // With radius 0.5 it spans only 1 to 2 and touches neither.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(1.5f, 0, 0), 0.5f).empty());

    struct Check {
        Vector3 from, to;
        float radius;
        bool hit;
    };
    // The top of A is at y = 0.5. The upright capsules reach down to 1.6 and 0.4, so only the
    // wider one touches. The level ones pass through A at 0.3, and over both objects with their
    // underside at 0.6.
    for (Check c : {Check{{0, 2, 0}, {0, 3, 0}, 0.4f, false}, Check{{0, 2, 0}, {0, 3, 0}, 1.6f, true},
                    Check{{-2, 0.3f, 0}, {5, 0.3f, 0}, 0.1f, true}, Check{{-2, 0.9f, 0}, {5, 0.9f, 0}, 0.3f, false}}) {
        EXPECT_EQ(Physics::CheckCapsule(c.from, c.to, c.radius), c.hit) << c.from.y << " r " << c.radius;
    }
    // Reaches down to 0.4, inside the box; the next sphere stops at 1.1, above it.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0, 0.9f, 0), 0.5f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 1.6f, 0), 0.5f));
}

TEST_F(QueriesTest, DisabledAndDestroyedCollidersAreNotHit) {
    GameObject* box = Box("Box", Vector3(3, 0, 0), Vector3(1, 1, 1));
    auto* col = box->GetComponent<Collider>();
    col->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, 10));
    // A disabled collider has empty bounds, not those it had when last enabled.
    EXPECT_EQ(col->bounds().size(), Vector3::zero);
    col->set_enabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, 10));
    box->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, 10));
    // Back on before Destroy, so the hit that follows shows that Destroy alone does not remove the
    // collider at once.
    box->SetActive(true);
    Object::Destroy(box);
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, 10));  // until the end of the phase
    Frames(1);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, 10));
}

TEST_F(QueriesTest, ColliderRaycastBoundsAndClosestPoint) {
    GameObject* box = Box("Box", Vector3(3, 0, 0), Vector3(1, 2, 1), Quaternion::Euler(0, 45, 0));
    // Stands across the ray's path, which enters it at about x = 1, z = -2. Collider::Raycast
    // tests its own collider only, so this box must not stop it.
    Box("Blocker", Vector3(1, 0, 0), Vector3(0.2f, 4, 4));
    auto* col = box->GetComponent<Collider>();
    RaycastHit hit;
    // Past the blocker, onto a face of the turned box.
    ASSERT_TRUE(col->Raycast(Ray(Vector3(0, 0, -3), Vector3(1, 0, 1)), hit, 10));
    EXPECT_EQ(hit.collider(), col);
    // The turned box has a face square to the diagonal ray. Its centre is √18 = 4.243 m from the
    // start, and the face lies half a metre before that.
    EXPECT_NEAR(hit.distance(), std::sqrt(18.0f) - 0.5f, 1e-3f);
    // Passes at y = 5, above the box's top at 1.
    EXPECT_FALSE(col->Raycast(Ray(Vector3(0, 5, 0), Vector3::right), hit, 10));

    Bounds b = col->bounds();
    EXPECT_NEAR(b.center().x, 3.0f, 1e-4f);
    // Turned by 45°, the box points a corner along x, and half the diagonal of a 1 m square is
    // √0.5 = 0.707. The height is not affected by the turn.
    EXPECT_NEAR(b.extents().x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(b.extents().y, 1.0f, 1e-4f);

    struct Closest {
        Collider* c;
        Vector3 query, expected;
    };
    auto* sphere = Sphere("S", Vector3(0, 10, 0), 1.0f)->GetComponent<Collider>();
    auto* cc = Controller(Vector3(10, 0, 0));
    // A point above the box drops onto its top at y = 1, while one inside comes back unchanged.
    // For the sphere the answer is its top, 10 + 1 = 11. For the controller it is the side at 10 +
    // 0.4 and the feet at y = 0.
    for (Closest c : {Closest{col, Vector3(3, 5, 0), Vector3(3, 1, 0)}, Closest{col, Vector3(3, 0.5f, 0), Vector3(3, 0.5f, 0)},
                      Closest{sphere, Vector3(0, 13, 0), Vector3(0, 11, 0)}, Closest{cc, Vector3(12, 0.9f, 0), Vector3(10.4f, 0.9f, 0)},
                      Closest{cc, Vector3(10, -3, 0), Vector3(10, 0, 0)}}) {
        Vector3 p = c.c->ClosestPoint(c.query);
        EXPECT_NEAR((p - c.expected).magnitude(), 0.0f, 1e-3f) << c.c->name() << " " << c.query.x << "," << c.query.y;
    }
}

TEST_F(QueriesTest, CollidersGiveTheirSurfaceAsWorldTriangles) {
    struct Shape {
        Collider* c;
        // A lower bound, so curved shapes may be divided more finely. The box needs 6 faces of 2
        // triangles, and the terrain's 3 by 3 samples make 4 cells of 2.
        size_t minTriangles;
    };
    GameObject* box = Box("Box", Vector3(5, 1, 0), Vector3(2, 2, 2), Quaternion::Euler(0, 30, 0));
    auto* capsule = GameObject::Create("Capsule")->AddComponent<CapsuleCollider>();
    capsule->transform()->set_position(Vector3(-5, 1, 0));
    auto* terrain = GameObject::Create("Terrain")->AddComponent<TerrainCollider>();
    terrain->SetHeights(3, 3, std::vector<float>(9, 0.1f), Vector3(4, 1, 4));
    auto* cc = Controller(Vector3(0, 0, 5));
    for (Shape s : {Shape{box->GetComponent<Collider>(), 12}, Shape{capsule, 50}, Shape{terrain, 8}, Shape{cc, 50}}) {
        std::vector<Vector3> verts{Vector3(99, 99, 99)};  // appended after what is there
        std::vector<int> idx;
        s.c->AppendTriangles(verts, idx);
        ASSERT_EQ(idx.size() % 3, 0u);
        EXPECT_GE(idx.size() / 3, s.minTriangles) << s.c->name();
        Bounds b = s.c->bounds();
        // Grown by a millimetre, so that points lying on the bounds don't fail through rounding.
        b.Expand(1e-3f);
        for (size_t i = 0; i < idx.size(); i += 3) {
            // Entry 0 is the vertex that was there before the call. New indices must be shifted
            // past it, and an index of 0 would join a triangle to that far point.
            ASSERT_GE(idx[i], 1);
            const Vector3 &p0 = verts[static_cast<size_t>(idx[i])], &p1 = verts[static_cast<size_t>(idx[i + 1])],
                          &p2 = verts[static_cast<size_t>(idx[i + 2])];
            EXPECT_TRUE(b.Contains(p0) && b.Contains(p1) && b.Contains(p2)) << s.c->name();
            // The cross product gives the side a triangle faces from the order of its corners, so
            // a reversed winding shows up as a flipped normal.
            Vector3 n = Vector3::Cross(p1 - p0, p2 - p0);
            // Terrain is an open surface without an inside, so its triangles are only required to
            // face up.
            if (s.c == terrain) {
                EXPECT_GT(n.y, 0.0f);
            } else {
                // The other shapes are convex and centred in their bounds, so a normal faces
                // outwards when it points away from the bounds' centre as seen from the middle of
                // its triangle.
                EXPECT_GT(Vector3::Dot(n, (p0 + p1 + p2) / 3.0f - b.center()), 0.0f) << s.c->name() << " faces inwards";
            }
        }
    }
}

}  // namespace
}  // namespace PhysicsTest
