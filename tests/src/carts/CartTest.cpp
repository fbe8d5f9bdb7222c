// The cart: presence after the last contact report, side probes, the jam test and its prompts,
// the shove away from the player, the climb from the nearest start point, the height window,
// the zone without jam test, the wheel sound and the player's push force.
#include <cmath>
#include <vector>

#include "Amble/RigidbodyPushModule.h"
#include "CartsFixture.h"
#include "GameCore/InteractiveObject/Cart/Cart.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"

namespace CartsTest {
namespace {

using GameCore::PlayerAnimController;
using GameCore::InteractiveObject::Cart;
using GameCore::InteractiveObject::DirectionForce;
using GameCore::InteractiveObject::VisualInteraction;

// What stands in front of the cart in a probe case.
enum class Side { Nothing, Wall, Player };

// A short wall 0.7 m from the cart's centre on a side, not reaching the player's corner.
std::string Wall(DirectionForce dir) {
    // Sideways the wall's near face is at 0.75 - 0.05 = 0.7 from the centre, forward and backward
    // at 0.65 - 0.05 = 0.6. With cart half sizes of 0.5 and 0.4 that leaves a gap of 0.2 each
    // time, well within the ray distance of 1.0.
    Vector3 pos, size;
    switch (dir) {
        case DirectionForce::Left: pos = {-0.75f, 0.3f, 0}, size = {0.1f, 1, 0.5f}; break;
        case DirectionForce::Right: pos = {0.75f, 0.3f, 0}, size = {0.1f, 1, 0.5f}; break;
        case DirectionForce::Forward: pos = {0, 0.3f, 0.65f}, size = {0.5f, 1, 0.1f}; break;
        case DirectionForce::Backward: pos = {0, 0.3f, -0.65f}, size = {0.5f, 1, 0.1f}; break;
    }
    // The text starts with a comma because it is appended to a list of objects; several walls can
    // be joined by plain concatenation.
    return R"(, { "name": "Wall", "static": true, "position": )" + Vec(pos) +
           R"(, "components": [{ "type": "Engine.BoxCollider", "size": )" + Vec(size) + "}] }";
}

// Two states given only by name and length, so the climb can be played without any animation
// clips.
constexpr const char* kClimb = R"({ "layers": [ { "name": "Base Layer", "stateMachine": { "defaultState": "idle",
    "states": [ {"name": "idle", "length": 1, "loop": true}, {"name": "climbUpAnim", "length": 1} ] } } ] })";

// The player's corner: inside the cart's volume, off every probe's line.
const Vector3 kCorner{0.6f, 0, -0.7f};

