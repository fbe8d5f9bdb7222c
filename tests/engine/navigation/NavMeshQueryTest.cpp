// Mesh queries: samples, paths and their statuses, areas and their costs.
#include <cmath>

#include "NavFixture.h"
#include "engine/core/Debug.h"

using namespace Engine;
using NavTest::Geometry;
using NavTest::NavFixture;

namespace {

// A 6 x 4 floor and, 4 m away, an unconnected 4 x 4 island.
Geometry FloorAndIsland() {
    // Floor takes the low x and z, then the high x and z: the island starts at x 10 while the
    // floor ends at x 6, which leaves the 4 m gap.
    Geometry g;
    g.Floor(0, 0, 6, 4).Floor(10, 0, 14, 4);
    return g;
}

class SampleQueries : public NavFixture {};

// One query and what it should give. Rows that expect a miss carry 0 as distance, and that value
// is not compared.
struct SampleCase {
    const char* name;
    Vector3 point;
    float maxDistance;
    int areaMask;
    bool found;
    float distance;  // when found
};

TEST_F(SampleQueries, FindThePointWithinTheStraightLineLimit) {
    Build(FloorAndIsland());
    // The first two rows ask from the same point, 3 m up, so only the limit decides: 2 is too
    // short and 4 is enough. In the row that leaves walkable out, ~1 clears bit 0 and keeps the
    // other bits, so a surface of area 0 no longer counts although it lies within reach.
    const SampleCase cases[] = {
        {"three above, limit two", {2, 3, 2}, 2.0f, NavMesh::AllAreas, false, 0},
        {"three above, limit four", {2, 3, 2}, 4.0f, NavMesh::AllAreas, true, 3.0f},
        {"on the floor, small limit", {2, 0, 2}, 0.1f, NavMesh::AllAreas, true, 0.05f},  // the surface lies a cell height up
        {"on the floor, limit zero", {2, 0, 2}, 0.0f, NavMesh::AllAreas, false, 0},
        {"beside the edge", {-1, 0, 2}, 2.0f, NavMesh::AllAreas, true, 1.35f},  // the edge is a radius (and up to a cell) in
        {"walkable left out of the mask", {2, 0, 2}, 4.0f, ~1, false, 0},
        {"far from everything", {30, 0, 30}, 5.0f, NavMesh::AllAreas, false, 0},
        {"negative limit", {2, 0, 2}, -1.0f, NavMesh::AllAreas, false, 0},
        {"not a number", {NAN, 0, 2}, 4.0f, NavMesh::AllAreas, false, 0},
        {"infinite limit", {2, 50, 2}, INFINITY, NavMesh::AllAreas, true, 50.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        hit.hit = !c.found;  // must be overwritten either way
        // A wrong result ends the test here, because the checks below read a hit that is only
        // meaningful after a find.
        ASSERT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        // The tolerance has to take in the cell height: from 3 m up the surface at about 0.05 is
        // 2.95 away, which still passes as 3.0.
        EXPECT_NEAR(hit.distance, c.distance, 0.07f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.06f);
        // The mask is the bit of the area that was hit, not its index: area 0 gives 1 << 0 = 1.
        EXPECT_EQ(hit.mask, 1);
        EXPECT_GT(hit.normal.y, 0.99f);
        // The distance must be the full three-dimensional one from the original point to the
        // returned position. Both come from the same hit, so the tolerance can be far tighter than
        // the one above.
        EXPECT_NEAR(Vector3::Distance(hit.position, c.point), hit.distance, 1e-3f);
    }
}

// Build is not called here, so the queries must fail by themselves rather than rely on a mesh
// being there.
TEST_F(SampleQueries, FailWithoutAMesh) {
    NavMeshHit hit;
    // The wide limit rules out distance as the cause of the failure.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100.0f, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
    EXPECT_FALSE(world_->HasMesh());
}

class PathQueries : public NavFixture {};

// Two end points, a mask and the expected status. The return value and the corner checks are
// derived from the status alone.
struct PathCase {
    const char* name;
    Vector3 from, to;
    int areaMask;
    NavMeshPathStatus status;
};

TEST_F(PathQueries, ReportCompletePartialOrInvalid) {
    Build(FloorAndIsland());
    // The rows differ in where they fail: the island lies on the mesh but cannot be reached, which
    // still yields a partial path, while an end point too far from any surface, or a mask of 0
    // with no area bit set, yields no path at all.
    const PathCase cases[] = {
        {"across the floor", {1, 0, 1}, {5, 0, 3}, NavMesh::AllAreas, NavMeshPathStatus::PathComplete},
        {"onto the island", {1, 0, 2}, {12, 0, 2}, NavMesh::AllAreas, NavMeshPathStatus::PathPartial},
        {"from high above", {1, 50, 1}, {5, 0, 3}, NavMesh::AllAreas, NavMeshPathStatus::PathInvalid},
        {"to nowhere near", {1, 0, 1}, {40, 0, 40}, NavMesh::AllAreas, NavMeshPathStatus::PathInvalid},
        {"with no area allowed", {1, 0, 1}, {5, 0, 3}, 0, NavMeshPathStatus::PathInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshPath path;
        bool ok = NavMesh::CalculatePath(c.from, c.to, c.areaMask, path);
        EXPECT_EQ(path.status(), c.status);
        // A partial path also counts as success, so a caller that needs to arrive must look at the
        // status and not just at the return value.
        EXPECT_EQ(ok, c.status != NavMeshPathStatus::PathInvalid);
        if (c.status == NavMeshPathStatus::PathInvalid) {
            EXPECT_TRUE(path.corners().empty());
            continue;
        }
        // This must stop the test on failure, since front() and back() on an empty vector are
        // undefined.
        ASSERT_GE(path.corners().size(), 2u);
        EXPECT_LT(Flat(path.corners().front(), c.from), 0.05f);
        // A partial path stops short of the target, so its last corner is only compared with the
        // target when the path is complete.
        if (c.status == NavMeshPathStatus::PathComplete) {
            EXPECT_LT(Flat(path.corners().back(), c.to), 0.05f);
        }
    }
}

TEST_F(PathQueries, PartialPathEndsAtTheReachablePointNearestTheTarget) {
    Build(FloorAndIsland());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 2}, {12, 0, 2}, NavMesh::AllAreas, path));
    ASSERT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    const Vector3 end = path.corners().back();
    // The main floor's edge facing the island, a radius (0.3, and up to a cell more) in from x = 6.
    EXPECT_NEAR(end.x, 5.65f, 0.1f);
    // The edge runs along z, so the nearest point to (12, 2) lies straight across from it and z
    // stays at 2.
    EXPECT_NEAR(end.z, 2.0f, 0.12f);
    // Start and end share z = 2 with nothing between them, so the summed length must equal the
    // straight distance; a needless bend would make it longer.
    EXPECT_NEAR(path.Length(), Vector3::Distance(path.corners().front(), end), 1e-3f);
    // Clearing drops the status together with the corners, so an emptied path no longer passes for
    // a partial one.
    path.ClearCorners();
    EXPECT_TRUE(path.corners().empty());
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(PathQueries, GoRoundAnObstacle) {
    Geometry g;
    // The box fills x 4..6 and z 2..8, so the straight line along x = 5 from z 1 to z 9 runs right
    // into it, with free floor on both sides.
    g.Floor(0, 0, 10, 10).Box({4, 0, 2}, {6, 1.5f, 8});
    Build(g);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 1}, {5, 0, 9}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Start, a bend at each of two box corners on one side, and the end make four. With fewer, the
    // loop below could pass without checking a bend.
    ASSERT_GE(path.corners().size(), 4u);
    // Every corner keeps clear of the box by about the agent radius.
    for (size_t i = 1; i + 1 < path.corners().size(); ++i) {
        const Vector3& c = path.corners()[i];
        // These bounds are the box widened by 0.2, for example 4 - 0.2 = 3.8, which leaves 0.1 of
        // slack under the agent radius of 0.3. Being outside on one side is enough.
        bool clear = c.x < 3.8f || c.x > 6.2f || c.z < 1.8f || c.z > 8.2f;
        EXPECT_TRUE(clear) << "corner " << i << " at " << c.x << ", " << c.z;
    }
    // The blocked straight line measures 9 - 1 = 8 m, so a real way round has to be longer.
    EXPECT_GT(path.Length(), 8.0f);
}

