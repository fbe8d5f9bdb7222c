// The kitchen's cart: jammed in the corner by the entrance it offers a shove that frees it away
// from the player; rolled into the magnet bay it is pulled under the high shelf, where it never
// jams, and the player climbs it to take the shelf's item. The bedroom's second wardrobe opens
// its doors together, then its drawer with the hidden item's point. The landing's ball slows.
#include <cmath>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/ActionCamera.h"
#include "GameCore/InteractiveObject/Cart/Cart.h"
#include "GameCore/InteractiveObject/Cart/CartMagnet.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/InteractiveObject/Wardrobe/Wardrobe.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/Hand/IHand.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/Item.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "HouseFixture.h"
#include "engine/animation/Animator.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace HouseTest {
namespace {

using GameCore::InteractiveObject::ActionCamera;
using GameCore::InteractiveObject::Cart;
using GameCore::InteractiveObject::CartMagnet;
using GameCore::InteractiveObject::VisualInteraction;

// Finds the kitchen cart with its body and its prompt, and gives the tests ways to aim at things,
// ask what the crosshair has selected and bring the cart into the bay. Some tests call Action
// directly to check the cart alone; the climb goes through the selection, as a player would.
class HouseCart : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        h->Step(5);  // spawned and settled
        cart = GameObject::Find("KitchenCart")->GetComponent<Cart>();
        ASSERT_NE(cart, nullptr);
        body = cart->GetComponent<Rigidbody>();
        visual = cart->GetComponent<VisualInteraction>();
    }
    // Aims the view from the camera at a point.
    void LookAt(const Vector3& point) {
        Vector3 eye = Camera()->position();
        Vector3 d = point - eye;
        float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
        float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * Mathf::Rad2Deg;
        // Yaw is 0 along +z and 90 along +x; pitch is measured from the horizontal distance and is
        // positive upward. A point at (1, 1, 0) from the camera gives yaw 90 and pitch 45.
        Look(yaw, pitch);
    }
    Transform* Camera() const { return GameObject::FindWithTag("MainCamera")->transform(); }
    ActionCamera* Selection() const { return GameObject::Find("ActionCamera")->GetComponent<ActionCamera>(); }
    // The crosshair's target is that object (the selection keeps a copy of its prompt and list).
    bool Selected(VisualInteraction* target) const {
        VisualInteraction* current = Selection()->CurrentInteractive();
        // Compares the objects behind the prompts. The check for a set object keeps two prompts
        // without one from counting as a match.
        return current && current->Obj && current->Obj == target->Obj;
    }
    Vector3 CartAt() const { return cart->transform()->position(); }
    // Rolls the cart into the bay and waits out the magnet.
    void CartIntoTheBay() {
        // Places the cart short of the bay and gives it a push along +z. The magnet has the four
        // seconds below to catch it, pull it in and drop it.
        cart->transform()->set_position(Vector3(4.4f, 0.36f, 8.3f));
        body->set_velocity(Vector3(0, 0, 1.2f));
        h->StepSeconds(4.0f);
    }

    Cart* cart = nullptr;
    Rigidbody* body = nullptr;
    VisualInteraction* visual = nullptr;
};

TEST_F(HouseCart, JammedInTheCornerTheCartOffersAShoveThatFreesItAwayFromThePlayer) {
    // Taken before the player steps in, so both the shove and any drift sideways are measured from
    // the jammed position.
    Vector3 start = CartAt();
    Stand({3.7f, 0.05f, 6.6f}, 90);  // just in under the beam, west of the cart
    ASSERT_TRUE(cart->PlayerOnTrigger());
    // Two blocked sides are what make the cart count as jammed, and the prompt then offers a push.
    EXPECT_TRUE(cart->CheckTwoCollision()) << "the south wall and the east wall";
    EXPECT_EQ(visual->Name, "Interaction.Cart.Push");
    EXPECT_TRUE(visual->enabled());
    cart->Action(nullptr);
    h->StepSeconds(1.0f);
    EXPECT_GT(CartAt().z - start.z, 0.3f) << "shoved north, along the free side pointing most away from the player";
    EXPECT_NEAR(CartAt().x, start.x, 0.05f);
    // The shove moves only the cart. The player keeps control, unlike the climb, which plays an
    // animation on him.
    EXPECT_FALSE(player->GetComponent<GameCore::PlayerAnimController>()->IsPlaying());
}