// Loads one cart scene per test and keeps pointers to the components that the tests look at. The
// tests differ in where the player stands, which objects are added and how the cart's body
// behaves.
class CartTest : public CartsFixture {
protected:
    // A cart at the origin (its centre 0.3 m up) with a climb point in front and one behind,
    // the stand-in player at `player`, and more objects after.
    void LoadCart(const Vector3& player, const std::string& extra = "", const std::string& cartExtra = "",
                  bool kinematic = false, bool gravity = false, bool animated = true) {
        // The solid box is 0.6 high and centred 0.3 up, so the cart's underside is at height 0.
        // The trigger reaches 1 m from the centre in x and z, which takes in the player's corner.
        // The climb points are children at -0.3, so they too lie at world height 0. The percent
        // markers are not JSON and must all be replaced before loading.
        std::string text = R"(
          { "id": "can", "name": "CanClick", "components": [{ "type": "GameCore.BoolCellContainer" }] },
          { "id": "cart", "name": "Cart", "tag": "InteractiveObject", "layer": "InteractiveObject", "position": [0, 0.3, 0],
            "components": [
              { "type": "Engine.BoxCollider", "size": [1, 0.6, 0.8] },
              { "type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 3, 2] },
              { "type": "Engine.Rigidbody", "mass": 2, "isKinematic": %KIN%, "useGravity": %GRAV% },
              { "type": "Engine.AudioSource", "playOnAwake": false, "loop": true },
              { "type": "GameCore.InteractiveObject.VisualInteraction", "Name": "Cart" },
              { "type": "GameCore.InteractiveObject.Cart", "_rayDistance": 1.0, "_canClickOnObj": "#can", "_requiredNumberWalls": 2,
                "_properties": { "HeightDifference": 0.5, "ForceImpulce": 4,
                  "ActiveCartState": { "Name": "Cart.Climb" }, "DisactiveCartState": { "Name": "Cart.Shove" } },
                "animStarters": ["#front", "#back"], "minDelta": 0.01, "audioStep": 0.125 %CARTEXTRA% } ] },
          { "id": "front", "name": "ClimbFront", "parent": "cart", "position": [0, -0.3, 1.0] },
          { "id": "back", "name": "ClimbBack", "parent": "cart", "position": [0, -0.3, -1.0] },
          { "id": "player", "name": "Player", "tag": "Player", "position": %PLAYER%,
            "components": [
              { "type": "Engine.CharacterController", "height": 1.7, "radius": 0.3, "center": [0, 0.85, 0] },
              { "type": "Amble.RigidbodyPushModule", "PushForce": 10 },
              { "type": "GameCore.PlayerAnimController" } %ANIMATOR% ] })";
        text = Replace(text, "%KIN%", kinematic ? "true" : "false");
        text = Replace(text, "%GRAV%", gravity ? "true" : "false");
        // Inserted behind the last member of the cart component, so a non-empty text has to begin
        // with a comma. The animator text below follows the same rule.
        text = Replace(text, "%CARTEXTRA%", cartExtra);
        text = Replace(text, "%PLAYER%", Vec(player));
        text = Replace(text, "%ANIMATOR%", animated ? R"(, { "type": "Engine.Animator" })" : "");
        Load(text + extra);
        // The lookups have to follow Load, since these objects exist only once the scene is
        // loaded.
        cart = GameObject::Find("Cart")->GetComponent<Cart>();
        visual = cart->GetComponent<VisualInteraction>();
        rb = cart->GetComponent<Engine::Rigidbody>();
        anim = GameObject::Find("Player")->GetComponent<PlayerAnimController>();
        // Tests that load with animated false have no Animator, and the controller setup is
        // skipped for them.
        if (auto* animator = anim->GetComponent<Engine::Animator>()) {
            std::string error;
            animator->set_runtimeAnimatorController(Engine::AnimatorController::FromJson(kClimb, "player.controller", &error));
            ASSERT_TRUE(error.empty()) << error;
            animator->set_enabled(false);
        }
        // Entered, staying, then seen by the next physics step's presence test.
        h.Step(3);
    }
    // The visual starts out named "Cart"; the cart replaces that with the name of its active or
    // inactive state, so this tells which action is on offer.
    std::string Prompt() const { return visual->Name; }

    // Owned by the loaded scene, and null until LoadCart has run.
    Cart* cart = nullptr;
    VisualInteraction* visual = nullptr;
    Engine::Rigidbody* rb = nullptr;
    PlayerAnimController* anim = nullptr;
};

TEST_F(CartTest, ThePlayerCountsAsNearForEightFramesAfterHisLastContactReport) {
    LoadCart(kCorner);
    ASSERT_TRUE(cart->PlayerOnTrigger());
    // Far outside the trigger, so no further contact is reported from here on.
    T("Player")->set_position(Vector3(20, 0, 20));
    int nearFrames = 0;
    // Frame and physics step have the same length, so counted frames are also physics steps. The
    // limit of 20 ends the loop if the presence never runs out, and then both checks below fail.
    for (int i = 0; i < 20; ++i) {
        h.Step();
        if (cart->PlayerOnTrigger()) ++nearFrames;
        else break;
    }
    EXPECT_EQ(nearFrames, 8);
    EXPECT_FALSE(cart->PlayerOnTrigger());
}

// Guards the starting state: the frames of grace after a contact must not be granted when there
// was no contact at all.
TEST_F(CartTest, ACartThatNeverHadThePlayerIsAway) {
    LoadCart(Vector3(20, 0, 20));
    EXPECT_FALSE(cart->PlayerOnTrigger());
}

// The expected answer of the forward probe for one kind of neighbour.
struct ProbeCase {
    const char* name;
    Side forward;
    bool blocked;
};

