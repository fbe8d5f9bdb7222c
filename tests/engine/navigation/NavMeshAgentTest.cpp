// Agents: planning at once, walking the corners, crossing links, being switched off and on.
#include <cmath>

#include "NavFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

using namespace Engine;
using NavTest::Geometry;
using NavTest::NavFixture;

namespace {

class AgentWalking : public NavFixture {};

// The box fills x 4 to 6 and z 2 to 8, right across the line from (5, 1) to (5, 9). The path
// therefore has at least four corners: start, two beside the box, and end.
TEST_F(AgentWalking, GoesRoundAnObstacleAndArrives) {
    Geometry g;
    g.Floor(0, 0, 10, 10).Box({4, 0, 2}, {6, 1.5f, 8});
    Build(g);
    NavMeshAgent* agent = MakeAgent({5, 0, 1});
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->set_angularSpeed(2000);  // turns within a frame, so the facing shows the last leg

    ASSERT_TRUE(agent->SetDestination({5, 0, 9}));
    // Described when the call returns.
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // Kept in a variable of its own because the agent drops its path on arrival, while the
    // distance walked, the time taken and the last leg are still compared with it afterwards.
    NavMeshPath path = agent->path();
    ASSERT_GE(path.corners().size(), 4u);
    EXPECT_NEAR(agent->remainingDistance(), path.Length(), 1e-3f);
    // The straight line measures 8 m, so any way round is longer.
    EXPECT_GT(agent->remainingDistance(), 8.0f);
    EXPECT_LT(Flat(agent->destination(), {5, 0, 9}), 0.05f);
    // Corner 0 is where the agent stands, so the first one to steer for is corner 1.
    EXPECT_EQ(agent->steeringTarget(), path.corners()[1]);

    Vector3 last = agent->transform()->position();
    float walked = 0;
    // The condition doubles as a probe: before each frame it checks the position and adds up the
    // distance covered. The lost path is the sign of arrival.
    int frames = StepUntil([&] {
        Vector3 p = agent->transform()->position();
        // The bounds are the box grown by 0.1 m on each side, so brushing along its faces fails as
        // well as passing through.
        EXPECT_FALSE(p.x > 3.9f && p.x < 6.1f && p.z > 1.9f && p.z < 8.1f) << "inside the obstacle at " << p.x << ", " << p.z;
        walked += Vector3::Distance(p, last);
        last = p;
        return !agent->hasPath();
    });
    ASSERT_GE(frames, 0);
    EXPECT_LT(Flat(agent->transform()->position(), {5, 0, 9}), 0.05f);
    EXPECT_NEAR(walked, path.Length(), 0.1f);
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    // At 3.5 m/s with a short acceleration, a little over length / speed.
    EXPECT_NEAR(frames / 60.0f, path.Length() / 3.5f, 0.4f);
    // It faces along its last leg.
    const auto& c = path.corners();
    Vector3 leg = c[c.size() - 1] - c[c.size() - 2];
    // Height is dropped so that only the heading counts. A dot product above 0.99 allows about 8
    // degrees.
    leg.y = 0;
    EXPECT_GT(Vector3::Dot(agent->transform()->forward(), leg.normalized()), 0.99f);
}

// At 4 m/s² a frame of 0.1 s adds 0.4 m/s. Eleven frames would give 4.4, but the speed of 2 caps
// it from the fifth on. The target is 18 m away, so the end of the path is still far off when the
// speed is read.
TEST_F(AgentWalking, AcceleratesUpToItsSpeed) {
    Geometry g;
    g.Floor(0, 0, 20, 4);
    Build(g);
    NavMeshAgent* agent = MakeAgent({1, 0, 2});
    agent->set_speed(2.0f);
    agent->set_acceleration(4.0f);
    ASSERT_TRUE(agent->SetDestination({19, 0, 2}));
    Frame(0.1f);
    EXPECT_NEAR(agent->velocity().magnitude(), 0.4f, 1e-3f);
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 1e-3f);
    EXPECT_GT(agent->velocity().x, 1.99f);
    // Written velocity is where it goes on from: zero means starting again.
    agent->set_velocity(Vector3::zero);
    Frame(0.1f);
    EXPECT_NEAR(agent->velocity().magnitude(), 0.4f, 1e-3f);
}

