// The inventory's slots, selection and events, and the pick-up from the world.
#include "ItemsFixture.h"

namespace ItemsTests {

using Inventories = ItemsFixture;

namespace {
// Every event of the inventory and its hand as a short word, in order.
struct Recorder {
    std::vector<std::string> events;
    // The callbacks hold this, so a recorder must not be copied or moved while events can come. It
    // hears nothing from before its creation, which the tests use to leave their preparation out
    // of the list.
    explicit Recorder(Inventory& inv) {
        inv.OnChangeItem.Subscribe(
            Action<std::vector<Slot>>([this](std::vector<Slot>) { events.push_back("change"); }));
        inv.OnAddItem.Subscribe(Action<std::shared_ptr<GameCore::Item::Item>>(
            [this](std::shared_ptr<GameCore::Item::Item>) { events.push_back("add"); }));
        inv.OnRemoveItem.Subscribe(Action<std::shared_ptr<GameCore::Item::Item>>(
            [this](std::shared_ptr<GameCore::Item::Item>) { events.push_back("remove"); }));
        inv.OnChangeSelectSlot.Subscribe(
            Action<int>([this](int n) { events.push_back("select" + std::to_string(n)); }));
        inv.OnFullInventory.Subscribe(Action<>([this] { events.push_back("full"); }));
        inv.Hand().SubscribeOnItemUpdate(
            OnItemUpdate([this](std::shared_ptr<GameCore::Item::Item>, std::shared_ptr<GameCore::Item::Item> next) {
                // A null next item means the hand was emptied.
                events.push_back(next ? "hand" : "hand-empty");
            }));
    }
};

struct PickCase {
    // Becomes the end of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    int extraSlots;         // slots added to the first one
    std::vector<int> full;  // 1-based slots holding an item before the pick-up
    int selected;           // selected slot before the pick-up (0: none)
    int expectedSlot;       // where the new item goes
    int expectedSelected;
    bool inHand;  // the new item is in the hand afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PickCase; failures then print the name instead of raw bytes.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickUps : public ItemsFixture, public ::testing::WithParamInterface<PickCase> {};
}  // namespace

// An item picked up into an empty inventory is selected and held, whichever slot was selected
// before; otherwise selection and hand stay as they were. In the third case the key fills slot 1,
// slot 3 is selected with an empty hand, and the ball goes into slot 2 while the hand stays empty.
TEST_P(PickUps, GoIntoTheLowestFreeSlot) {
    const PickCase& c = GetParam();
    Inventory& inv = inventory();
    inv.ChangeSlotCount(c.extraSlots);
    // Adding fills the lowest free slot, so full must list 1, 2 and so on without gaps; the
    // assertion catches a case that doesn't.
    for (int n : c.full) {
        inv.AddItem(Registered(ItemType::Key_Hall));
        ASSERT_TRUE(inv.Slots()[static_cast<size_t>(n - 1)].IsBusy());
    }
    if (c.selected) inv.ChangeSelectedSlot(static_cast<Inventory::SlotPosition>(c.selected));
    auto held = inv.Hand().Item();
    auto item = Registered(ItemType::Ball);
    ASSERT_TRUE(inv.AddItem(item));
    EXPECT_EQ(inv.Slots()[static_cast<size_t>(c.expectedSlot - 1)].Item, item);
    EXPECT_EQ(inv.SelectedSlot(), c.expectedSelected);
    EXPECT_EQ(inv.Hand().Item() == item, c.inHand);
    if (!c.inHand) {
        EXPECT_EQ(inv.Hand().Item(), held);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PickUps,
                         ::testing::Values(PickCase{"FreshInventory", 0, {}, 0, 1, 1, true},
                                           PickCase{"EmptyWithSecondSelected", 2, {}, 2, 1, 1, true},
                                           PickCase{"SelectedEmptyThirdKeepsEmptyHand", 2, {1}, 3, 2, 3, false},
                                           PickCase{"SelectedFullFirstKeepsItsItem", 2, {1}, 1, 2, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Inventories, TheFirstPickUpRaisesItsEventsInOrder) {
    Recorder r(inventory());
    inventory().AddItem(Registered(ItemType::Key_Hall));
    // The hand reports its item before the selection is announced, so a listener to the selection
    // comes after the hand's own listeners.
    EXPECT_EQ(r.events, (std::vector<std::string>{"change", "add", "hand", "select1"}));
}

TEST_F(Inventories, APickUpAfterADropSelectsTheSlotTwice) {
    inventory().AddItem(Registered(ItemType::Key_Hall));
    inventory().DeleteCurrentItem();
    // Made after the drop, so the drop's events don't count. The list has hand and select1 twice
    // where a first pick-up gives them once; listeners have to bear the repeat.
    Recorder r(inventory());
    inventory().AddItem(Registered(ItemType::Ball));
    EXPECT_EQ(r.events, (std::vector<std::string>{"change", "add", "hand", "select1", "hand", "select1"}));
}

TEST_F(Inventories, AnItemAlreadyInsideIsRefusedSilently) {
    auto item = Registered(ItemType::Key_Hall);
    inventory().AddItem(item);
    Recorder r(inventory());
    // The one slot is full as well, but no full event comes: that the item is already inside
    // decides first.
    EXPECT_FALSE(inventory().AddItem(item));
    EXPECT_TRUE(r.events.empty());
}

TEST_F(Inventories, SelectionsOutsideTheSlotsFail) {
    inventory().ChangeSlotCount(1);
    // A position past the two slots and position 0 fail with different exceptions, and with
    // nothing selected there is no current item to delete. None of the failures changes the
    // selection.
    EXPECT_THROW(inventory().ChangeSelectedSlot(Inventory::SlotPosition::Tree), std::invalid_argument);
    EXPECT_THROW(inventory().ChangeSelectedSlot(static_cast<Inventory::SlotPosition>(0)), std::out_of_range);
    EXPECT_THROW(inventory().DeleteCurrentItem(), std::out_of_range);
    EXPECT_EQ(inventory().SelectedSlot(), 0);
}

TEST_F(Inventories, SlotCountsAreAddedAndAnnounced) {
    std::vector<int> counts;
    inventory().OnChangeSlotCount.Subscribe(Action<int>([&counts](int n) { counts.push_back(n); }));
    inventory().ChangeSlotCount(1);
    inventory().ChangeSlotCount(1);
    inventory().ChangeSlotCount(0);
    // From one slot: 1 + 1 is 2, then 3, and adding 0 still announces 3.
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 3}));
}

TEST_F(Inventories, EmptyingAtAPositionPutsEveryItemThere) {
    inventory().ChangeSlotCount(1);
    ItemTag* key = Spawn(ItemType::Key_Hall, {5, 0, 5});
    ItemTag* ball = Spawn(ItemType::Ball, {6, 0, 5});
    key->Action(nullptr);
    // The key is in the hand by now and the ball goes into slot 2, so both a held and a stored
    // item are put back below.
    ball->Action(nullptr);
    inventory().DeleteAllItemToPos({1, 2, 3});
    EXPECT_TRUE(inventory().IsEmpty());
    EXPECT_TRUE(inventory().Hand().IsEmpty());
    for (ItemTag* t : {key, ball}) {
        EXPECT_TRUE(t->gameObject()->activeSelf());
        EXPECT_NEAR(Vector3::Distance(t->transform()->position(), {1, 2, 3}), 0, 1e-4f);
        EXPECT_EQ(t->transform()->parent(), root->ItemGenerator()->ItemsParent());
    }
}

TEST_F(Inventories, ATapPicksTheItemIntoTheHandView) {
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 1.0f});
    // The selection is updated in a step; before it there is no action to tap.
    h->Step();
    ASSERT_TRUE(Targets(key));
    ui.perform();
    auto item = root->ItemPresenter()->GetItemByTag(key);
    // The inventory, its hand and the hand's view must agree on the item.
    EXPECT_EQ(inventory().Slots()[0].Item, item);
    EXPECT_EQ(inventory().Hand().Item(), item);
    EXPECT_EQ(hand->CurrentItem(), key);
    EXPECT_EQ(key->transform()->parent(), hand->_itemTransform.get());
    EXPECT_TRUE(key->gameObject()->activeSelf());
    EXPECT_EQ(key->transform()->Find("Model")->gameObject()->layer(), Layer("Item"));
    EXPECT_TRUE(key->Rigidbody->isKinematic());
    EXPECT_TRUE(ui.dropShown);
    h->Step();
    EXPECT_EQ(Target(), nullptr) << "a held item is not selected in the world";
}

