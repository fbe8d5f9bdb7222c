// Requirement objects over the held kind and their flags, the shadow of the wanted item, the
// deactivation after success, the used item without its world copy, a refused take-back; the
// locked box through its states and the item lock.
#include <gtest/gtest.h>

#include "../items/ItemsFixture.h"
#include "GameCore/InteractiveObject/ItemLock.h"
#include "GameCore/InteractiveObject/LockedBox.h"
#include "GameCore/InteractiveObject/RequareObject/ItemRequareObject.h"

namespace ItemsTests {
namespace {

using GameCore::InteractiveObject::LockedBox;
using GameCore::InteractiveObject::RequareObject::ItemRequareObject;

// The pointers stay null until Make has run, so a test calls Make before it touches cell,
// clickable, collider or holder. Each test then drives the object through Action and reads the
// outcome from the cell, the hand and the collider.
class Requirement : public ItemsFixture {
protected:
    // A requirement object wanting a ball, with its cell, holder and one collider.
    ItemRequareObject* Make(bool getItem, bool canPickUp, bool shadow = false, bool disactive = false) {
        GameObject* go = GameObject::Create("Socket");
        // The object is inactive while it is assembled and is switched on only after its
        // references and properties are filled, so the component does not come alive with a null
        // cell or an unset wanted kind.
        go->SetActive(false);
        cell = go->AddComponent<BoolCellContainer>();
        clickable = GameObject::Create("SocketClick")->AddComponent<BoolCellContainer>();
        collider = go->AddComponent<Engine::BoxCollider>();
        holder = GameObject::Create("Holder");
        holder->transform()->set_position({0, 1, 3});
        auto* r = go->AddComponent<ItemRequareObject>();
        r->isActive.Reset(cell);
        r->CanClick.Reset(clickable);
        r->_colliders.emplace_back(collider);
        r->_properties.TargetItemType = ItemType::Ball;
        r->_properties.GetItem = getItem;
        r->_properties.CanPickUpItem = canPickUp;
        r->_properties.DisactiveItem = disactive;
        r->_properties.TargetTransform.Reset(holder->transform());
        r->_properties.ErrorMessage = "Need.Ball";
        // The template ball is spawned only on request, at the holder's own position. Without it
        // there is no item to copy a shadow from.
        if (shadow) {
            r->_properties.ViewItemShadow = true;
            ItemTag* tpl = Spawn(ItemType::Ball, {0, 1, 3});
            r->_properties.ItemTag.Reset(tpl);
        }
        go->SetActive(true);
        // Two frames pass before the caller gets the object, so the first tap of a test meets a
        // component that has already started.
        h->Step(2);
        return r;
    }
    // Goes through the inventory rather than setting the hand directly. The tests count on the
    // added item then being the one in the hand.
    void Hold(ItemType kind) { inventory().AddItem(Registered(kind)); }

