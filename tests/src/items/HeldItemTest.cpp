// The held-item actions: the action chosen for the item, drop, throw, look and flashlight.
#include "GameCore/ItemSystemControllers/CollisionItem.h"
#include "GameCore/ItemSystemControllers/FlashlightActionController.h"
#include "GameCore/ItemSystemControllers/LookItemActionController.h"
#include "ItemsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace ItemsTests {

using HeldItems = ItemsFixture;
using Icon = InteractiveObject::ActionIconType;

TEST_F(HeldItems, TheHeldItemsRowChoosesItsAction) {
    struct Case {
        ItemType kind;
        Icon icon;
    };
    inventory().ChangeSlotCount(2);
    for (Case c : {Case{ItemType::Key_Hall, Icon::Handle}, Case{ItemType::Ball, Icon::ThrowBall},
                   Case{ItemType::CodeHint, Icon::LookHint}, Case{ItemType::Flashlight, Icon::Lighter}}) {
        // Each round starts with an empty inventory, so the new item goes straight into the hand
        // and its icon is announced.
        inventory().DeleteAllItem();
        inventory().AddItem(Registered(c.kind));
        EXPECT_EQ(ui.itemIcon, c.icon) << ItemTypeName(c.kind);
    }
}

TEST_F(HeldItems, AnEmptyHandStillAnnouncesEveryButton) {
    inventory().AddItem(Registered(ItemType::Key_Hall));
    // Forgets the announcements of the pick-up, so the list below holds just those of the
    // emptying.
    ui.names.clear();
    inventory().DeleteAllItem();
    EXPECT_EQ(ui.names, (std::vector<std::string>{"drop", "action", "target", "item"}));
    EXPECT_FALSE(ui.dropShown);
    EXPECT_EQ(ui.itemIcon, Icon::Handle);
}

TEST_F(HeldItems, DroppingPutsTheItemBackIntoTheWorldWithAPush) {
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 1.0f});
    // Calling Action directly picks the item up without the selection or a tap.
    key->Action(nullptr);
    ASSERT_TRUE(ui.dropShown);
    ui.drop();
    // The drop takes time: 30 steps of 0.02 s give it 0.6 s to bring the item to the drop point
    // and let go.
    h->Step(30);
    EXPECT_TRUE(inventory().IsEmpty());
    EXPECT_TRUE(inventory().Hand().IsEmpty());
    EXPECT_FALSE(ui.dropShown);
    EXPECT_EQ(key->transform()->parent(), root->ItemGenerator()->ItemsParent());
    EXPECT_FALSE(key->Rigidbody->isKinematic());
    // In the hand the model lies on the Item layer; back in the world it must be selectable again.
    EXPECT_EQ(key->transform()->Find("Model")->gameObject()->layer(), Layer("InteractiveObject"));
    EXPECT_GT(key->Rigidbody->velocity().z, 0.0f) << "pushed along the drop point's forward";
}

TEST_F(HeldItems, DroppingAgainstAWallPushesSoftly) {
    // The same drop with and without a wall right in front of the camera: 100 against 10.
    auto dropSpeed = [this](bool wall) {
        // The near face is at z 0.475, between the eye at 0 and the drop point at 0.8, so a ray
        // from the camera meets the wall first.
        GameObject* w = wall ? Wall({0, 1.5f, 0.5f}, {2, 2, 0.05f}) : nullptr;
        ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 1.0f});
        key->Action(nullptr);
        ui.drop();
        // The release comes some steps after the tap, so the loop below waits for the empty
        // inventory, and the step after it lets the physics turn the push into speed.
        h->Step(2);
        while (!inventory().IsEmpty()) h->Step();
        h->Step();
        float speed = key->Rigidbody->velocity().z;
        // The key and the wall are cleared away, with a step to take effect, so they can't touch
        // the next run.
        key->gameObject()->SetActive(false);
        if (w) Engine::Object::Destroy(w);
        h->Step();
        return speed;
    };
    // The main camera: the eye carries the tag the drop's ray starts from.
    GameObject* eye = GameObject::Find("Eye");
    eye->set_tag("MainCamera");
    eye->AddComponent<Engine::Camera>();
    float free = dropSpeed(false);
    float blocked = dropSpeed(true);
    // The tenfold push is checked with a factor of five, which leaves room for other effects on
    // the speed.
    EXPECT_GT(free, blocked * 5);
}

