// Building the mesh: from a scene as it loads, with the scene's agent settings, area volumes,
// slopes, and bad input.
#include <cmath>

#include "NavFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

using namespace Engine;
using NavTest::Geometry;
using NavTest::NavFixture;

namespace {

// Triangles carried by an object, in its local space; stands in for a collider.
class TestWalkable : public Behaviour {
public:
    Geometry local;
};

// Picks up TestWalkable geometry of static objects whose parents are all switched on, as the
// collider source does for colliders.
class TestSource final : public INavGeometrySource {
public:
    // Counts how often geometry was collected, so a test can tell that a load built the mesh once.
    int calls = 0;
    void AppendGeometry(Scene& scene, std::vector<Vector3>& vertices, std::vector<int>& indices) override {
        ++calls;
        for (GameObject* root : scene.GetRootGameObjects()) Walk(root, vertices, indices);
    }

private:
    void Walk(GameObject* go, std::vector<Vector3>& vertices, std::vector<int>& indices) {
        // Leaves before the children are visited: one inactive object takes its whole subtree out
        // of the mesh.
        if (!go->activeSelf()) return;
        // Looked at for each object by itself; the children of a moving object are still visited
        // and may be static.
        if (go->isStatic())
            for (auto* w : go->GetComponents<TestWalkable>()) {
                // Indices in local count from 0, so they are shifted past the vertices gathered
                // before: after a floor of four, index 0 becomes 4.
                int base = static_cast<int>(vertices.size());
                for (auto& v : w->local.vertices) vertices.push_back(go->transform()->TransformPoint(v));
                for (int i : w->local.indices) indices.push_back(base + i);
            }
        for (Transform* c : go->transform()->Children()) Walk(c->gameObject(), vertices, indices);
    }
};

class SceneBuild : public NavFixture {
protected:
    SceneBuild() { world_->AddGeometrySource(&source_); }
    // source_ is destroyed before the base class's runtime and world, so the world has to let go
    // of its address here.
    ~SceneBuild() override { world_->RemoveGeometrySource(&source_); }

    // The object stays at the origin, so the local rectangle is given in world coordinates.
    static GameObject* StaticFloor(const char* name, float x0, float z0, float x1, float z1, float y = 0) {
        GameObject* go = GameObject::Create(name);
        go->set_isStatic(true);
        go->AddComponent<TestWalkable>()->local.Floor(x0, z0, x1, z1, y);
        return go;
    }

