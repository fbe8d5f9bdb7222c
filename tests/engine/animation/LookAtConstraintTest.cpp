/*
 * Checks how a constraint turns a neck object's forward axis toward a target object. The fixture
 * builds the two objects and links them with one source of weight 1, and the tests then place the
 * target, activate the constraint and step a frame before reading the result. The cases cover
 * blending by weight, the rest pose, a rotated parent and competition with an animator that writes
 * the same rotation.
 */
#include <gtest/gtest.h>

#include "AnimTestUtil.h"
#include "engine/animation/LookAtConstraint.h"

using namespace Engine;
using namespace AnimTest;

namespace {

class LookAt : public AnimFixture {
protected:
    void SetUp() override {
        neck = GameObject::Create("Neck");
        target = GameObject::Create("Target");
        c = neck->AddComponent<LookAtConstraint>();
        c->AddSource({target->transform(), 1});
    }
    Vector3 Forward() const { return neck->transform()->forward(); }
    GameObject *neck = nullptr, *target = nullptr;
    LookAtConstraint* c = nullptr;
};

struct LookCase {
    const char* name;
    bool active;
    float weight;
    Vector3 targetAt;
    Vector3 forward;
};

// Adding the parameter interface to the shared fixture lets the plain TEST_F tests below use the
// same setup without parameters.
class LookAtCases : public LookAt, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookAtCases, TurnsTowardTheSourceByWeight) {
    target->transform()->set_position(GetParam().targetAt);
    // The fixture leaves activation to the tests, so a new test has to set it before stepping.
    c->set_constraintActive(GetParam().active);
    c->set_weight(GetParam().weight);
    Step();
    EXPECT_TRUE(Near(Forward(), GetParam().forward, 1e-4f));
}

const float kHalf = 0.70710678f;
INSTANTIATE_TEST_SUITE_P(Weights, LookAtCases,
                         ::testing::Values(LookCase{"Full", true, 1, {10, 0, 0}, {1, 0, 0}},
                                           LookCase{"Half", true, 0.5f, {10, 0, 0}, {kHalf, 0, kHalf}},
                                           LookCase{"ZeroIsRest", true, 0, {10, 0, 0}, {0, 0, 1}},
                                           LookCase{"InactiveLeavesItAlone", false, 1, {10, 0, 0}, {0, 0, 1}},
                                           LookCase{"Above", true, 1, {0, 10, 0.0001f}, {0, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookAt, WithoutLiveSourcesItRestsAndUnderAParentItWorksInWorldSpace) {
    auto* body = GameObject::Create("Body");
    body->transform()->set_eulerAngles({0, 90, 0});
    // Passing false keeps the local pose, so the neck takes on the body's 90 degree yaw and must
    // turn back to face +Z.
    neck->transform()->SetParent(body->transform(), false);
    target->transform()->set_position({0, 0, 10});
    c->set_constraintActive(true);
    c->set_rotationAtRest({0, 30, 0});
    Step();
    EXPECT_TRUE(Near(Forward(), {0, 0, 1}, 1e-4f)) << "world forward points at the target";
    // The source entry stays in the list but its object is gone, which has to count as having no
    // source.
    Object::DestroyImmediate(target);
    Step();
    // The rest rotation is local: the yaw is 30 under the parent, although the parent itself is
    // turned by 90.
    EXPECT_NEAR(neck->transform()->localEulerAngles().y, 30, 1e-3);
}

TEST_F(LookAt, RunsAfterTheAnimators) {
    // An animator keying the neck every frame does not win over the constraint.
    auto* a = neck->AddComponent<Animator>();
    std::string error;
    // The clip holds yaw at 180, so forward would be (0, 0, -1) if the animator wrote last. The
    // animator is also added after the constraint, so the order of adding cannot explain the
    // expected result.
    a->set_runtimeAnimatorController(AnimatorController::FromJson(R"({ "layers": [ { "stateMachine": { "states": [
      {"name": "Still", "loop": true, "clip": { "curves": [
        {"path": "", "property": "localEulerAngles.y", "curve": [[0, 180], [1, 180]]} ] } } ] } } ] })",
                                                                  "neck", &error));
    target->transform()->set_position({10, 0, 0});
    c->set_constraintActive(true);
    Step();
    EXPECT_TRUE(Near(Forward(), {1, 0, 0}, 1e-4f));
}

}  // namespace