// Area costs and masks steer a path off an expensive strip that lies across the straight line.
class AreaCosts : public NavFixture {
protected:
    // The volume is placed before the build, so the finished mesh already carries area 4 inside
    // it.
    void SetUp() override {
        Geometry g;
        g.Floor(0, 0, 10, 10);
        // The arguments are centre, size and area: 5 ± 2 gives x 3..7 and 3.5 ± 3.5 gives z 0..7.
        // The strip reaches the floor's edge at z 0, so the only way round is at the high end.
        MakeVolume({5, 0, 3.5f}, {4, 2, 7}, 4);  // x 3..7, z 0..7: a corridor stays free at z 7..10
        Build(g);
    }
    // A path is straight between corners, so its greatest z is found at a corner. The start value
    // 0 is the floor's low edge and also the result for a path without corners.
    static float MaxZ(const NavMeshPath& p) {
        float z = 0;
        for (auto& c : p.corners()) z = std::max(z, c.z);
        return z;
    }
};

struct CostCase {
    const char* name;
    float cost;
    int areaMask;
    bool detour;
};

TEST_F(AreaCosts, SteerThePath) {
    // Counting metres times cost, the straight way from x 1 to x 9 has 4 m outside the strip and 4
    // m inside: 8 at cost 1, 10 at cost 1.5 and 44 at cost 10. The way round by z 7 is about 6.3 +
    // 4 + 6.3 = 16.6, so it wins only in the third row. The last row keeps cost 1, so there the
    // mask alone forces the detour.
    const CostCase cases[] = {
        {"cheap strip is crossed", 1.0f, NavMesh::AllAreas, false},
        {"slightly dearer strip still crossed", 1.5f, NavMesh::AllAreas, false},
        {"expensive strip is avoided", 10.0f, NavMesh::AllAreas, true},
        {"strip outside the mask is avoided", 1.0f, NavMesh::AllAreas & ~(1 << 4), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each row, since the cost of 10 would otherwise carry over into the mask
        // row.
        NavMesh::SetAreaCost(4, c.cost);
        EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(4), c.cost);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {9, 0, 1}, c.areaMask, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        // The straight way stays near z 1 and the detour must reach about z 7, so 6.5 separates
        // the two.
        EXPECT_EQ(MaxZ(path) > 6.5f, c.detour) << "max z " << MaxZ(path);
    }
}

