// The crosshair selection: what hides a target, which tag wins, the reach, and when a change
// is announced.
#include "ItemsFixture.h"

namespace ItemsTests {

using Selection = ItemsFixture;

// The first assertion shows the key at z 1.0 is a target while nothing stands before it, so the
// later null comes from the wall at z 0.6 and not from reach or layer.
TEST_F(Selection, AWallInFrontHidesTheItemBehindIt) {
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 1.0f});
    h->Step();
    EXPECT_TRUE(Targets(key));

    Wall({0, 1.5f, 0.6f}, {1, 1, 0.05f});
    h->Step();
    EXPECT_EQ(Target(), nullptr);
}

// The plain key at z 0.7 is nearer than the ball at z 1.2, so a choice by distance alone would
// take the key. The tag is set before the step because the step does the choosing.
TEST_F(Selection, APriorityObjectBehindAPlainOneWins) {
    ItemTag* plain = Spawn(ItemType::Key_Hall, {0, 1.5f, 0.7f});
    ItemTag* priority = Spawn(ItemType::Ball, {0, 1.5f, 1.2f});
    priority->gameObject()->set_tag("PriorityInteractiveObject");
    h->Step();
    EXPECT_TRUE(Targets(priority));
    EXPECT_FALSE(Targets(plain));
}

TEST_F(Selection, AHitOnTheSelectionLayerWithoutATagIsSkipped) {
    ItemTag* untagged = Spawn(ItemType::Key_Hall, {0, 1.5f, 0.7f});
    untagged->gameObject()->set_tag("Untagged");
    ItemTag* behind = Spawn(ItemType::Ball, {0, 1.5f, 1.2f});
    h->Step();
    EXPECT_TRUE(Targets(behind));
}

TEST_F(Selection, TheReachIsHorizontalSoTheFloorBelowStaysReachable) {
    // Level with the eye: inside the stretched ray (2.25 m) but 2 m away across the floor.
    ItemTag* far = Spawn(ItemType::Key_Hall, {0, 1.5f, 2.0f});
    h->Step();
    EXPECT_EQ(Target(), nullptr);

    // On the floor 1.2 m ahead: 1.92 m along the ray, yet within reach horizontally.
    far->gameObject()->SetActive(false);
    ItemTag* low = Spawn(ItemType::Ball, {0, 0.1f, 1.2f});
    // A level view would pass over an item lying on the floor, so the view is turned down to it
    // before the step.
    LookAt({0, 0.1f, 1.2f});
    h->Step();
    EXPECT_TRUE(Targets(low));
}

TEST_F(Selection, AChangedTargetIsAnnouncedOnce) {
    int announced = 0;
    camera->SubscribeOnUpdateVisual(Action<>([&announced] { ++announced; }));
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 1.0f});
    // Ten steps over an unchanged target still give one announcement.
    h->Step(10);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(ui.caption, LexiLoc::Localized("Items/Key_Hall"));

    // The target stays the same here and its visual changes, which counts as a change and is
    // announced again. Losing the target further down is the third, and it also empties the
    // caption.
    VisualOf(key)->SetValue({"Items/Ball", InteractiveObject::ActionIconType::Handle});
    h->Step(3);
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(key->CanClickOnObj() == nullptr || key->CanClickOnObj()->Cell.value());

    LookAt({0, 1.5f, -1.0f});
    h->Step(3);
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(Target(), nullptr);
    EXPECT_EQ(ui.caption, "");
}

TEST_F(Selection, ADisabledPromptCannotBeSelected) {
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 1.0f});
    VisualOf(key)->set_enabled(false);
    h->Step();
    EXPECT_EQ(Target(), nullptr);
}

TEST_F(Selection, ANegativeReachIsRefused) {
    EXPECT_THROW(camera->SetRayDistance(-1), std::invalid_argument);
    // The refused value must leave no trace: the reach is still 1.5, and the local one is still
    // 1.5 times that, 2.25.
    EXPECT_FLOAT_EQ(camera->RayDistance(), 1.5f);
    EXPECT_FLOAT_EQ(camera->LocalRayDistance(), 2.25f);
}

TEST_F(Selection, AFailingCheckStopsTheButtonButNotTheTutorialsTap) {
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 1.0f});
    h->Step();
    Tidepool::Func<bool> refuse([] { return false; });
    GameEventManager::OnInteractionCatchSet.Invoke(refuse, true);
    ui.perform();
    EXPECT_TRUE(inventory().IsEmpty());

    // The refusing check is still set at this point. The button left the inventory empty, while
    // this event collects the same key, so the two paths must not be merged behind the check.
    GameEventManager::TryApplyActionCamera.Invoke();
    EXPECT_TRUE(inventory().ItemContains(*root->ItemPresenter()->GetItemByTag(key)));
    GameEventManager::OnInteractionCatchSet.Invoke(Tidepool::Func<bool>([] { return true; }), false);
}

}  // namespace ItemsTests
