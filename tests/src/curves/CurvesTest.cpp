// Bézier curves, the walkers that follow them and the scene's table of easing curves.
#include <gtest/gtest.h>

#include <stdexcept>

#include "GameCore/Curves/BezierCurve.h"
#include "GameCore/Curves/CurveCollection.h"
#include "GameCore/Curves/SplineWallker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/EngineHarness.h"

namespace {

using Engine::Vector3;
using GameCore::BezierCurve;
using GameCore::SplineWalkerMode;
using GameCore::SplineWallker;

// Drives Bézier curves, spline walkers and the easing curve table through a headless engine with a
// fixed frame time, so that progress after a number of frames can be worked out by hand. The
// fixture creates curves and walkers as scene objects; a walker gets one frame to start, then a
// spline, and moves as the harness steps. Finished walks are counted in one counter shared by the
// fixture's walkers. Vectors are compared component by component within a tolerance.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CurvesTest : public ::testing::Test {
protected:
    // Quarter-second frames: a 2 s pass is exactly eight of them.
    CurvesTest() : h(Engine::Testing::HarnessOptions{.frameTime = 0.25f, .fixedDeltaTime = 0.25f}) {}

    // The curve keeps its reset points unless the test replaces them; position and yaw go on the
    // object's transform, which the world-space results depend on.
    BezierCurve* Curve(const Vector3& position = Vector3::zero, float yaw = 0) {
        auto* go = Engine::GameObject::Create("Curve");
        go->transform()->SetPositionAndRotation(position, Engine::Quaternion::Euler(0, yaw, 0));
        return go->AddComponent<BezierCurve>();
    }
    // Started (one frame), not yet walking.
    SplineWallker* Idle(SplineWalkerMode mode, float duration) {
        auto* go = Engine::GameObject::Create("Walker");
        auto* w = go->AddComponent<SplineWallker>();
        w->mode = mode;
        w->duration = duration;
        // Walkers made here add to the same counter, so a test with two of them checks their
        // total.
        w->AnimationOver.Subscribe(GameCore::Action<>([this] { ++overs; }));
        // The starting frame is spent before a spline is set, so it does not count towards the
        // walk.
        h.Step();
        return w;
    }
    SplineWallker* Walker(BezierCurve* curve, SplineWalkerMode mode, float duration) {
        SplineWallker* w = Idle(mode, duration);
        w->SetSpline(curve);
        return w;
    }

    Engine::Testing::EngineHarness h;
    int overs = 0;
};

// With weights 1/8, 3/8, 3/8, 1/8 the middle is local (2, 1.5, 0). The quarter turn makes that (0,
// 1.5, -2), and adding the position (10, 0, 5) gives (10, 1.5, 3). The start velocity is 3 * (1,
// 2, 0) = (3, 6, 0), turned into (0, 6, -3); the position does not enter it.
TEST_F(CurvesTest, PointsAreClampedAndTakenIntoWorldSpace) {
    BezierCurve* c = Curve(Vector3(10, 0, 5), 90);
    c->points = {Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(3, 2, 0), Vector3(4, 0, 0)};
    ExpectNear(c->GetPoint(0), Vector3(10, 0, 5));
    ExpectNear(c->GetPoint(-0.5f), c->GetPoint(0));
    ExpectNear(c->GetPoint(1), Vector3(10, 0, 1));  // local +x is world -z after a quarter turn
    ExpectNear(c->GetPoint(2), c->GetPoint(1));
    ExpectNear(c->GetPoint(0.5f), Vector3(10, 1.5f, 3));
    // The derivative at the start points at p1 - p0, tripled, turned with the curve.
    ExpectNear(c->GetVelocity(0), Vector3(0, 6, -3));
}

TEST_F(CurvesTest, AStraightCurveHeadsAlongItsLineEverywhere) {
    BezierCurve* c = Curve();  // the reset points (1..4, 0, 0)
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) ExpectNear(c->GetDirection(t), Vector3(1, 0, 0));
    // Coinciding points give a zero derivative, and the direction has to come out as zero rather
    // than as a division by zero length.
    c->points = {Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(1, 1, 1)};
    ExpectNear(c->GetDirection(0.5f), Vector3::zero);
}

TEST_F(CurvesTest, AOnceWalkEndsExactlyAtTheEndAndOnlyOnce) {
    BezierCurve* c = Curve(Vector3(0, 1, 0));
    SplineWallker* w = Walker(c, SplineWalkerMode::Once, 2.0f);
    // Seven frames are 1.75 s of 2 s, progress 0.875, so nothing may have ended yet; the eighth
    // frame reaches 1.
    h.Step(7);
    EXPECT_EQ(overs, 0);
    EXPECT_TRUE(w->enabled());
    h.Step();
    EXPECT_EQ(overs, 1);
    // The tolerance is tighter than the default because the walker has to stand on the end point
    // itself, local (4, 0, 0) raised by the curve's height of 1.
    ExpectNear(w->transform()->position(), Vector3(4, 1, 0), 1e-6f);
    EXPECT_FALSE(w->enabled());
    EXPECT_EQ(w->Spline(), nullptr);
    // Further frames must not raise the event again: the walker has disabled itself and let go of
    // its spline.
    h.Step(4);
    EXPECT_EQ(overs, 1);
}

