/*
 * Checks AnimationCurve evaluation, key editing and the factory curves against values worked out
 * by hand. GoogleTest builds the fixture's three-key curve afresh for each test, so edits made in
 * one never reach another. The editing tests rest on one rule: keys stay sorted by time and no two
 * share a time, which is why adding or moving a key returns an index or refuses.
 */
#include <cmath>
#include <stdexcept>

#include "MathTestUtil.h"

using namespace Engine;

namespace {

// Keys (0, 0, out 0), (2, 4, in 1, out 0), (3, 1, in -2). Hermite on segment [t0, t1] with
// s = (t - t0)/dt: h00 v0 + h10 dt out0 + h01 v1 + h11 dt in1. At t = 1: s = 0.5, h = (0.5, 0.125,
// 0.5, -0.125): 0.5*4 - 0.125*2*1 = 1.75. At t = 0.5: s = 0.25, h01 = 0.15625, h11 = -0.046875:
// 0.625 - 0.09375 = 0.53125. At t = 2.5: 2 + 0.5 + 0.125*2 = 2.75.
class AnimationCurveTest : public ::testing::Test {
protected:
    // The out tangent of 5 on the last key must have no effect, since the curve holds the value 1
    // after time 3.
    AnimationCurve curve{Keyframe(0, 0, 0, 0), Keyframe(2, 4, 1, 0), Keyframe(3, 1, -2, 5)};
};

TEST_F(AnimationCurveTest, EvaluatesHermiteSegments) {
    struct {
        float t, value;
    } cases[] = {{0, 0}, {0.5f, 0.53125f}, {1, 1.75f}, {2, 4}, {2.5f, 2.75f}, {3, 1}};
    for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f) << c.t;
}

TEST_F(AnimationCurveTest, HoldsEndValuesOutsideTheKeys) {
    struct {
        float t, value;
    } cases[] = {{-1, 0}, {-1000, 0}, {3.001f, 1}, {50, 1}, {Mathf::Infinity, 1}, {Mathf::NegativeInfinity, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.value) << c.t;
    // Comparisons with NaN are false, so a NaN time can slip past range checks. The test asks only
    // for a result that is a number.
    EXPECT_FALSE(std::isnan(curve.Evaluate(std::nanf(""))));
}

TEST_F(AnimationCurveTest, EditingKeysKeepsThemSortedAndChangesTheShape) {
    EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 1);
    EXPECT_EQ(curve.length(), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    EXPECT_EQ(curve.AddKey(1, 3), -1);  // a key is already there

    // The key times are now 0, 1, 2, 3. Moving index 1 to 2.5 gives 0, 2, 2.5, 3, so the key ends
    // up at index 2 and the old index is stale.
    int moved = curve.MoveKey(1, Keyframe(2.5f, 7));
    EXPECT_EQ(moved, 2);
    EXPECT_FLOAT_EQ(curve[2].time, 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 7);
    for (int i = 1; i < curve.length(); ++i) EXPECT_LT(curve[i - 1].time, curve[i].time);

    // Moving onto another key's time keeps the old time.
    moved = curve.MoveKey(2, Keyframe(3, 8));
    EXPECT_EQ(moved, 2);
    EXPECT_FLOAT_EQ(curve[2].time, 2.5f);
    // Only the time is refused; the new value is still taken.
    EXPECT_FLOAT_EQ(curve[2].value, 8);

    curve.RemoveKey(2);
    EXPECT_EQ(curve.length(), 3);
    // The three original keys are left, and 1.75 comes back only if the edits did not touch their
    // tangents.
    EXPECT_NEAR(curve.Evaluate(1), 1.75f, 1e-5f);

    // The keys are passed in the wrong order to show that set_keys sorts them.
    curve.set_keys({Keyframe(5, 1), Keyframe(1, 0)});
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 1);
}

TEST_F(AnimationCurveTest, AddKeyByValueGetsSmoothTangents) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 4);
    int i = c.AddKey(1, 1);
    ASSERT_EQ(i, 1);
    // The slope is (4 - 0) / (2 - 0) = 2, and the new key's own value of 1 plays no part in it.
    EXPECT_FLOAT_EQ(c[1].inTangent, 2);  // slope between the neighbours
    EXPECT_FLOAT_EQ(c[1].outTangent, 2);
    int end = c.AddKey(3, 5);
    EXPECT_EQ(c[end].inTangent, 0.0f);  // flat at the ends
}

TEST_F(AnimationCurveTest, BadIndicesAreClearErrors) {
    EXPECT_THROW(curve[3], std::out_of_range);
    EXPECT_THROW(curve[-1], std::out_of_range);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
    EXPECT_THROW(curve.MoveKey(3, Keyframe(1, 1)), std::out_of_range);
    EXPECT_EQ(curve.length(), 3);
}

TEST(AnimationCurve, FactoryCurves) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    // The expected values follow 3s² - 2s³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve flat = AnimationCurve::Constant(0, 1, 3);
    struct {
        const AnimationCurve* curve;
        float t, value;
    } cases[] = {
        {&linear, 0.5f, 1}, {&linear, 1.5f, 3}, {&linear, 3, 4},
        {&ease, 0.25f, 0.15625f}, {&ease, 0.5f, 0.5f}, {&ease, 0.75f, 0.84375f},
        {&flat, 0.3f, 3}, {&flat, -1, 3},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.value, 1e-5f) << c.t;
    // Two keys at the same time would make a segment of zero length, so a single key with the
    // first value, 2, is left.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).length(), 1);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 2, 1, 5).Evaluate(7), 2);
}

TEST(AnimationCurve, EmptySingleAndSteppedCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(1, 7)}.Evaluate(-5), 7);
    // An infinite tangent turns the segment into a step: it holds 1 right up to time 1 and then
    // jumps to 5.
    AnimationCurve step{Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, Mathf::Infinity, 0)};
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}

}  // namespace