// CartTest is already a test class, so only the parameter interface is added to it.
class CartProbes : public CartTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(CartProbes, ASideIsFreeWithNothingOrOnlyThePlayerOnIt) {
    const ProbeCase& c = GetParam();
    // At z 0.8 with radius 0.3 the player's near side is 0.5 from the centre, inside the ray's
    // reach and ahead of the cart's face at 0.4. The probe therefore meets him and still has to
    // call the side free. In the other cases he waits in the corner, off the line.
    LoadCart(c.forward == Side::Player ? Vector3(0, 0, 0.8f) : kCorner,
             c.forward == Side::Wall ? Wall(DirectionForce::Forward) : "");
    EXPECT_EQ(cart->CheckCollision(DirectionForce::Forward), c.blocked);
    // CheckCollision answers directly, while this call stores the results per side; Forward is
    // kept in the top field.
    cart->UpdateCollisions();
    EXPECT_EQ(cart->_isTopCoollision.IsCollided, c.blocked);
    // The left side is empty in all three cases, so a result written to the wrong side shows up
    // here.
    EXPECT_FALSE(cart->_isLeftCoollision.IsCollided);
}

INSTANTIATE_TEST_SUITE_P(Sides, CartProbes,
                         ::testing::Values(ProbeCase{"Nothing", Side::Nothing, false}, ProbeCase{"Wall", Side::Wall, true},
                                           ProbeCase{"Player", Side::Player, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The walls around the cart, then the prompt and the effect of a tap that should follow from them.
// Prompt and effect are separate because they can differ.
struct JamCase {
    const char* name;
    std::vector<DirectionForce> walls;
    bool inCartTrigger;
    const char* prompt;
    bool shoved;  // else climbs
};

class CartJam : public CartTest, public ::testing::WithParamInterface<JamCase> {};

TEST_P(CartJam, ThePromptAndTheTapFollowTheBlockedSides) {
    const JamCase& c = GetParam();
    std::string walls;
    for (DirectionForce d : c.walls) walls += Wall(d);
    // The zone covers 1.5 m to each side of the cart, so the cart is inside it from the start. It
    // switches off the wall test, which the UpdateWallCollision check below confirms.
    if (c.inCartTrigger)
        walls += R"(, { "name": "NoJamZone", "position": [0, 0.3, 0], "components": [
            { "type": "Engine.BoxCollider", "isTrigger": true, "size": [3, 2, 3] },
            { "type": "GameCore.InteractiveObject.CartTrigger" } ] })";
    LoadCart(kCorner, walls);
    EXPECT_EQ(cart->UpdateWallCollision, !c.inCartTrigger);
    EXPECT_EQ(Prompt(), c.prompt);
    EXPECT_TRUE(visual->enabled());

    cart->Action(nullptr);
    h.Step();
    if (c.shoved) {
        EXPECT_FALSE(anim->IsPlaying());
        // An impulse of 4 on a mass of 2 gives a speed of 2; the limit of 1 leaves room for what
        // the step takes away. With left and right blocked, Forward and Backward remain. Their dot
        // products with the way to the player are -0.76 and +0.76, so the cart goes Forward and
        // the final dot product is negative.
        Vector3 v = rb->velocity();
        Vector3 toPlayer = Vector3(kCorner.x, 0, kCorner.z).normalized();
        EXPECT_GT(v.magnitude(), 1.0f) << "impulse 4 on 2 kg";
        EXPECT_LT(Vector3::Dot(v.normalized(), toPlayer), 0) << "away from the player";
    } else {
        EXPECT_TRUE(anim->IsPlaying());
        EXPECT_LT(rb->velocity().magnitude(), 1e-3f);
        // Placed at the nearer climb point, the one behind the cart.
        Engine::Transform* root = anim->transform()->parent();
        // The player is loaded without a parent, so having one shows that the climb has attached
        // him to a root. He stands about 0.67 m from the back point and 1.8 m from the front one,
        // hence the check against ClimbBack.
        ASSERT_NE(root, nullptr);
        EXPECT_LT(Vector3::Distance(root->position(), T("ClimbBack")->position()), 1e-3f);
    }
}