TEST_F(HeldItems, AThrownBallFliesAndMayHitForFiveSeconds) {
    ItemTag* ball = Spawn(ItemType::Ball, {0, 1.5f, 1.0f});
    ball->Action(nullptr);
    ASSERT_EQ(ui.itemIcon, Icon::ThrowBall);
    ui.itemAction();
    h->Step(40);
    EXPECT_TRUE(inventory().IsEmpty());
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    EXPECT_NE(ball->GetComponent<ItemSystemControllers::CollisionItem>(), nullptr);
    EXPECT_GT(ball->Rigidbody->velocity().z, 1.0f);
    // 5.5 s is past the five seconds even if they began at the very end of the 0.8 s above.
    h->StepSeconds(5.5f);
    EXPECT_EQ(ball->GetComponent<ItemSystemControllers::CollisionItem>(), nullptr);
}

TEST_F(HeldItems, ReadingANoteStopsTheSelectionUntilTheNoteLeavesTheHand) {
    // Slot two must exist and stay empty: selecting it is how the note leaves the hand.
    inventory().ChangeSlotCount(1);
    ItemTag* note = Spawn(ItemType::CodeHint, {3, 0, 3});
    note->Action(nullptr);
    ASSERT_EQ(ui.itemIcon, Icon::LookHint);
    ui.itemAction();
    EXPECT_FLOAT_EQ(camera->RayDistance(), 0.0f);
    // The key is 1.0 ahead, well inside the usual 1.5, so it is the zero ray distance that keeps
    // it from being the target.
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 1.0f});
    h->Step();
    EXPECT_EQ(Target(), nullptr);
    inventory().ChangeSelectedSlot(Inventory::SlotPosition::Two);
    EXPECT_FLOAT_EQ(camera->RayDistance(), 1.5f);
    h->Step();
    EXPECT_TRUE(Targets(key));
}

TEST_F(HeldItems, AFlashlightGoesOutWhenItLeavesTheHand) {
    inventory().ChangeSlotCount(1);
    ItemTag* torch = Spawn(ItemType::Flashlight, {3, 0, 3});
    torch->Action(nullptr);
    auto* beam = torch->gameObject()->GetComponentInChildren<Engine::Light>(true);
    ASSERT_NE(beam, nullptr);
    ui.itemAction();
    EXPECT_TRUE(beam->enabled());
    inventory().ChangeSelectedSlot(Inventory::SlotPosition::Two);
    EXPECT_FALSE(beam->enabled());
    // Being in the hand again isn't enough to light the beam.
    inventory().ChangeSelectedSlot(Inventory::SlotPosition::One);
    EXPECT_FALSE(beam->enabled());
}

}  // namespace ItemsTests

namespace ItemsTests {

TEST_F(HeldItems, TheRemoteAnswersOutsideEveryAreaWithItsMessage) {
    // The scene has no area for the remote, so the press ends in the no-signal message.
    ItemTag* remote = Spawn(ItemType::RemoteController, {3, 0, 3});
    remote->Action(nullptr);
    ASSERT_EQ(ui.itemIcon, Icon::ClickButtonRemoteController);
    ui.itemAction();
    EXPECT_EQ(ui.message, LexiLoc::Localized("RemoteController.NoSignal"));
    EXPECT_TRUE(remote->transform()->Find("RedButton")->gameObject()->activeSelf());
    EXPECT_TRUE(remote->transform()->Find("Antenna")->gameObject()->activeSelf());
}

TEST_F(HeldItems, TheItemMessageNamesTheNeededItemInQuotes) {
    // Raised directly, so the text needs no door and no inventory.
    UIEventManager::OnInGameItemMessage.Invoke("Door.Locked", ItemType::Key_Hall);
    auto* label = GameObject::Find("Hud/InGameItemMessage/Container/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Engine::Text>()->text(), LexiLoc::Localized("Door.Locked") + ", " +
                                                               LexiLoc::Localized("Ingame.NeedItem") + " \"" +
                                                               LexiLoc::Localized("Items/Key_Hall") + "\"");
    h->StepSeconds(1.6f);
    // activeInHierarchy is also false when the container above the label is switched off, so it
    // doesn't matter which of the two is hidden.
    EXPECT_FALSE(label->activeInHierarchy()) << "it shows for 1.5 s";
}

}  // namespace ItemsTests