TEST_F(Inventories, AFullInventoryRefusesWithItsMessage) {
    ItemTag* first = Spawn(ItemType::Key_Hall, {3, 0, 3});
    first->Action(nullptr);
    // The key has filled the single slot; the ball is straight ahead of the eye, so the tap goes
    // to it.
    ItemTag* second = Spawn(ItemType::Ball, {0, 1.5f, 1.0f});
    int fullEvents = 0;
    inventory().OnFullInventory.Subscribe(Action<>([&fullEvents] { ++fullEvents; }));
    int pickUps = 0;
    second->PickUpItem.Subscribe(ItemHandler([&pickUps](ItemTag*) { ++pickUps; }));
    h->Step();
    ui.perform();
    EXPECT_EQ(fullEvents, 1);
    // A refused item doesn't report a pick-up, and it stays under the items' parent.
    EXPECT_EQ(pickUps, 0);
    EXPECT_EQ(ui.message, LexiLoc::Localized("ItemTag.InventoryIsFull"));
    auto* label = GameObject::Find("Hud/InGameMessage/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Engine::Text>()->text(), ui.message);
    EXPECT_EQ(second->transform()->parent(), root->ItemGenerator()->ItemsParent());
    h->StepSeconds(1.1f);
    EXPECT_FALSE(label->activeSelf()) << "the message shows for 1 s";
}

}  // namespace ItemsTests