TEST_F(HouseCart, ThePlayerWalksTheShovedCartIntoTheMagnetBay) {
    Stand({3.7f, 0.05f, 6.6f}, 90);
    cart->Action(nullptr);  // shoved out of its corner
    h->StepSeconds(1.5f);
    Vector3 at = CartAt();
    // Stands 0.75 south of the cart, facing north, so that walking forward pushes it along +z.
    Stand({at.x, 0.05f, at.z - 0.75f}, 0);
    h->input().PressKey(KeyCode::W);
    // Ends as soon as the body turns kinematic, the sign that the magnet has taken over, or after
    // 480 steps, so that a missed catch fails below and does not hang.
    for (int i = 0; i < 8 * 60 && !body->isKinematic(); ++i) {
        // Walking behind it, kept on the cart's line, until the magnet takes it.
        Vector3 c = CartAt();
        Vector3 p = player->transform()->position();
        // Aims at the cart again in each step. With a fixed heading a small offset would grow as
        // he pushes, and he would slide off to one side of it.
        Look(std::atan2(c.x - p.x, c.z - p.z) * Mathf::Rad2Deg, 0);
        h->Step();
    }
    h->input().ReleaseKey(KeyCode::W);
    ASSERT_TRUE(body->isKinematic()) << "caught by the magnet";
    // The drop leaves the body free again: a player still walking into it would push it on.
    for (int i = 0; i < 8 * 60 && GameObject::Find("MagnetBay")->GetComponent<CartMagnet>()->enabled(); ++i) h->Step();
    EXPECT_FALSE(GameObject::Find("MagnetBay")->GetComponent<CartMagnet>()->enabled()) << "caught and dropped";
    EXPECT_LT(Vector3::Distance(CartAt(), GameObject::Find("DropTarget")->transform()->position()), 0.05f);
}

TEST_F(HouseCart, TheMagnetPullsTheCartUnderTheShelfWhereItNeverJamsAndOpensTheTrapdoor) {
    CartIntoTheBay();
    auto* magnet = GameObject::Find("MagnetBay")->GetComponent<CartMagnet>();
    EXPECT_FALSE(magnet->enabled()) << "done with its one cart";
    // The magnet makes the body kinematic while it pulls; after the drop it has to be a free body
    // again.
    EXPECT_FALSE(body->isKinematic());
    Vector3 spot = GameObject::Find("DropTarget")->transform()->position();
    EXPECT_LT(Vector3::Distance(CartAt(), spot), 0.05f);
    EXPECT_FALSE(cart->UpdateWallCollision) << "inside the zone without jam test";
    EXPECT_TRUE(GameObject::Find("CartInBay")->GetComponent<GameCore::BoolCellContainer>()->Cell.value());
    EXPECT_GT(std::fabs(GameObject::Find("CeilingTrapdoor")->transform()->localEulerAngles().z - 360.0f), 30.0f)
        << "the trapdoor swings open";

    Stand({4.4f, 0.05f, 8.55f}, 0);
    // The bay has switched the cart's own wall updates off, so the test refreshes the rows by hand
    // before counting the blocked ones.
    cart->UpdateCollisions();
    int blocked = 0;
    for (auto* row : cart->rows()) blocked += row->IsCollided ? 1 : 0;
    EXPECT_GE(blocked, 2) << "the fridge and the wall on either side";
    // The same two blocked sides that mean a jam in the corner must not count as one here, or the
    // prompt would offer a push in place of the climb.
    EXPECT_FALSE(cart->CheckTwoCollision());
    EXPECT_EQ(visual->Name, "Interaction.Cart.Climb");
}

TEST_F(HouseCart, ThePlayerClimbsTheCartToTakeTheItemOnTheHighShelf) {
    auto* root = GameCore::Item::StartUp::Instance();
    ASSERT_NE(root, nullptr);
    Transform* point = GameObject::Find("HighShelfPoint")->transform();
    GameCore::Item::ItemTag* key = root->ItemGenerator()->GenerateItem(GameCore::Item::ItemType::KeyBox, point);
    ASSERT_NE(key, nullptr);
    // Holds the item still at the shelf point, so gravity or a knock cannot move it before the
    // player looks for it.
    if (auto* rb = key->GetComponent<Rigidbody>()) rb->set_isKinematic(true);
    auto* keyVisual = key->GetComponent<VisualInteraction>();
    CartIntoTheBay();

    // From the floor the shelf's rim hides it, wherever the player looks up from.
    for (float z : {8.55f, 8.2f, 7.6f}) {
        Stand({4.4f, 0.05f, z}, 0);
        LookAt(point->position());
        h->Step(2);
        EXPECT_FALSE(Selected(keyVisual)) << "from the floor at z " << z;
    }

    Stand({4.4f, 0.05f, 8.55f}, 0);
    ASSERT_TRUE(cart->PlayerOnTrigger());
    ASSERT_TRUE(visual->enabled());
    ASSERT_EQ(visual->Name, "Interaction.Cart.Climb");
    LookAt(CartAt());
    h->Step(2);
    ASSERT_TRUE(Selected(visual)) << "the crosshair on the cart";
    EXPECT_EQ(Selection()->CurrentInteractive()->Name, "Interaction.Cart.Climb");
    // Goes through the selection, so the climb starts only if the crosshair really has the cart as
    // its target.
    Selection()->OnAction();
    auto* anim = player->GetComponent<GameCore::PlayerAnimController>();
    EXPECT_TRUE(anim->IsPlaying());
    // The character controller is off during the climb and has to be on again afterwards, or the
    // player could not move.
    EXPECT_FALSE(player->Controller()->enabled());
    // The height at the start of the climb; 30 steps later he must be at least 0.2 above it, which
    // shows that the animation moves the player himself.
    const float feet = player->transform()->position().y;
    h->Step(30);
    EXPECT_TRUE(player->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("climbUpAnim"));
    EXPECT_GT(player->transform()->position().y, feet + 0.2f) << "on the way up";
    EXPECT_GE(StepUntilAnimationEnds(), 0.0f) << "the climb ended";
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(anim->AnimationMode());
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(player->Controller()->enabled());
    // Lets him settle on the cart before his height is checked and the ground test is read.
    h->Step(10);
    EXPECT_NEAR(player->transform()->position().y, 0.71f, 0.08f) << "standing on the cart";
    EXPECT_TRUE(player->IsGrounded());

    // The same aim found nothing from the floor; the extra height of the cart is what brings the
    // item into view.
    LookAt(key->transform()->position());
    h->Step(2);
    ASSERT_TRUE(Selected(keyVisual)) << "within reach over the rim";
    Selection()->OnAction();
    h->Step();
    auto held = root->Inventory()->Hand().Item();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Type(), GameCore::Item::ItemType::KeyBox);
}