TEST_F(AreaCosts, VolumeGivesItsAreaToTheSurface) {
    NavMeshHit hit;
    // The first point lies inside the strip and the second in the free corridor; the small limit
    // keeps each sample from landing in the other area.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 3}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 4);
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 9}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1);
}

TEST_F(AreaCosts, CostsBelowOneAreRefused) {
    NavMesh::SetAreaCost(4, 0.5f);
    // The refused value is dropped rather than clamped or stored, and the cost is still 1.
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(4), 1.0f);
    EXPECT_EQ(Debug::ErrorCount(), 1);
    // An index outside the table is refused with an error as well, and the count adds up to 2.
    NavMesh::SetAreaCost(40, 2.0f);
    EXPECT_EQ(Debug::ErrorCount(), 2);
}

TEST(AreaNames, ComeFromTheSettingsFile) {
    ManualRealClock clock;
    Runtime rt(RuntimeOptions{.assetsRoot = HH_SOURCE_DIR "/assets", .realClock = &clock});
    rt.AddModule(std::make_unique<NavigationWorld>());
    const std::pair<const char*, int> cases[] = {
        {"Walkable", 0}, {"Not Walkable", 1}, {"Jump", 2},  {"Stairs", 3}, {"Door", 4},
        {"Ladder", 5},   {"Ventilation", 6},  {"JumpDown", 7}, {"JumpUp", 8}, {"Nowhere", -1}, {"", -1},
    };
    for (auto& [name, index] : cases) EXPECT_EQ(NavMesh::GetAreaFromName(name), index) << name;
    // As a mask, -1 has all bits set. As a result of GetAreaFromName it means not found, so check
    // for it before using the index in a shift.
    EXPECT_EQ(NavMesh::AllAreas, -1);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(2), 2.0f);
}

TEST(AreaNames, FallBackToTheBuiltInThreeWithoutTheFile) {
    ManualRealClock clock;
    Runtime rt(RuntimeOptions{.assetsRoot = "/nonexistent", .realClock = &clock});
    rt.AddModule(std::make_unique<NavigationWorld>());
    Debug::Clear();
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    // Stairs is known only through the settings file, so without it the name is not found.
    EXPECT_EQ(NavMesh::GetAreaFromName("Stairs"), -1);
    EXPECT_EQ(Debug::ErrorCount(), 0);  // a warning only
}

struct TableCase {
    const char* name;
    const char* json;
    bool ok;
    const char* errorPart;
};

TEST(AreaTable, ReadsEntriesAndReportsBadOnes) {
    const TableCase cases[] = {
        {"good", R"({"areas":[{"index":3,"name":"Stairs","cost":1.5}]})", true, ""},
        {"malformed", R"({"areas":[)", false, "malformed"},
        {"no list", R"({"zones":[]})", false, "areas"},
        {"index out of range", R"({"areas":[{"index":16,"name":"Far"}]})", false, "areas[0]"},
        {"cost below one", R"({"areas":[{"index":3,"name":"Cheap","cost":0.5}]})", false, "cost"},
        {"name missing", R"({"areas":[{"index":3}]})", false, "name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each row keeps entries of one row from showing up in the next.
        NavAreaTable t;
        std::string error;
        EXPECT_EQ(t.LoadText(c.json, &error), c.ok);
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(t.Find("Walkable"), 0);  // the defaults stay
    }
    NavAreaTable t;
    // Called without an error string, which is optional. The second entry's index is out of range,
    // yet it must not cost the first one its place.
    t.LoadText(R"({"areas":[{"index":3,"name":"Stairs","cost":1.5},{"index":99,"name":"Bad"}]})");
    EXPECT_EQ(t.Find("Stairs"), 3);  // good entries are kept beside bad ones
    EXPECT_FLOAT_EQ(t.Cost(3), 1.5f);
    EXPECT_EQ(t.Find("Bad"), -1);
}

}  // namespace