    TestSource source_;
};

// The agent is part of the scene and no frame is run after the load. It can be on the mesh already
// only if that was built, with the scene's own settings, before the agent woke.
TEST_F(SceneBuild, LoadingASceneBuildsItsMeshBeforeItsObjectsWake) {
    rt_.SetSceneBuilder([](const std::string&, Scene& scene) {
        scene.set_settingsJson(R"({"navigation":{"agentRadius":1.0,"agentHeight":1.6}})");
        StaticFloor("floor", 0, 0, 10, 10);
        GameObject* moving = GameObject::Create("moving floor");  // not static: no part of the mesh
        moving->AddComponent<TestWalkable>()->local.Floor(20, 0, 30, 10);
        GameObject* hidden = StaticFloor("hidden floor", 40, 0, 50, 10);
        hidden->SetActive(false);
        GameObject* bot = GameObject::Create("bot");
        bot->transform()->set_position({2, 0.5f, 2});
        bot->AddComponent<NavMeshAgent>();
    });
    Scene* scene = rt_.LoadSceneFromPath("scenes/House.json", "House");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(source_.calls, 1);
    EXPECT_TRUE(world_->HasMesh());
    EXPECT_FLOAT_EQ(world_->settings().agentRadius, 1.0f);
    EXPECT_FLOAT_EQ(world_->settings().agentHeight, 1.6f);

    auto* bot = GameObject::Find("bot")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(bot->isOnNavMesh());
    // The bot was put 0.5 m above the floor and has been set down on it.
    EXPECT_NEAR(bot->transform()->position().y, 0.0f, 0.06f);

    NavMeshHit hit;
    // The point lies 1 m outside the floor. With a radius of 1 the mesh starts at x 1, so the
    // nearest point is 2 m away, within the 5 m searched.
    ASSERT_TRUE(NavMesh::SamplePosition({-1, 0, 5}, hit, 5.0f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, 1.0f, 0.12f);  // the edge an agent radius in
    EXPECT_FALSE(NavMesh::SamplePosition({25, 0, 5}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({45, 0, 5}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

// The floors are 100 m apart and the searches reach 1 m, so each point can find the mesh of one
// scene only.
TEST_F(SceneBuild, TheOldMeshServesUntilTheNewSceneIsActivated) {
    rt_.SetBuildList({{"A", "scenes/A.json"}, {"B", "scenes/B.json"}});
    rt_.SetSceneBuilder([](const std::string& path, Scene&) {
        if (path == "scenes/A.json") StaticFloor("a", 0, 0, 10, 10);
        else StaticFloor("b", 100, 0, 110, 10);
    });
    rt_.LoadSceneNow(0);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 1.0f, NavMesh::AllAreas));

    auto op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Single);
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    // Gives the load a few frames to get as far as it can while activation is held back; the mesh
    // in use has to stay scene A's.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({105, 0, 5}, hit, 1.0f, NavMesh::AllAreas));

    op->allowSceneActivation = true;
    // One frame is enough to activate the scene, and the meshes change places with it.
    Frame();
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({105, 0, 5}, hit, 1.0f, NavMesh::AllAreas));
}

// A menu is an ordinary case: the mesh of the scene before goes away and nothing takes its place,
// without an error being logged.
TEST_F(SceneBuild, ASceneWithoutWalkableGeometryHasNoMesh) {
    rt_.SetBuildList({{"A", "scenes/A.json"}, {"Menu", "scenes/Menu.json"}});
    rt_.SetSceneBuilder([](const std::string& path, Scene&) {
        if (path == "scenes/A.json") StaticFloor("a", 0, 0, 10, 10);
        else GameObject::Create("canvas");
    });
    rt_.LoadSceneNow(0);
    EXPECT_TRUE(world_->HasMesh());
    rt_.LoadSceneNow(1);
    EXPECT_FALSE(world_->HasMesh());
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

// The agent finds no mesh when it is created. It keeps waiting for one, and the first frame after
// the build sets it down from y 0.2.
TEST_F(SceneBuild, AnAgentEnabledBeforeTheMeshIsPlacedWhenItIsBuilt) {
    NavMeshAgent* agent = MakeAgent({3, 0.2f, 3});
    EXPECT_FALSE(agent->isOnNavMesh());
    StaticFloor("floor", 0, 0, 10, 10);
    ASSERT_TRUE(world_->Build());
    Frame();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.06f);
    EXPECT_TRUE(agent->SetDestination({8, 0, 8}));
}

// Three equal volumes mark areas of 2 x 2 m far enough apart not to touch. Where the volume is
// switched off the floor keeps area 0, whose mask is 1; the marked place gives 1 << 4, or 16.
TEST_F(SceneBuild, VolumesOfInactiveOrDisabledObjectsAreLeftOut) {
    StaticFloor("floor", 0, 0, 10, 10);
    MakeVolume({2, 0, 2}, {2, 2, 2}, 4);
    MakeVolume({5, 0, 5}, {2, 2, 2}, 4)->gameObject()->SetActive(false);
    MakeVolume({8, 0, 8}, {2, 2, 2}, 4)->set_enabled(false);
    ASSERT_TRUE(world_->Build());
    const std::pair<Vector3, int> cases[] = {{{2, 0, 2}, 1 << 4}, {{5, 0, 5}, 1}, {{8, 0, 8}, 1}};
    for (auto& [p, mask] : cases) {
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(p, hit, 0.5f, NavMesh::AllAreas));
        EXPECT_EQ(hit.mask, mask) << p.x;
    }
}

// Turned, the strip covers x 4.5 to 5.5 and z 2 to 8, so z 7.5 is inside and x 7.5 is outside. If
// the rotation were ignored, both results would be the other way round.
TEST_F(SceneBuild, RotatedVolumeMarksItsTurnedFootprint) {
    StaticFloor("floor", 0, 0, 10, 10);
    // A 6 x 1 strip turned 90 degrees about y runs along z.
    NavMeshModifierVolume* v = MakeVolume({5, 0, 5}, {6, 2, 1}, 4);
    v->transform()->set_eulerAngles({0, 90, 0});
    ASSERT_TRUE(world_->Build());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 7.5f}, hit, 0.2f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 4);
    ASSERT_TRUE(NavMesh::SamplePosition({7.5f, 0, 5}, hit, 0.2f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1);
}