TEST_F(HouseCart, TheBedroomWardrobeOpensBothDoorsThenTheDrawerThenClosesAll) {
    auto* wardrobe = GameObject::Find("Wardrobe2Front")->GetComponent<GameCore::InteractiveObject::Wardrobe>();
    ASSERT_NE(wardrobe, nullptr);
    // Reads a named object's open flag. The flag changes at once with the action, while the door
    // or drawer needs time to move, so flags are checked before the steps and positions after
    // them.
    auto open = [](const char* name) {
        return GameObject::Find(name)->GetComponent<GameCore::BoolCellContainer>()->Cell.value();
    };
    Transform* left = GameObject::Find("Wardrobe2LeftDoor")->transform();
    Transform* drawer = GameObject::Find("Wardrobe2Drawer")->transform();
    // Saved while the drawer is shut, so that both its travel and its return can be measured
    // against it.
    float drawerStart = drawer->localPosition().z;

    // Each Action moves the wardrobe one stage on: both doors, then the drawer, then everything
    // shut.
    wardrobe->Action(nullptr);
    EXPECT_TRUE(open("Wardrobe2LeftDoorOpen"));
    EXPECT_TRUE(open("Wardrobe2RightDoorOpen"));
    EXPECT_FALSE(open("Wardrobe2DrawerOpen"));
    h->StepSeconds(1.0f);
    EXPECT_GT(Quaternion::Angle(left->localRotation(), Quaternion::identity), 90.0f);

    wardrobe->Action(nullptr);
    // The doors' flag is cleared as the drawer's is set, so the flags show the current stage.
    EXPECT_FALSE(open("Wardrobe2LeftDoorOpen"));
    EXPECT_TRUE(open("Wardrobe2DrawerOpen"));
    h->StepSeconds(1.0f);
    // The drawer slides 0.45 along its own z axis within the second allowed.
    EXPECT_NEAR(drawer->localPosition().z - drawerStart, 0.45f, 0.01f);
    Transform* hidden = GameObject::Find("Wardrobe2DrawerPoint")->transform();
    EXPECT_EQ(hidden->parent(), drawer) << "the hidden item rides out with the drawer";

    wardrobe->Action(nullptr);
    EXPECT_FALSE(open("Wardrobe2DrawerOpen"));
    // The stage is back at 0, where it has to be for the sequence to begin again.
    EXPECT_EQ(wardrobe->currentOpenWardrobe, 0);
    h->StepSeconds(1.0f);
    EXPECT_NEAR(drawer->localPosition().z, drawerStart, 0.01f);
    EXPECT_LT(Quaternion::Angle(left->localRotation(), Quaternion::identity), 1.0f);
}

TEST_F(HouseCart, TheLandingBallRollsOutAndStops) {
    auto* ball = GameObject::Find("LandingBall");
    auto* rb = ball->GetComponent<Rigidbody>();
    // Lets the ball come to rest on the landing first, so the roll starts from the floor.
    h->StepSeconds(0.5f);
    rb->set_velocity(Vector3(-2, 0, 0.5f));
    h->StepSeconds(10.0f);
    // It starts at a speed of about 2.06 and has to fall below 0.02 within ten seconds.
    EXPECT_LT(rb->velocity().magnitude(), 0.02f) << "damped to a stop";
    // The narrow range in height shows that it stopped on the landing and did not roll off the
    // edge.
    EXPECT_NEAR(ball->transform()->position().y, 3.12f, 0.03f) << "still on the landing";
}

}  // namespace
}  // namespace HouseTest