TEST_F(CurvesTest, LoopAndPingPongWalksRunOnThroughAnExactEnd) {
    BezierCurve* c = Curve();
    // Both walkers are created before either gets its spline, because Idle steps a frame and would
    // otherwise move the first one ahead.
    SplineWallker* loop = Idle(SplineWalkerMode::Loop, 1.0f);
    SplineWallker* pingPong = Idle(SplineWalkerMode::PingPong, 1.0f);
    loop->SetSpline(c);
    pingPong->SetSpline(c);
    h.Step(4);  // both walks now stand exactly on 1
    EXPECT_FLOAT_EQ(loop->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(pingPong->Progress(), 1.0f);
    EXPECT_EQ(overs, 0);
    EXPECT_TRUE(loop->enabled());
    EXPECT_TRUE(pingPong->enabled());
    // Only passing 1 triggers the change, not reaching it. The next sum is 1.25: the loop
    // subtracts 1 and gets 0.25, the ping-pong reflects to 2 - 1.25 = 0.75 and turns round.
    h.Step();
    EXPECT_FLOAT_EQ(loop->Progress(), 0.25f);
    EXPECT_FLOAT_EQ(pingPong->Progress(), 0.75f);
    EXPECT_FALSE(pingPong->GoingForward());
    // The backward walk goes 0.5, 0.25, 0 and then comes up to 0.25 again in the forward
    // direction.
    h.Step(4);  // back below 0: forward again
    EXPECT_FLOAT_EQ(pingPong->Progress(), 0.25f);
    EXPECT_TRUE(pingPong->GoingForward());
    EXPECT_EQ(overs, 0);
}

TEST_F(CurvesTest, APingPongOvershootReflects) {
    BezierCurve* c = Curve();
    SplineWallker* w = Walker(c, SplineWalkerMode::PingPong, 1.0f);
    // Changed after the walker has started, so the four walking frames add 0.275 each. The sum of
    // 1.1 reflects to 0.9 instead of being cut to 1.
    h.set_frameTime(0.275f);
    h.Step(4);  // 1.1
    EXPECT_NEAR(w->Progress(), 0.9f, 1e-5f);
    EXPECT_FALSE(w->GoingForward());
}

TEST_F(CurvesTest, LookingForwardTurnsTheWalkerAlongTheCurve) {
    BezierCurve* c = Curve();
    c->points = {Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(0, 0, 20), Vector3(0, 0, 30)};
    // Built by hand instead of through Idle, so that lookForward is already set in the walker's
    // first frame. It starts facing +x while the curve runs along +z.
    auto* go = Engine::GameObject::Create("Walker");
    go->transform()->set_rotation(Engine::Quaternion::Euler(0, 90, 0));
    auto* w = go->AddComponent<SplineWallker>();
    w->mode = SplineWalkerMode::Loop;
    w->duration = 100.0f;
    w->lookForward = true;
    w->speedSmooth = 2.0f;
    h.Step();
    ASSERT_NE(w->TargetLookTransform(), nullptr);
    EXPECT_EQ(w->TargetLookTransform()->name(), "transform");
    w->SetSpline(c);
    // Three seconds of a 100 s walk move it only 3 percent along, yet leave enough time for the
    // smoothed turn; the remaining angle is why the tolerance is wider.
    h.Step(12);
    ExpectNear(go->transform()->forward(), Vector3(0, 0, 1), 0.02f);
}

// The first table's curve ends at 2 and the second one is constantly 5, so the value at 1 tells
// which table answered. A type that is not listed throws, as does a query before a table exists.
TEST_F(CurvesTest, TheFirstCollectionAnswersAndASecondRemovesItself) {
    EXPECT_THROW(GameCore::CurveCollection::GetCurve(GameCore::CurveType::Jumped), std::out_of_range);
    auto* first = Engine::GameObject::Create("Curves")->AddComponent<GameCore::CurveCollection>();
    GameCore::CurveData jumped;
    jumped.Type = GameCore::CurveType::Jumped;
    jumped.curve = Engine::AnimationCurve({Engine::Keyframe(0, 0, 0, 0), Engine::Keyframe(1, 2, 0, 0)});
    first->curveDatas = {jumped};
    h.Step();
    auto* secondObject = Engine::GameObject::Create("MoreCurves");
    auto* second = secondObject->AddComponent<GameCore::CurveCollection>();
    GameCore::CurveData other = jumped;
    other.curve = Engine::AnimationCurve({Engine::Keyframe(0, 5, 0, 0), Engine::Keyframe(1, 5, 0, 0)});
    second->curveDatas = {other};
    // The second component is removed during these frames while its object stays, so the pointer
    // named second must not be used afterwards.
    h.Step(2);
    EXPECT_EQ(GameCore::CurveCollection::Instance(), first);
    EXPECT_EQ(secondObject->GetComponent<GameCore::CurveCollection>(), nullptr);
    EXPECT_NEAR(GameCore::CurveCollection::GetCurve(GameCore::CurveType::Jumped).Evaluate(1), 2.0f, 1e-5f);
    EXPECT_THROW(GameCore::CurveCollection::GetCurve(GameCore::CurveType::JumpToPickUp), std::out_of_range);
}

}  // namespace