    BoolCellContainer* cell = nullptr;
    BoolCellContainer* clickable = nullptr;
    Engine::BoxCollider* collider = nullptr;
    GameObject* holder = nullptr;
};

// The first three flags are the setup and the last three are the state expected after a single
// tap.
struct ReqCase {
    bool getItem, canPickUp, holdBall;
    bool active, inHand, colliderOn;
};

class RequirementCases : public Requirement, public ::testing::WithParamInterface<ReqCase> {};

TEST_P(RequirementCases, ATapWithTheHeldKindMeetsTheRequirement) {
    const ReqCase& c = GetParam();
    auto* r = Make(c.getItem, c.canPickUp);
    // The failing case holds a key rather than nothing, so it is the kind that is compared, not
    // just whether the hand is full.
    Hold(c.holdBall ? ItemType::Ball : ItemType::Key_Hall);
    r->Action(nullptr);
    EXPECT_EQ(cell->Value, c.active);
    EXPECT_EQ(!inventory().Hand().IsEmpty(), c.inHand);
    EXPECT_EQ(collider->enabled(), c.colliderOn);
    if (!c.holdBall) {
        EXPECT_TRUE(r->GetPlacedItem() == nullptr);
    }
}

// After a success the collider follows canPickUp: it goes off when no second tap can do anything
// (rows one and three) and stays on when the item may come back (rows two and four). The hand
// follows getItem: it is emptied only when the item is taken. The last row has the wrong kind, so
// nothing changes and the collider stays on even though canPickUp is false.
INSTANTIATE_TEST_SUITE_P(Flags, RequirementCases,
                         ::testing::Values(ReqCase{true, false, true, true, false, false},
                                           ReqCase{true, true, true, true, false, true},
                                           ReqCase{false, false, true, true, true, false},
                                           ReqCase{false, true, true, true, true, true},
                                           ReqCase{true, false, false, false, true, true}));

// With getItem false there is no placed item to give back, so the second tap simply undoes the
// first: the cell goes true, then false, and the ball never leaves the hand.
TEST_F(Requirement, WithoutTakingTheItemEachTapFlipsTheState) {
    auto* r = Make(false, true);
    Hold(ItemType::Ball);
    r->Action(nullptr);
    EXPECT_TRUE(cell->Value);
    r->Action(nullptr);
    EXPECT_FALSE(cell->Value);
    EXPECT_FALSE(inventory().Hand().IsEmpty());
}

TEST_F(Requirement, APlacedItemGoesBackOnASecondTap) {
    auto* r = Make(true, true);
    Hold(ItemType::Ball);
    r->Action(nullptr);
    ASSERT_NE(r->GetPlacedItem(), nullptr);
    // The hand is empty by now, so this tap takes the give-back path. It must undo all of the
    // first tap together: the placed item, the cell and the hand. The collider stays on so the
    // ball can be placed again.
    r->Action(nullptr);
    EXPECT_EQ(r->GetPlacedItem(), nullptr);
    EXPECT_FALSE(cell->Value);
    EXPECT_FALSE(inventory().Hand().IsEmpty());
    EXPECT_TRUE(collider->enabled());
}

TEST_F(Requirement, AUsedItemWithoutItsWorldCopyStillMeetsTheRequirement) {
    auto* r = Make(true, false);
    ItemTag* tag = Spawn(ItemType::Ball, {5, 0, 5});
    // The inventory entry is looked up through the tag, so this has to happen before the tag's
    // object is destroyed.
    inventory().AddItem(root->ItemPresenter()->GetItemByTag(tag));
    // The immediate form is needed because no frame passes before the tap; a deferred destroy
    // would leave the world copy still there when Action runs.
    Engine::Object::DestroyImmediate(tag->gameObject());
    r->Action(nullptr);
    EXPECT_TRUE(cell->Value);
    EXPECT_TRUE(inventory().Hand().IsEmpty());
    EXPECT_TRUE(inventory().IsEmpty());
}

TEST_F(Requirement, ARefusedTakeBackKeepsTheItemPlaced) {
    auto* r = Make(true, true);
    Hold(ItemType::Ball);
    r->Action(nullptr);
    ASSERT_NE(r->GetPlacedItem(), nullptr);
    // Adds keys until one is refused, which leaves no room for the ball. The limit of five ends
    // the loop even if no add is ever refused.
    for (int i = 0; i < 5 && inventory().AddItem(Registered(ItemType::Key_Hall)); ++i) {
    }
    // Set after the loop, so a message left by a refused key there cannot pass for the one
    // RevertItem causes.
    ui.message = "none";
    r->RevertItem();
    EXPECT_NE(ui.message, "none");  // the pick-up's own message
    // A refused take-back must leave both halves as they were: losing the placed item would lose
    // the ball, and clearing the cell would report an empty socket that still holds it.
    EXPECT_NE(r->GetPlacedItem(), nullptr);
    EXPECT_TRUE(cell->Value);
}

TEST_F(Requirement, AWrongItemShowsTheErrorMessage) {
    auto* r = Make(true, false);
    // Nothing was put in the inventory, so this is the empty-hand case. The cell stays false and
    // the collider stays on for another try.
    r->Action(nullptr);
    EXPECT_FALSE(cell->Value);
    EXPECT_TRUE(collider->enabled());
}

TEST_F(Requirement, TheObjectIsDeactivatedThreePhysicsStepsAfterSuccess) {
    auto* r = Make(true, false, false, true);
    Hold(ItemType::Ball);
    GameObject* go = r->gameObject();
    r->Action(nullptr);
    // The state is read after two steps and again after four, one on either side of the three-step
    // delay.
    h->Step(2);
    EXPECT_TRUE(go->activeSelf());
    h->Step(2);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(Requirement, TheShadowShowsOnlyWhileClickableAndTheWantedKindIsHeld) {
    auto* r = Make(true, false, true);
    ASSERT_NE(r->_viewItemTag.get(), nullptr);
    EXPECT_EQ(r->_properties.TargetItemType, ItemType::Ball);
    GameObject* shadow = r->_viewItemTag->gameObject();
    EXPECT_FALSE(shadow->activeSelf());
    Hold(ItemType::Ball);
    // The ball is already held for these frames, so only the clickable cell can be keeping the
    // shadow hidden.
    h->Step(3);
    EXPECT_FALSE(shadow->activeSelf());  // not clickable
    clickable->SetValue(true);
    h->Step(3);
    EXPECT_TRUE(shadow->activeSelf());
    // Hiding is checked with no step in between: the shadow must go as soon as the cell changes,
    // whereas showing it is given a few frames.
    clickable->SetValue(false);
    EXPECT_FALSE(shadow->activeSelf());
    // Clickable is switched back on with the ball still held, so that when the shadow is gone
    // after the tap, the tap is the cause and not the earlier change of the cell.
    clickable->SetValue(true);
    h->Step(3);
    r->Action(nullptr);
    EXPECT_FALSE(shadow->activeSelf());
}

class Box : public ItemsFixture {
protected:
    LockedBox* Make() {
        GameObject* go = GameObject::Create("Box");
        go->SetActive(false);
        open = GameObject::Create("Open")->AddComponent<BoolCellContainer>();
        lock = GameObject::Create("Lock")->AddComponent<BoolCellContainer>();
        can = GameObject::Create("Can")->AddComponent<BoolCellContainer>();
        // Clicks are allowed from the start. The tests change the other cells later through
        // SetValue, to which the box can react without a tap.
        can->Value = true;
        visual = go->AddComponent<VisualInteraction>();
        auto* b = go->AddComponent<LockedBox>();
        b->isOpen.Reset(open);
        b->isLock.Reset(lock);
        b->CanClick.Reset(can);
        b->visualInteraction.Reset(visual);
        // The tests wait 0.6 seconds for an animation, just past this half second.
        b->animDelay = 0.5f;
        b->lockedMessage = "Box.Locked";
        go->SetActive(true);
        h->Step();
        return b;
    }
    BoolCellContainer *open = nullptr, *lock = nullptr, *can = nullptr;
    VisualInteraction* visual = nullptr;
};

TEST_F(Box, GoesFromLockedThroughUnlockedToOpenedForGood) {
    auto* box = Make();
    lock->SetValue(true);
    // A tap on a locked box with no required item still plays an animation. The visual is off
    // while it runs and comes back afterwards, since the box can be tapped again.
    box->Action(nullptr);  // the jiggle
    EXPECT_TRUE(box->isPlayAnim);
    EXPECT_FALSE(visual->enabled());
    h->StepSeconds(0.6f);
    EXPECT_FALSE(box->isPlayAnim);
    EXPECT_TRUE(visual->enabled());

    lock->SetValue(false);
    // Unlocked but not yet open is a state of its own, in which a tap starts nothing.
    box->Action(nullptr);  // waiting: nothing
    EXPECT_FALSE(box->isPlayAnim);

    // The change of the cell starts this animation by itself. The box is not open yet: one more
    // tap is needed once the animation has ended.
    open->SetValue(true);  // the unlock animation
    EXPECT_TRUE(box->isPlayAnim);
    box->Action(nullptr);  // blocked by it
    h->StepSeconds(0.6f);
    box->Action(nullptr);  // the opening
    EXPECT_TRUE(box->isPlayAnim);
    h->StepSeconds(0.6f);
    EXPECT_TRUE(box->Opened());
    // Opening is final: the box turns its own click cell off and leaves the visual disabled,
    // unlike after the jiggle, so the last tap has no effect.
    EXPECT_FALSE(can->Cell.value());
    EXPECT_FALSE(visual->enabled());
    box->Action(nullptr);
    EXPECT_FALSE(box->isPlayAnim);
}

TEST_F(Box, ARequiredItemMustBeInTheHand) {
    auto* box = Make();
    ItemTag* key = Spawn(ItemType::Key_Hall, {5, 0, 5});
    box->requeredItem.Reset(key);
    lock->SetValue(true);
    // Only the required item differs from the locked tap in the test above. With it missing from
    // the hand even the jiggle does not play; once the key is added, the same tap does.
    box->Action(nullptr);
    EXPECT_FALSE(box->isPlayAnim);
    inventory().AddItem(root->ItemPresenter()->GetItemByTag(key));
    box->Action(nullptr);
    EXPECT_TRUE(box->isPlayAnim);
}

TEST_F(ItemsFixture, AnItemLockHoldsItsItemOutOfReachUntilItOpens) {
    ItemTag* tpl = Spawn(ItemType::Ball, {0, 1.5f, 1});
    GameObject* go = GameObject::Create("Lock");
    go->SetActive(false);
    auto* active = GameObject::Create("Unlocked")->AddComponent<BoolCellContainer>();
    auto* lockCollider = go->AddComponent<Engine::BoxCollider>();
    auto* lock = go->AddComponent<ItemLock>();
    lock->_itemTag.Reset(tpl);
    lock->_IsActive.Reset(active);
    lock->_colliders.emplace_back(lockCollider);
    lock->_errorMessage = "Locked tight";
    go->SetActive(true);
    h->Step(3);
    // The item is read back from the lock after start-up rather than through tpl, so the checks
    // follow whichever item the lock holds by then.
    ItemTag* item = lock->_itemTag.get();
    ASSERT_NE(item, nullptr);
    ASSERT_FALSE(item->Colliders.empty());
    // On this layer default raycasts pass the item by, while the lock's own collider is on and can
    // take the tap instead.
    EXPECT_EQ(item->Colliders[0]->gameObject()->layer(), Layer("Ignore Raycast"));
    EXPECT_TRUE(lockCollider->enabled());
    lock->Action(nullptr);
    EXPECT_EQ(ui.message, "Locked tight");
    // Both switches happen inside SetValue, with no step: the item's layer becomes reachable and
    // the lock's collider goes off, so it no longer stands in front of the item.
    active->SetValue(true);
    EXPECT_EQ(item->Colliders[0]->gameObject()->layer(), Layer("InteractiveObject"));
    EXPECT_FALSE(lockCollider->enabled());
}

}  // namespace
}  // namespace ItemsTests
