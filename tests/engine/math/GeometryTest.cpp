/*
 * Pins down how boxes, rectangles, rays and planes treat their edges, using values worked out by
 * hand. Tables of cases run through one loop per test, while the mutating checks reuse one object,
 * so an expectation there depends on the calls above it and their order matters. Boxes count their
 * faces as inside and as touching, whereas rectangles leave out their far edges. Raycasts report a
 * signed distance even when they miss.
 */
#include "MathTestUtil.h"

using namespace Engine;
using MathTest::Near;

namespace {

TEST(Bounds, ContainsFacesAndMeasuresDistance) {
    // The second argument is the full size, so the extents are half of it: 2, 4, 6 gives 1, 2, 3.
    Bounds b({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(b.extents(), Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(1, 2, 3));
    struct {
        Vector3 p;
        bool inside;
        Vector3 closest;
        // Squared length from p to its closest point: (3, 4, 0) clamps to (1, 2, 0), so 2*2 + 2*2
        // = 8.
        float sqrDistance;
    } cases[] = {
        {{0, 0, 0}, true, {0, 0, 0}, 0},
        {{1, 2, 3}, true, {1, 2, 3}, 0},  // a corner
        {{2, 0, 0}, false, {1, 0, 0}, 1},
        {{3, 4, 0}, false, {1, 2, 0}, 8},
        {{0.5f, -1, 2}, true, {0.5f, -1, 2}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.Contains(c.p), c.inside) << ::testing::PrintToString(c.p);
        EXPECT_EQ(b.ClosestPoint(c.p), c.closest);
        EXPECT_FLOAT_EQ(b.SqrDistance(c.p), c.sqrDistance);
    }
}

TEST(Bounds, EncapsulateExpandAndIntersect) {
    Bounds b(Vector3::zero, Vector3::zero);
    b.Encapsulate(Vector3(2, 0, 0));
    b.Encapsulate(Vector3(0, -4, 1));
    EXPECT_EQ(b.min(), Vector3(0, -4, 0));
    EXPECT_EQ(b.max(), Vector3(2, 0, 1));
    // Centre 5 and size 2 span 4 to 6, so only the maximum grows.
    b.Encapsulate(Bounds({5, 5, 5}, {2, 2, 2}));
    EXPECT_EQ(b.max(), Vector3(6, 6, 6));
    Bounds e({0, 0, 0}, {2, 2, 2});
    // The amount is added to the whole size, half of it on each side.
    e.Expand(2);
    EXPECT_EQ(e.size(), Vector3(4, 4, 4));
    e.Expand(Vector3(0, 2, 0));
    EXPECT_EQ(e.extents(), Vector3(2, 3, 2));

    Bounds a({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(a.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));   // touching
    EXPECT_FALSE(a.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(a.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
    // Moving the minimum keeps the maximum, so the centre shifts to (-3 + 1) / 2 = -1.
    a.set_min({-3, -1, -1});
    EXPECT_EQ(a.center(), Vector3(-1, 0, 0));
    EXPECT_EQ(a.max(), Vector3(1, 1, 1));
}

TEST(Rect, EdgesContainmentAndOverlap) {
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMax(), 5);
    EXPECT_EQ(r.yMax(), 8);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.size(), Vector2(4, 6));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
    struct {
        Vector2 p;
        // Minimum edges count as inside and maximum edges do not, so adjoining rectangles never
        // share a point.
        bool inside;
    } points[] = {{{1, 2}, true}, {{3, 5}, true}, {{5, 5}, false}, {{3, 8}, false}, {{0.9f, 5}, false}};
    for (const auto& c : points) EXPECT_EQ(r.Contains(c.p), c.inside) << ::testing::PrintToString(c.p);
    EXPECT_TRUE(r.Overlaps(Rect(4, 7, 2, 2)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 2, 2)));  // touching edges
    // The right edge stays at 5, so the width grows from 4 to 5.
    r.set_xMin(0);
    EXPECT_EQ(r.width, 5);
    EXPECT_EQ(r.xMax(), 5);
}

TEST(RayAndPlane, RaycastHitsInFrontOnly) {
    Ray ray({0, 5, 0}, {0, -10, 0});
    EXPECT_EQ(ray.direction(), Vector3::down);
    EXPECT_EQ(ray.GetPoint(2), Vector3(0, 3, 0));

    Plane ground(Vector3::up, Vector3(0, 1, 0));
    // The distance is minus dot(normal, point), so a point's signed distance is dot(normal, p)
    // plus it: -2 - 1 = -3 below.
    EXPECT_FLOAT_EQ(ground.distance(), -1);
    struct {
        Ray ray;
        bool hit;
        float enter;
    } cases[] = {
        {Ray({0, 5, 0}, Vector3::down), true, 4},
        {Ray({0, 5, 0}, Vector3::up), false, -4},         // plane behind
        {Ray({0, 5, 0}, Vector3::right), false, 0},       // parallel
        {Ray({0, 3, 0}, Vector3(1, -1, 0)), true, 2.8284271f},
    };
    for (const auto& c : cases) {
        // A start value that no case expects shows that enter is written on a miss too.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FALSE(ground.GetSide({0, 0, 0}));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({7, -2, 3}), -3);
    // Corner order sets the side: forward cross right is up, and swapping the two would give down.
    Plane tri(Vector3::zero, Vector3::forward, Vector3::right);
    EXPECT_TRUE(Near(tri.normal(), Vector3::up));
}

}  // namespace