TEST_F(NavFixture, NotWalkableVolumeCutsAHoleAgentsKeepARadiusFrom) {
    Geometry g;
    g.Floor(0, 0, 10, 10);
    MakeVolume({5, 0, 5}, {2, 2, 2}, NavMesh::GetAreaFromName("Not Walkable"));
    Build(g);
    NavMeshHit hit;
    // Asked from the middle of the hole: 1 m to its edge and 0.3 m of radius make 1.3.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 3.0f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.distance, 1.3f, 0.12f);  // hole edge plus the agent radius
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 1}, {5, 0, 9}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // The hole lies on the straight line between the points, so there is at least one corner
    // between start and end.
    EXPECT_GE(path.corners().size(), 3u);
}

struct SlopeCase {
    const char* name;
    float degrees;
    bool flipWinding;
    bool walkable;
};

TEST_F(NavFixture, SlopesUpToTheLimitAreWalkableWhicheverWayTheyAreWound) {
    const SlopeCase cases[] = {
        {"flat", 0, false, true},
        {"flat, wound the other way", 0, true, true},
        {"thirty degrees", 30, false, true},
        {"thirty degrees, wound the other way", 30, true, true},
        {"sixty degrees", 60, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Triangles pile up over AddTriangles calls and survive a build, so the plane of the case
        // before has to go first.
        world_->ClearTriangles();
        // A 6 x 6 plane tilted about z.
        float rise = 6 * std::tan(c.degrees * Mathf::Deg2Rad);
        Geometry g;
        g.vertices = {{0, 0, 0}, {0, 0, 6}, {6, rise, 6}, {6, rise, 0}};
        // Exchanging the last two corners of each triangle turns its normal over without changing
        // its shape.
        g.indices = c.flipWinding ? std::vector<int>{0, 2, 1, 0, 3, 2} : std::vector<int>{0, 1, 2, 0, 2, 3};
        world_->AddTriangles(g.vertices, g.indices);
        EXPECT_EQ(world_->Build(), c.walkable) << world_->LastBuildError();
        NavMeshHit hit;
        // Searches around the middle of the plane, which lies at half the rise.
        EXPECT_EQ(NavMesh::SamplePosition({3, rise / 2, 3}, hit, 0.3f, NavMesh::AllAreas), c.walkable);
    }
}

// Five bad triangles are expected: one with index 99, one with -4, one using the NaN vertex, one
// left incomplete by the single index at the end, and the one from the separate call. All are
// reported in a single error, and the good floor is built regardless.
TEST_F(NavFixture, BadTrianglesAreLeftOutWithAnError) {
    Geometry g;
    g.Floor(0, 0, 10, 10);
    g.indices.insert(g.indices.end(), {0, 1, 99, -4, 0, 1});
    g.vertices.push_back({NAN, 0, 0});
    int nanIndex = static_cast<int>(g.vertices.size()) - 1;
    g.indices.insert(g.indices.end(), {0, 1, nanIndex, 2});  // and one index too many
    // An index past its own call's vertices does not reach into another call's.
    world_->AddTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3});
    Build(g);
    ASSERT_EQ(Debug::ErrorCount(), 1);
    EXPECT_NE(Debug::Entries().back().message.find("5 triangle(s)"), std::string::npos) << Debug::Entries().back().message;
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.1f, NavMesh::AllAreas));
}

// An empty world and one whose surface is too small both fail, with different messages. Neither a
// build that fails for want of triangles nor the missing mesh is logged as an error.
TEST_F(NavFixture, NothingToBuildIsNoMeshAndNoError) {
    EXPECT_FALSE(world_->Build());
    EXPECT_FALSE(world_->HasMesh());
    EXPECT_EQ(world_->LastBuildError(), "no static walkable geometry");
    EXPECT_EQ(Debug::ErrorCount(), 0);
    // A surface smaller than an island's minimum is no mesh either.
    Geometry g;
    g.Floor(0, 0, 1, 1);
    world_->AddTriangles(g.vertices, g.indices);
    EXPECT_FALSE(world_->Build());
    EXPECT_EQ(world_->LastBuildError(), "no walkable surface");
}

// Unlike an empty world, this failure is logged too, and its message names the setting that
// governs the size of the grid.
TEST_F(NavFixture, AHugeGridIsRefusedWithAnError) {
    Geometry g;
    g.Floor(0, 0, 5000, 5000);
    world_->AddTriangles(g.vertices, g.indices);
    EXPECT_FALSE(world_->Build());
    EXPECT_NE(world_->LastBuildError().find("cellSize"), std::string::npos);
    EXPECT_EQ(Debug::ErrorCount(), 1);
}

// Besides the expected settings each case gives the number of problems to be reported, so a value
// that is quietly replaced fails.
struct SettingsCase {
    const char* name;
    const char* json;
    NavMeshBuildSettings expected;
    size_t problems;
};

