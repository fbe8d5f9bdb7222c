/*
 * Checks that a pair of colliders, or a pair of layers, can be told to ignore each other and later
 * to collide again. The shared scene is a box of 0.5 falling from y = 2 towards a floor at 0, so
 * its height gives the answer: about 0.25 means it landed, and well below zero means it fell
 * through. Other tests cover how long a pair's setting lasts, and trigger messages in place of
 * contacts.
 */
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

class IgnoreCollisionTest : public PhysicsFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because Floor and Box build on what it prepares.
        PhysicsFixture::SetUp();
        floor = Floor();
        box = Box("Box", Vector3(0, 2, 0), Vector3(0.5f, 0.5f, 0.5f));
        box->AddComponent<Rigidbody>();
        floorCol = floor->GetComponent<Collider>();
        boxCol = box->GetComponent<Collider>();
    }
    float Y() const { return box->transform()->position().y; }

    GameObject* floor = nullptr;
    GameObject* box = nullptr;
    Collider* floorCol = nullptr;
    Collider* boxCol = nullptr;
};

TEST_F(IgnoreCollisionTest, AnIgnoredFloorLetsTheBodyThrough) {
    Physics::IgnoreCollision(boxCol, floorCol);
    EXPECT_TRUE(Physics::GetIgnoreCollision(boxCol, floorCol));
    // The setting belongs to the pair, so the order of the two colliders makes no difference.
    EXPECT_TRUE(Physics::GetIgnoreCollision(floorCol, boxCol));
    Frames(60);
    EXPECT_LT(Y(), -2.0f);
}

TEST_F(IgnoreCollisionTest, TurningItOffMakesThemCollideAgain) {
    Physics::IgnoreCollision(boxCol, floorCol, true);
    // Two frames are too short for the box to reach the floor, so collision is back before they
    // meet.
    Frames(2);
    Physics::IgnoreCollision(boxCol, floorCol, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(boxCol, floorCol));
    Frames(60);
    EXPECT_NEAR(Y(), 0.25f, 0.02f);
    // And off again while they touch: the body drops through.
    Physics::IgnoreCollision(boxCol, floorCol, true);
    // Here the contact already exists, so the change has to release a resting body and not merely
    // prevent a new contact.
    Frames(30);
    EXPECT_LT(Y(), -0.5f);
}

struct AcrossCase {
    const char* name;
    int way;  // 0 the box's collider disabled, 1 the floor deactivated, 2 the box deactivated
};
class IgnoreAcrossTest : public IgnoreCollisionTest, public ::testing::WithParamInterface<AcrossCase> {};

TEST_P(IgnoreAcrossTest, IsKeptWhileEitherIsDisabledOrInactive) {
    Physics::IgnoreCollision(boxCol, floorCol);
    switch (GetParam().way) {
        case 0: boxCol->set_enabled(false); break;
        case 1: floor->SetActive(false); break;
        case 2: box->SetActive(false); break;
    }
    // Lets the simulation run once without the disabled or inactive part, so the setting has to
    // outlast its absence.
    Frames(1);
    EXPECT_TRUE(Physics::GetIgnoreCollision(boxCol, floorCol));
    // Switches on all three whichever one was off, so the cases share one ending. The fall through
    // the floor then shows that the simulation still applies the setting, not just that the getter
    // remembers it.
    boxCol->set_enabled(true);
    floor->SetActive(true);
    box->SetActive(true);
    Frames(60);
    EXPECT_LT(Y(), -2.0f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Ways, IgnoreAcrossTest,
                         ::testing::Values(AcrossCase{"collider_disabled", 0}, AcrossCase{"other_inactive", 1},
                                           AcrossCase{"own_object_inactive", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IgnoreCollisionTest, IsForgottenWhenEitherIsDestroyed) {
    Physics::IgnoreCollision(boxCol, floorCol);
    Object::DestroyImmediate(floorCol);  // the component's memory lasts until the phase ends
    // The pair is dropped at the destruction itself, not later when the memory goes.
    EXPECT_FALSE(Physics::GetIgnoreCollision(boxCol, floorCol));
}

TEST_F(IgnoreCollisionTest, IgnoredTriggerPairsSendNothing) {
    GameObject* volume = Box("Volume", Vector3(5, 1, 0), Vector3(2, 2, 2));
    volume->GetComponent<Collider>()->set_isTrigger(true);
    auto* log = volume->AddComponent<Recorder>();
    Physics::IgnoreCollision(volume->GetComponent<Collider>(), boxCol);
    // Kinematic, so gravity cannot carry the box out of the volume between the checks.
    box->GetComponent<Rigidbody>()->set_isKinematic(true);
    box->transform()->set_position(Vector3(5, 1, 0));
    Frames(2);
    EXPECT_TRUE(log->log.empty());
    // The box is already inside and does not move again. Ending the ignore must by itself bring
    // the enter message, and exactly one.
    Physics::IgnoreCollision(volume->GetComponent<Collider>(), boxCol, false);
    Frames(1);
    EXPECT_EQ(log->log, (std::vector<std::string>{"TriggerEnter:Box"}));
}

TEST_F(IgnoreCollisionTest, IgnoredLayersPassThrough) {
    int item = LayerMask::NameToLayer("Item");
    box->set_layer(item);
    // Set as (item, 0) and read back as (0, item), so layer pairs have no order either.
    Physics::IgnoreLayerCollision(item, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, item));
    Frames(60);
    EXPECT_LT(Y(), -2.0f);
    Physics::IgnoreLayerCollision(item, 0, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, item));
    // The box is far below the floor and falling fast by now. Both position and speed are reset so
    // that the second drop starts like the first.
    box->transform()->set_position(Vector3(0, 2, 0));
    box->GetComponent<Rigidbody>()->set_velocity(Vector3::zero);
    Frames(60);
    EXPECT_NEAR(Y(), 0.25f, 0.02f);
}

TEST_F(IgnoreCollisionTest, ALayerChangeAppliesToTheSimulation) {
    int item = LayerMask::NameToLayer("Item");
    Physics::IgnoreLayerCollision(item, 0);
    // The box is simulated once in its old layer, so the new layer must reach a body that already
    // exists.
    Frames(1);
    box->set_layer(item);
    Frames(60);
    EXPECT_LT(Y(), -2.0f);
}

}  // namespace
}  // namespace PhysicsTest