// Three ways of standing still are tried on one journey. In the first two the agent has to stay at
// x 1 with its destination kept, so that it can set off in the third without being asked again.
TEST_F(AgentWalking, StandsStillWhenStoppedAtTimeScaleZeroOrWithinStoppingDistance) {
    Geometry g;
    g.Floor(0, 0, 20, 4);
    Build(g);
    NavMeshAgent* agent = MakeAgent({1, 0, 2});
    ASSERT_TRUE(agent->SetDestination({10, 0, 2}));

    agent->set_isStopped(true);
    // Thirty frames are half a second, ample for movement to show if the agent were not held.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_LT(Flat(agent->transform()->position(), {1, 0, 2}), 1e-3f);
    EXPECT_TRUE(agent->hasPath());
    agent->set_isStopped(false);

    Time::set_timeScale(0);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_LT(Flat(agent->transform()->position(), {1, 0, 2}), 1e-3f);
    // The time scale is static state, not the agent's own: left at 0 it would keep the walk below
    // from starting.
    Time::set_timeScale(1);

    agent->set_stoppingDistance(2.0f);
    // Velocity is zero before the start too, so the position is tested as well; without x > 5 the
    // wait would end at once.
    ASSERT_GE(StepUntil([&] { return agent->velocity() == Vector3::zero && agent->transform()->position().x > 5; }), 0);
    EXPECT_NEAR(agent->remainingDistance(), 2.0f, 0.1f);
    // Stopping short is no arrival: the path stays, with about 2 m of it left, and the agent rests
    // near x 8 for a target at x 10.
    EXPECT_TRUE(agent->hasPath());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(agent->transform()->position().x, 8.0f, 0.1f);
}

// The second floor lies 10 m from the first, so no walk joins them and only Warp can take the
// agent there.
TEST_F(AgentWalking, WarpResetPathAndMove) {
    Geometry g;
    g.Floor(0, 0, 10, 10).Floor(20, 0, 24, 4);
    Build(g);
    NavMeshAgent* agent = MakeAgent({1, 0, 1});
    ASSERT_TRUE(agent->SetDestination({9, 0, 9}));

    // The point is 0.5 m above the floor; the agent lands on the surface beneath it and loses the
    // path it had.
    EXPECT_TRUE(agent->Warp({22, 0.5f, 2}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {22, 0, 2}), 0.06f);
    EXPECT_FALSE(agent->Warp({50, 0, 50}));  // nothing near: stays
    EXPECT_LT(Vector3::Distance(agent->nextPosition(), {22, 0, 2}), 0.06f);

    ASSERT_TRUE(agent->Warp({2, 0, 2}));
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    // With no path the destination reads as the agent's own position, not as the last one asked
    // for.
    EXPECT_EQ(agent->destination(), agent->nextPosition());

    // Move slides along the surface and keeps to the mesh.
    agent->Move({1, 0, 0});
    EXPECT_NEAR(agent->transform()->position().x, 3.0f, 0.01f);
    // From z 2 this would end at z -3, off the floor. The mesh begins about an agent radius of 0.3
    // inside the edge, so the agent stops near 0.35.
    agent->Move({0, 0, -5});
    EXPECT_NEAR(agent->transform()->position().z, 0.35f, 0.07f);  // the edge a radius (and up to a cell) in
}

