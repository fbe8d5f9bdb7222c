// Items hidden in containers: unselectable while the container is closed, ordinary for good
// once taken.
#include "GameCore/Item/Hide/HideItem.h"
#include "GameCore/Item/Hide/ItemHide.h"
#include "ItemsFixture.h"

namespace ItemsTests {

using HiddenItems = ItemsFixture;

namespace {
BoolCellContainer* Cell(bool value) {
    GameObject* go = GameObject::Create("DrawerOpen");
    go->SetActive(false);
    auto* c = go->AddComponent<BoolCellContainer>();
    // Set while the object is inactive, so the cell has its starting value before it is activated.
    c->Value = value;
    go->SetActive(true);
    return c;
}
}  // namespace

TEST_F(HiddenItems, AKeyInAClosedDrawerIsSelectedOnlyWhileItIsOpen) {
    BoolCellContainer* open = Cell(false);
    // The near face is at z 1.025, behind the key at 0.9, so the drawer doesn't cover the key: a
    // closed drawer has to make it unselectable.
    GameObject* drawer = Wall({0, 1.5f, 1.05f}, {0.6f, 0.6f, 0.05f});
    drawer->set_layer(Layer("InteractiveObject"));
    drawer->set_tag("InteractiveObject");
    drawer->AddComponent<VisualInteraction>();
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 0.9f});
    // true is the cell value at which the key can be reached.
    key->gameObject()->AddComponent<ItemHide>()->Init(open, true, drawer->transform());
    h->Step();
    EXPECT_FALSE(Targets(key));
    open->SetValue(true);
    h->Step();
    EXPECT_TRUE(Targets(key));
    EXPECT_EQ(key->gameObject()->tag(), "PriorityInteractiveObject");
    open->SetValue(false);
    h->Step();
    EXPECT_FALSE(Targets(key));
}

TEST_F(HiddenItems, AnItemHiddenForAFalseCellIsSelectableAgainAfterADrop) {
    BoolCellContainer* cell = Cell(false);
    GameObject* box = GameObject::Create("Box");
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 1.0f});
    // Here false is the reaching value, the opposite of the drawer, so the key starts out
    // selectable.
    key->gameObject()->AddComponent<ItemHide>()->Init(cell, false, box->transform());
    h->Step();
    ASSERT_TRUE(Targets(key)) << "reachable while the cell equals the target value";
    ui.perform();
    h->Step();
    EXPECT_EQ(key->GetComponent<ItemHide>(), nullptr) << "the hiding ends in the hand";
    ui.drop();
    while (!inventory().IsEmpty()) h->Step();
    cell->SetValue(true);                   // would hide it, were it still hidden
    key->Rigidbody->set_isKinematic(true);  // the test's items float: hold it where the push left it
    h->Step();
    Vector3 at = key->transform()->position();
    // From 0.6 above and 0.6 nearer along z the distance is about 0.85, inside the ray of 1.5.
    camera->transform()->set_position(at + Vector3(0, 0.6f, -0.6f));
    LookAt(at);
    h->Step();
    EXPECT_EQ(key->gameObject()->layer(), Layer("InteractiveObject"));
    EXPECT_TRUE(Targets(key));
}

TEST_F(HiddenItems, ABallInAClosedBoxVolumeIsHiddenUntilTheBoxOpens) {
    BoolCellContainer* open = Cell(false);
    GameObject* volume = GameObject::Create("BoxVolume");
    volume->SetActive(false);
    volume->transform()->set_position({0, 1.5f, 1.0f});
    // The volume reaches from z 0.7 to 1.3 around the ball at 1.0; as a trigger it notices the
    // ball without pushing it.
    auto* box = volume->AddComponent<Engine::BoxCollider>();
    box->set_size({0.6f, 0.6f, 0.6f});
    box->set_isTrigger(true);
    volume->AddComponent<HideItem>()->_isActive.Reset(open);
    volume->SetActive(true);
    // Keeps the volume out of the way of the selection's ray, which must reach the ball once the
    // box is open.
    volume->set_layer(Layer("Ignore Raycast"));
    ItemTag* ball = Spawn(ItemType::Ball, {0, 1.5f, 1.0f});
    // Several steps, for the physics to report the overlap and the hiding to follow.
    h->Step(3);
    EXPECT_EQ(ball->gameObject()->layer(), Layer("Ignore Raycast"));
    EXPECT_FALSE(Targets(ball));
    open->SetValue(true);
    h->Step();
    EXPECT_TRUE(Targets(ball));
}

}  // namespace ItemsTests