// A plain TEST: reading the settings takes no runtime and no world. A missing member leaves its
// default silently. A bad one does so too but is reported, one problem for each, while a record
// that cannot be read gives one problem and all the defaults.
TEST(BuildSettings, ComeFromTheSceneRecord) {
    // Expected defaults are read from a fresh object, so changing them needs no change to the
    // cases.
    const NavMeshBuildSettings d;
    // Copies the defaults and lets the caller alter the fields its case sets.
    auto with = [&](auto fn) {
        NavMeshBuildSettings s = d;
        fn(s);
        return s;
    };
    const SettingsCase cases[] = {
        {"empty record", "", d, 0},
        {"no navigation member", R"({"ambient":[0,0,0]})", d, 0},
        {"all given",
         R"({"navigation":{"agentRadius":0.5,"agentHeight":2,"agentClimb":0.3,"agentSlope":30,"cellSize":0.2,"cellHeight":0.1}})",
         NavMeshBuildSettings{0.5f, 2.0f, 0.3f, 30.0f, 0.2f, 0.1f}, 0},
        {"some given", R"({"navigation":{"agentClimb":0.25}})", with([](auto& s) { s.agentClimb = 0.25f; }), 0},
        {"malformed", R"({"navigation":)", d, 1},
        {"not an object", R"({"navigation":3})", d, 1},
        {"negative radius", R"({"navigation":{"agentRadius":-1}})", d, 1},
        {"zero height", R"({"navigation":{"agentHeight":0}})", d, 1},
        {"vertical slope", R"({"navigation":{"agentSlope":90}})", d, 1},
        {"text for a number", R"({"navigation":{"cellSize":"fine","cellHeight":0}})", d, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems;
        NavMeshBuildSettings s = NavMeshBuildSettings::FromSceneJson(c.json, &problems);
        EXPECT_EQ(problems.size(), c.problems);
        EXPECT_FLOAT_EQ(s.agentRadius, c.expected.agentRadius);
        EXPECT_FLOAT_EQ(s.agentHeight, c.expected.agentHeight);
        EXPECT_FLOAT_EQ(s.agentClimb, c.expected.agentClimb);
        EXPECT_FLOAT_EQ(s.agentSlope, c.expected.agentSlope);
        EXPECT_FLOAT_EQ(s.cellSize, c.expected.cellSize);
        EXPECT_FLOAT_EQ(s.cellHeight, c.expected.cellHeight);
    }
}

// Registration is checked by its effect as well: a value set on the original has to turn up on the
// copy that Instantiate makes, so a field left out would show here.
TEST_F(NavFixture, ComponentsAreRegisteredWithTheirFields) {
    for (const char* name : {"Engine.NavMeshAgent", "Engine.NavMeshLink", "Engine.NavMeshModifierVolume"}) {
        const TypeInfo* t = TypeRegistry::Get().Find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->IsA("Engine.Behaviour"));
    }
    EXPECT_NE(TypeRegistry::Get().Find("Engine.NavMeshAgent")->FindOperation("ResetPath"), nullptr);
    // Instantiate copies through the fields.
    NavMeshLink* link = MakeLink({1, 0, 1}, {0, 0, -1}, {0, 1, 2}, 7);
    link->set_bidirectional(false);
    link->set_costModifier(3);
    link->set_width(2);
    auto* copy = Instantiate(link->gameObject())->GetComponent<NavMeshLink>();
    EXPECT_EQ(copy->startPoint(), Vector3(0, 0, -1));
    EXPECT_EQ(copy->endPoint(), Vector3(0, 1, 2));
    EXPECT_EQ(copy->area(), 7);
    EXPECT_FALSE(copy->bidirectional());
    EXPECT_FLOAT_EQ(copy->costModifier(), 3);
    EXPECT_FLOAT_EQ(copy->width(), 2);
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    agent->set_speed(5);
    agent->set_stoppingDistance(0.5f);
    // Mask 9 stands for areas 0 and 3, 1 + 8.
    agent->set_areaMask(9);
    agent->set_autoTraverseOffMeshLink(false);
    auto* agentCopy = Instantiate(agent->gameObject())->GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(agentCopy->speed(), 5);
    EXPECT_FLOAT_EQ(agentCopy->stoppingDistance(), 0.5f);
    EXPECT_EQ(agentCopy->areaMask(), 9);
    EXPECT_FALSE(agentCopy->autoTraverseOffMeshLink());
}

}  // namespace