// A position written from outside wins over the agent's own: the next frame takes it up. The
// destination outlives the jump, since the agent still has a path to the old target from its new
// place.
TEST_F(AgentWalking, FollowsItsTransformWhenCodeMovesIt) {
    Geometry g;
    g.Floor(0, 0, 10, 10);
    Build(g);
    NavMeshAgent* agent = MakeAgent({1, 0, 1});
    ASSERT_TRUE(agent->SetDestination({9, 0, 1}));
    agent->transform()->set_position({5, 0, 8});
    Frame();
    EXPECT_LT(Flat(agent->nextPosition(), {5, 0, 8}), 0.1f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_LT(Flat(agent->destination(), {9, 0, 1}), 0.05f);
}

// The offset lies between two positions: nextPosition stays on the surface at y 0 while the
// transform is held 1 m above it.
TEST_F(AgentWalking, BaseOffsetLiftsTheTransform) {
    Geometry g;
    g.Floor(0, 0, 10, 10);
    Build(g);
    NavMeshAgent* agent = MakeAgent({2, 0, 2});
    agent->set_baseOffset(1.0f);
    ASSERT_TRUE(agent->Warp({2, 0, 2}));
    EXPECT_NEAR(agent->transform()->position().y, 1.0f, 0.06f);
    EXPECT_NEAR(agent->nextPosition().y, 0.0f, 0.06f);
    // This cuts the transform loose: the agent goes on walking inside, which nextPosition shows,
    // and the object is left for other code to place.
    agent->set_updatePosition(false);
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(agent->transform()->position().x, 2.0f, 1e-4f);  // the transform stays
    EXPECT_GT(agent->nextPosition().x, 2.5f);
}

// Three outcomes are told apart: a target with no mesh near it is refused, one on a separate
// island gets a partial path, and an agent without mesh under it cannot plan at all. The floors
// end at x 6 and begin again at x 10.
TEST_F(AgentWalking, RefusesDestinationsItCannotPlan) {
    Geometry g;
    g.Floor(0, 0, 6, 4).Floor(10, 0, 14, 4);
    Build(g);
    NavMeshAgent* agent = MakeAgent({1, 0, 2});

    // No mesh near the target: no path.
    EXPECT_FALSE(agent->SetDestination({40, 0, 40}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(agent->path().corners().empty());

    // An island: a partial path to the nearest reachable point, walked to its end.
    ASSERT_TRUE(agent->SetDestination({12, 0, 2}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // The destination remains the point asked for, though the path ends short of it.
    EXPECT_LT(Flat(agent->destination(), {12, 0, 2}), 0.05f);
    ASSERT_GE(StepUntil([&] { return !agent->hasPath(); }), 0);
    // The floor's edge at x 6 less the radius of 0.3, and up to a cell more, is where the
    // reachable mesh ends.
    EXPECT_NEAR(agent->transform()->position().x, 5.65f, 0.1f);

    // An agent far from any mesh is not on it and plans nothing.
    Debug::Clear();
    NavMeshAgent* lost = MakeAgent({40, 5, 40}, "lost");
    EXPECT_FALSE(lost->isOnNavMesh());
    EXPECT_FALSE(lost->SetDestination({2, 0, 2}));
    EXPECT_EQ(Debug::ErrorCount(), 1);
}

// The path ahead as SamplePathPosition reads it, over stairs marked "Stairs".
class AgentOnStairs : public NavFixture {
protected:
    // The flight climbs from x 4, y 0 to x 7, y 1.5, where the upper floor takes over. A fatal
    // failure in here makes the framework skip the test body, so no test runs with a wrong area
    // number.
    void SetUp() override {
        Geometry g;
        g.Floor(0, 0, 4, 3).Stairs(4, 0, 3, 10, 0.3f, 0.15f).Floor(7, 0, 11, 3, 1.5f);
        stairs_ = NavMesh::GetAreaFromName("Stairs");
        ASSERT_EQ(stairs_, 3);
        // Made before Build, which is when areas are marked. It spans x 4 to 7, y -0.75 to 2.25
        // and z -0.5 to 3.5, enough to hold every step.
        MakeVolume({5.5f, 0.75f, 1.5f}, {3, 3, 4}, stairs_);
        Build(g);
    }
    int stairs_ = -1;
};

TEST_F(AgentOnStairs, SamplePathPositionGivesTheAreaUnderTheAgent) {
    NavMeshAgent* agent = MakeAgent({1, 0, 1.5f});
    ASSERT_TRUE(agent->SetDestination({10, 1.5f, 1.5f}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    std::vector<int> seen;
    ASSERT_GE(StepUntil([&] {
        NavMeshHit hit;
        // Distance 0 looks at the spot the agent stands on. False means that nothing stopped the
        // look along the path.
        EXPECT_FALSE(agent->SamplePathPosition(NavMesh::AllAreas, 0.0f, hit));
        // A mask is noted only when it differs from the last one. The whole walk thus shrinks to
        // floor, stairs, floor: 1, 8, 1.
        if (seen.empty() || seen.back() != hit.mask) seen.push_back(hit.mask);
        float x = agent->nextPosition().x;
        // The flight runs from x 4 to 7, but the mesh may draw its borders a little off. The
        // strips around both ends, 3.5 to 4.6 and 6.4 to 7.5, are left unchecked.
        if (x > 4.6f && x < 6.4f) {
            EXPECT_EQ(hit.mask, 1 << stairs_) << "at x " << x;
        }
        if (x < 3.5f || x > 7.5f) {
            EXPECT_EQ(hit.mask, 1) << "at x " << x;
        }
        return !agent->hasPath();
    }), 0);
    EXPECT_EQ(seen, (std::vector<int>{1, 1 << stairs_, 1}));
    EXPECT_NEAR(agent->transform()->position().y, 1.5f, 0.1f);
}

// The agent stays at x 1 throughout and each call looks along the same path, so the results differ
// by mask and distance alone.
TEST_F(AgentOnStairs, SamplePathPositionLooksAheadAndStopsAtAreasOutsideTheMask) {
    NavMeshAgent* agent = MakeAgent({1, 0, 1.5f});
    ASSERT_TRUE(agent->SetDestination({10, 1.5f, 1.5f}));
    NavMeshHit hit;
    // Two metres ahead is still the floor.
    EXPECT_FALSE(agent->SamplePathPosition(NavMesh::AllAreas, 2.0f, hit));
    EXPECT_EQ(hit.mask, 1);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.position.x, 3.0f, 0.05f);
    // Without stairs in the mask the walk stops where they begin.
    EXPECT_TRUE(agent->SamplePathPosition(NavMesh::AllAreas & ~(1 << stairs_), 20.0f, hit));
    EXPECT_TRUE(hit.hit);
    EXPECT_EQ(hit.mask, 1 << stairs_);
    EXPECT_NEAR(hit.position.x, 4.0f, 0.4f);
    // Past the end of the path the walk ends early.
    EXPECT_TRUE(agent->SamplePathPosition(NavMesh::AllAreas, 100.0f, hit));
    EXPECT_EQ(hit.mask, 1);
    EXPECT_NEAR(hit.distance, agent->remainingDistance(), 0.05f);
}

// Two platforms with a 1 m gap between them, joined by a link.
class AgentOnLinks : public NavFixture {
protected:
    // The near floor ends at x 4 and the far one starts at x 5, so without a link no path gets
    // across. The tests create their links first and toggle them later without building again.
    void Platforms(float farHeight) {
        Geometry g;
        g.Floor(0, 0, 4, 4).Floor(5, 0, 9, 4, farHeight);
        Build(g);
    }
};

TEST_F(AgentOnLinks, CrossesAnOrdinaryLinkByItself) {
    // The end points are relative to the object: 4.5 less and plus 0.6 gives x 3.9 and 5.1, each
    // just over its platform.
    NavMeshLink* link = MakeLink({4.5f, 0, 2}, {-0.6f, 0, 0}, {0.6f, 0, 0}, NavMesh::GetAreaFromName("Jump"));
    Platforms(0);
    NavMeshAgent* agent = MakeAgent({1, 0, 2});
    ASSERT_TRUE(agent->autoTraverseOffMeshLink());
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);

    int linkFrames = 0;
    OffMeshLinkData seen;
    ASSERT_GE(StepUntil([&] {
        if (agent->isOnOffMeshLink()) {
            ++linkFrames;
            // Copied during the crossing, because the agent's own data turns invalid once it is
            // over.
            seen = agent->currentOffMeshLinkData();
        }
        return !agent->hasPath();
    }), 0);
    EXPECT_GT(linkFrames, 0);
    EXPECT_TRUE(seen.valid);
    EXPECT_EQ(seen.owner.get(), link);
    EXPECT_EQ(seen.area, 2);
    EXPECT_NEAR(seen.startPos.x, 3.7f, 0.15f);  // the ends lie on the mesh, a radius in
    EXPECT_NEAR(seen.endPos.x, 5.3f, 0.15f);
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_FALSE(agent->currentOffMeshLinkData().valid);
    EXPECT_LT(Flat(agent->transform()->position(), {8, 0, 2}), 0.05f);
}

// At 60 frames a second the acceleration reaches full speed within the first frame. The link
// starts 2.7 m away and 5 m would carry the agent past it, yet the frame has to end there, so that
// game code gets a chance to see the agent on the link. The second frame covers the crossing and
// the rest.
TEST_F(AgentOnLinks, EvenAFastAgentStandsOnTheLinkUntilTheNextFrame) {
    MakeLink({4.5f, 0, 2}, {-0.6f, 0, 0}, {0.6f, 0, 0}, 2);
    Platforms(0);
    NavMeshAgent* agent = MakeAgent({1, 0, 2});
    agent->set_speed(300.0f);  // 5 m a frame: farther than the whole way
    agent->set_acceleration(1e6f);
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    Frame();
    EXPECT_TRUE(agent->isOnOffMeshLink());
    EXPECT_NEAR(agent->nextPosition().x, 3.7f, 0.15f);
    Frame();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Flat(agent->transform()->position(), {8, 0, 2}), 0.05f);
}

TEST_F(AgentOnLinks, WaitsOnTheLinkUntilCompletedWhenNotCrossingByItself) {
    MakeLink({4.5f, 0, 2}, {-0.6f, 0, 0}, {0.6f, 0, 0}, 2);
    Platforms(0);
    NavMeshAgent* agent = MakeAgent({1, 0, 2});
    // Crossing is now up to the caller: the agent halts at the link's start and keeps its path
    // until CompleteOffMeshLink.
    agent->set_autoTraverseOffMeshLink(false);
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    ASSERT_GE(StepUntil([&] { return agent->isOnOffMeshLink(); }), 0);
    Vector3 at = agent->transform()->position();
    EXPECT_NEAR(at.x, 3.7f, 0.15f);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(agent->isOnOffMeshLink());
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), at), 1e-4f);

    // Takes effect within the call: the agent stands at the far end before another frame runs, and
    // the remaining path is walked as usual.
    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_NEAR(agent->transform()->position().x, 5.3f, 0.15f);
    ASSERT_GE(StepUntil([&] { return !agent->hasPath(); }), 0);
    EXPECT_LT(Flat(agent->transform()->position(), {8, 0, 2}), 0.05f);
}

// One state of the link, one query, and the status it should give. Both directions are asked with
// the same two points exchanged.
struct LinkCase {
    const char* name;
    bool bidirectional;
    bool enabled;
    Vector3 from, to;
    NavMeshPathStatus status;
};

// The mesh is built once. Each change to the link has to show in the next CalculatePath, with
// neither a build nor a frame between. A closed link gives a partial path rather than none, since
// part of the way on the starting platform can still be walked.
TEST_F(AgentOnLinks, LinksJoinTheMeshWhileEnabledAndInTheirDirection) {
    NavMeshLink* link = MakeLink({4.5f, 0, 2}, {-0.6f, 0, 0}, {0.6f, 0, 0}, 0);
    Platforms(0);
    const LinkCase cases[] = {
        {"both ways, forwards", true, true, {1, 0, 2}, {8, 0, 2}, NavMeshPathStatus::PathComplete},
        {"both ways, backwards", true, true, {8, 0, 2}, {1, 0, 2}, NavMeshPathStatus::PathComplete},
        {"one way, forwards", false, true, {1, 0, 2}, {8, 0, 2}, NavMeshPathStatus::PathComplete},
        {"one way, backwards", false, true, {8, 0, 2}, {1, 0, 2}, NavMeshPathStatus::PathPartial},
        {"disabled", true, false, {1, 0, 2}, {8, 0, 2}, NavMeshPathStatus::PathPartial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        link->set_bidirectional(c.bidirectional);
        link->set_enabled(c.enabled);
        NavMeshPath path;
        NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path);
        EXPECT_EQ(path.status(), c.status);
    }
    // Enabled again, and two-way since the last case, so the inactive object alone is what closes
    // it.
    link->set_enabled(true);
    link->gameObject()->SetActive(false);
    NavMeshPath path;
    NavMesh::CalculatePath({1, 0, 2}, {8, 0, 2}, NavMesh::AllAreas, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

// The links cross at z 2 and z 3.5, with start and target both at z 2. Going by the farther one
// adds about 0.8 m of walking, so it is chosen only once the middle link costs more than that.
TEST_F(AgentOnLinks, LinkCostModifierReplacesTheAreaCost) {
    // Two ways across: a link in the middle and a plain one 3 m aside.
    NavMeshLink* middle = MakeLink({4.5f, 0, 2}, {-0.6f, 0, 0}, {0.6f, 0, 0}, 0);
    MakeLink({4.5f, 0, 3.5f}, {-0.6f, 0, 0}, {0.6f, 0, 0}, 0);
    Geometry g;
    g.Floor(0, 0, 4, 6).Floor(5, 0, 9, 6);
    Build(g);
    // Tells which link was taken by the z of the first corner in the strip around the gap, or -1
    // when no corner lies there.
    auto crossingZ = [&] {
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath({1, 0, 2}, {8, 0, 2}, NavMesh::AllAreas, path));
        for (auto& c : path.corners())
            if (c.x > 3.5f && c.x < 5.5f) return c.z;
        return -1.0f;
    };
    EXPECT_NEAR(crossingZ(), 2.0f, 0.1f);
    // No build follows: the new cost applies to the next query.
    middle->set_costModifier(50.0f);
    EXPECT_NEAR(crossingZ(), 3.5f, 0.1f);
}

struct SwitchOffCase {
    const char* name;
    bool deactivateObject;  // else the agent component is disabled
};

// AgentOnLinks is a plain fixture, so the parameter interface is added here for TEST_P to have
// GetParam.
class AgentSwitchedOffOnALadder : public AgentOnLinks, public ::testing::WithParamInterface<SwitchOffCase> {};

// Switching off, by component or by object, ends path and link state at once. Switching on again
// places the agent on the mesh nearest its transform, which the game has moved in the meantime.
// The two ways have to behave alike.
TEST_P(AgentSwitchedOffOnALadder, IsPlacedAtTheFarEndWithNoPath) {
    // A ladder (area 5) up to a platform 2.5 m higher; the game climbs it with the agent off.
    const int ladder = NavMesh::GetAreaFromName("Ladder");
    ASSERT_EQ(ladder, 5);
    NavMeshLink* link = MakeLink({4.5f, 0, 2}, {-0.6f, 0, 0}, {0.6f, 2.5f, 0}, ladder);
    Platforms(2.5f);
    NavMeshAgent* agent = MakeAgent({1, 0, 2});
    ASSERT_TRUE(agent->SetDestination({8, 2.5f, 2}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);

    ASSERT_GE(StepUntil([&] { return agent->isOnOffMeshLink(); }), 0);
    // Taken before the agent is switched off, which clears its own data; endPos is needed for the
    // climb below.
    OffMeshLinkData data = agent->currentOffMeshLinkData();
    EXPECT_TRUE(data.valid);
    EXPECT_EQ(data.owner.get(), link);
    EXPECT_EQ(data.area, ladder);
    EXPECT_EQ(data.owner->area(), ladder);
    NavMeshHit under;
    agent->SamplePathPosition(NavMesh::AllAreas, 0.0f, under);
    // On a link the area under the agent is the link's own: 1 << 5, or 32.
    EXPECT_EQ(under.mask, 1 << ladder);

    const bool byObject = GetParam().deactivateObject;
    if (byObject) agent->gameObject()->SetActive(false);
    else agent->set_enabled(false);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_FALSE(agent->currentOffMeshLinkData().valid);
    EXPECT_FALSE(agent->isOnNavMesh());

    // Climbed by hand, a little off the link's end.
    agent->transform()->set_position(data.endPos + Vector3(0.2f, 0.3f, 0.1f));
    // The agent is off during these frames, so the position set by hand has to survive them.
    for (int i = 0; i < 5; ++i) Frame();
    if (byObject) agent->gameObject()->SetActive(true);
    else agent->set_enabled(true);

    // No frame has run since switching on, so the placing happens in that call.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_NEAR(agent->nextPosition().y, 2.5f, 0.06f);
    // Just the 0.3 m of height is taken back. The sideways offset of (0.2, 0.1) stays, so the
    // agent is not pulled to the link's end itself.
    EXPECT_LT(Flat(agent->nextPosition(), data.endPos + Vector3(0.2f, 0, 0.1f)), 0.05f);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), agent->nextPosition()), 1e-4f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), agent->nextPosition()), 1e-4f);

    // And goes on to the old destination from up there.
    ASSERT_TRUE(agent->SetDestination({8, 2.5f, 2}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(StepUntil([&] { return !agent->hasPath(); }), 0);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {8, 2.5f, 2}), 0.06f);
}