using D = DirectionForce;
// Two blocked sides reach the required number of walls and one does not. With four blocked the
// prompt is still the shove, but no side is free to push towards, so the tap climbs. Inside the
// zone two walls do not count, and the prompt stays with the climb.
INSTANTIATE_TEST_SUITE_P(
    Walls, CartJam,
    ::testing::Values(JamCase{"TwoBlockedShoves", {D::Left, D::Right}, false, "Cart.Shove", true},
                      JamCase{"OneBlockedClimbs", {D::Left}, false, "Cart.Climb", false},
                      JamCase{"NoneBlockedClimbs", {}, false, "Cart.Climb", false},
                      JamCase{"FourBlockedClimbsOnATap", {D::Left, D::Right, D::Forward, D::Backward}, false, "Cart.Shove", false},
                      JamCase{"TwoBlockedInACartTriggerClimbs", {D::Left, D::Right}, true, "Cart.Climb", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CartTest, APlayerWithoutAStateMachineForTheClimbKeepsHisControl) {
    LoadCart(kCorner, "", "", false, false, false);
    // A starting speed makes the stop visible. No step runs between the tap and the checks, so
    // Action itself has to bring the cart to rest.
    rb->set_velocity(Vector3(0.5f, 0, 0));
    cart->Action(nullptr);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(anim->AnimationMode());
    EXPECT_LT(rb->velocity().magnitude(), 1e-4f) << "the cart still stops";
}

// The player's direction from the cart is (0.6, -0.7) divided by its length 0.92, which gives
// (0.65, -0.76) in x and z.
TEST_F(CartTest, TheFreeSidePointingMostAwayFromThePlayerIsTaken) {
    LoadCart(kCorner, Wall(D::Left) + Wall(D::Forward));
    // Free: Right (dot with the way to the player +0.65) and Backward (+0.76): the smaller wins.
    auto side = cart->GetFreeDirection();
    ASSERT_TRUE(side.has_value());
    EXPECT_EQ(*side, D::Right);
    // The stored player position is raised from 0 to the cart's 0.3, so a height difference cannot
    // tilt the direction used for the choice.
    EXPECT_FLOAT_EQ(cart->playerTransform.y, cart->transform()->position().y);
}

// This empty result is what lies behind the tap that climbs when four sides are blocked.
TEST_F(CartTest, EverySideBlockedLeavesNoFreeSide) {
    LoadCart(kCorner, Wall(D::Left) + Wall(D::Right) + Wall(D::Forward) + Wall(D::Backward));
    EXPECT_FALSE(cart->GetFreeDirection().has_value());
}

// The player's height and whether the cart should be offered there. The first climb point is at
// height 0 and the permitted difference is 0.5, so 0.4 is accepted while 0.6 and -0.6 are not.
struct HeightCase {
    float playerY;
    bool offered;
};

class CartHeight : public CartTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(CartHeight, ThePromptIsOfferedOnlyNearTheFirstClimbPointsHeight) {
    LoadCart(Vector3(kCorner.x, GetParam().playerY, kCorner.z));
    // The trigger spans heights from -1.2 to 1.8, so the player is present in every case, and only
    // the height rule can hide the prompt.
    ASSERT_TRUE(cart->PlayerOnTrigger());
    EXPECT_EQ(visual->enabled(), GetParam().offered);
    EXPECT_EQ(cart->CanPlayerUseCartSpline(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Heights, CartHeight,
                         ::testing::Values(HeightCase{0, true}, HeightCase{0.4f, true}, HeightCase{0.6f, false},
                                           HeightCase{-0.6f, false}));

TEST_F(CartTest, TheWheelSoundRisesWhileMovingFadesWhenStoppedAndStopsAfterThePlayerLeaves) {
    // Has to come before LoadCart, because the audio manager is created at the end of the load.
    AddAudio(50);
    // A kinematic body is not moved by forces, so the cart travels exactly as far as the test
    // moves it.
    LoadCart(kCorner, "", "", true);
    auto* source = cart->GetComponent<Engine::AudioSource>();
    ASSERT_TRUE(cart->PlayerOnTrigger());
    // The configured volume is a percentage: 50 becomes 0.5.
    EXPECT_FLOAT_EQ(cart->maxVolume, 0.5f);
    // With the player near, the source already runs at volume 0, so movement only has to raise the
    // volume.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0);
    // Frames of the cart moving by step (the player walking along while he is at it).
    auto move = [&](int frames, float step, bool playerAlong) {
        std::vector<float> volumes;
        for (int i = 0; i < frames; ++i) {
            Engine::Transform* t = cart->transform();
            t->set_position(t->position() + Vector3(step, 0, 0));
            Engine::Transform* p = T("Player");
            // Walking along keeps the player inside the trigger; otherwise his absence would cause
            // the fading.
            if (playerAlong) p->set_position(p->position() + Vector3(step, 0, 0));
            h.Step();
            volumes.push_back(source->volume());
        }
        return volumes;
    };
    // The volume changes by the audio step of 0.125 per frame, so 0.5 is reached in four frames
    // and then held. These values are exact in binary, which allows comparing the floats with
    // EXPECT_EQ.
    EXPECT_EQ(move(6, 0.05f, true), (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f, 0.5f, 0.5f})) << "up to maxVolume";
    // A move of 0.005 per frame is under the minDelta of 0.01 and counts as standing still.
    EXPECT_EQ(move(3, 0.005f, true), (std::vector<float>{0.375f, 0.25f, 0.125f})) << "below minDelta it fades";
    EXPECT_EQ(move(3, 0.05f, true), (std::vector<float>{0.25f, 0.375f, 0.5f}));
    EXPECT_TRUE(source->isPlaying());

    T("Player")->set_position(Vector3(20, 0, 20));
    std::vector<float> near = move(8, 0.05f, false);
    EXPECT_EQ(near, std::vector<float>(8, 0.5f)) << "near for eight frames after the last report";
    EXPECT_TRUE(cart->PlayerOnTrigger());
    EXPECT_EQ(move(3, 0.05f, false), (std::vector<float>{0.375f, 0.25f, 0.125f})) << "away, moving or not, it fades";
    EXPECT_FALSE(cart->PlayerOnTrigger());
    EXPECT_TRUE(source->isPlaying());
    // The fourth fading frame takes the volume from 0.125 to 0.
    h.Step();
    EXPECT_FLOAT_EQ(source->volume(), 0);
    EXPECT_FALSE(source->isPlaying()) << "faded to 0, then stopped";
}

TEST_F(CartTest, WithoutAWheelSoundEntryTheCartStaysSilent) {
    // The manager exists but its configuration has no wheel entry, which is different from having
    // no manager at all.
    AddAudio(60, false);
    LoadCart(kCorner, "", "", true);
    auto* source = cart->GetComponent<Engine::AudioSource>();
    ASSERT_TRUE(cart->PlayerOnTrigger());
    for (int i = 0; i < 5; ++i) {
        cart->transform()->set_position(cart->transform()->position() + Vector3(0.05f, 0, 0));
        h.Step();
    }
    EXPECT_FALSE(source->isPlaying());
    // A missing entry must not leave NaN or infinity in the volume.
    EXPECT_TRUE(std::isfinite(source->volume()));
}

TEST_F(CartTest, ThePushForceIsFiveWhileTheCartTouchesAnythingAndBackAfter) {
    auto* floor = R"(, { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [{ "type": "Engine.BoxCollider", "size": [10, 1, 10] }] })";
    // The floor's top is at height 0, level with the cart's underside, and gravity keeps the two
    // in contact. The player is far away, so the lowered push force depends on the cart's contacts
    // and not on his distance.
    LoadCart(Vector3(20, 0, 20), floor, "", false, true);
    auto* push = GameObject::Find("Player")->GetComponent<Amble::RigidbodyPushModule>();
    // The cart has remembered the player's own push force of 10, the value to return to later.
    EXPECT_FLOAT_EQ(cart->_startPush, 10);
    h.Step(10);
    ASSERT_GT(cart->_collisionCount, 0);
    EXPECT_FLOAT_EQ(push->PushForce, 5);
    cart->transform()->set_position(Vector3(0, 6, 0));
    // The upward speed outlasts gravity for the three steps, 0.06 s in all, so the cart cannot
    // touch the floor again before the checks.
    rb->set_velocity(Vector3(0, 5, 0));
    h.Step(3);
    EXPECT_EQ(cart->_collisionCount, 0);
    EXPECT_FLOAT_EQ(push->PushForce, 10);
}

}  // namespace
}  // namespace CartsTest