// The names become part of the test names, where the framework accepts only letters, digits and
// underscores; hence no spaces in them.
INSTANTIATE_TEST_SUITE_P(Ways, AgentSwitchedOffOnALadder,
                         ::testing::Values(SwitchOffCase{"AgentDisabled", false}, SwitchOffCase{"ObjectDeactivated", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each change is followed by one frame, in which the agent plans again to the same destination. It
// is still near x 1 then, well short of the link.
TEST_F(AgentOnLinks, PathsAreMadeAgainWhenALinkChangesUnderAWalkingAgent) {
    NavMeshLink* link = MakeLink({4.5f, 0, 2}, {-0.6f, 0, 0}, {0.6f, 0, 0}, 0);
    Platforms(0);
    NavMeshAgent* agent = MakeAgent({1, 0, 2});
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    Frame();
    link->set_enabled(false);
    Frame();
    // The agent keeps going on a partial path when the link closes, and the destination is
    // remembered, so the way completes itself once the link is back.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    link->set_enabled(true);
    Frame();
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(StepUntil([&] { return !agent->hasPath(); }), 0);
    EXPECT_LT(Flat(agent->transform()->position(), {8, 0, 2}), 0.05f);
}

// The owner is a handle that reads null after the object's destruction, so it has to be checked
// before use. The agent stays on the link even so, and can still be sent to its far end.
TEST_F(AgentOnLinks, DestroyedLinkOwnerReadsNull) {
    NavMeshLink* link = MakeLink({4.5f, 0, 2}, {-0.6f, 0, 0}, {0.6f, 0, 0}, 2);
    Platforms(0);
    NavMeshAgent* agent = MakeAgent({1, 0, 2});
    agent->set_autoTraverseOffMeshLink(false);
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    ASSERT_GE(StepUntil([&] { return agent->isOnOffMeshLink(); }), 0);
    Object::DestroyImmediate(link->gameObject());
    Frame();
    EXPECT_TRUE(agent->isOnOffMeshLink());
    EXPECT_EQ(agent->currentOffMeshLinkData().owner.get(), nullptr);
    agent->CompleteOffMeshLink();
    ASSERT_GE(StepUntil([&] { return !agent->hasPath(); }), 0);
}

}  // namespace
