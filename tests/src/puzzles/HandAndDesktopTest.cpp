// Objects that follow the held item, the ball-throw blocker's check, and the desktop adapter at
// a keypad.
#include <gtest/gtest.h>

#include "../items/ItemsFixture.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/Events/AreaThrowBlocker.h"
#include "GameCore/InteractiveObject/Events/HandDependedObject.h"
#include "UI/Adapter/ComputerAdapter.h"
#include "UI/Core/UIManager.h"
#include "engine/input/Cursor.h"

namespace ItemsTests {
namespace {

using GameCore::InteractiveObject::AreaThrowBlocker;
using GameCore::InteractiveObject::HandDependedObject;

// Adding the ball also puts it in the hand, so both lists switch at once without a further frame:
// active objects appear and inactive ones hide.
TEST_F(ItemsFixture, AHandDependentObjectFollowsTheHeldItemUntilDisabled) {
    GameObject* shown = GameObject::Create("Shown");
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject* go = GameObject::Create("Follower");
    // Kept inactive until the item and both lists are set, so the follower starts with complete
    // data.
    go->SetActive(false);
    auto* follower = go->AddComponent<HandDependedObject>();
    follower->requiredItem = ItemType::Ball;
    follower->_activeObjects.emplace_back(shown);
    follower->_disactiveObjects.emplace_back(hidden);
    go->SetActive(true);
    h->Step();
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    inventory().AddItem(Registered(ItemType::Ball));
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    // Switching the component off ends its link to the hand, and switching it on does not restore
    // it. Emptying the hand therefore leaves the object shown.
    follower->set_enabled(false);
    follower->set_enabled(true);
    inventory().Hand().set_Item(nullptr);
    EXPECT_TRUE(shown->activeSelf());  // no longer following
}

// A result of true lets the action through. An empty hand and a key both pass; only the ball is
// refused, together with a message.
TEST_F(ItemsFixture, TheThrowBlockerRefusesATargetlessActionOnlyWithTheBallInView) {
    auto* gm = GameCore::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    gm->PlayerHand.Reset(hand);
    gm->ActionCamera.Reset(camera);
    auto* blocker = GameObject::Create("Blocker")->AddComponent<AreaThrowBlocker>();
    EXPECT_TRUE(blocker->PreInteractionCallback());
    inventory().AddItem(Registered(ItemType::Key_Hall));
    h->Step();
    EXPECT_TRUE(blocker->PreInteractionCallback());
    auto ball = Registered(ItemType::Ball);
    inventory().AddItem(ball);
    // The key was added first, so the ball is put in the hand explicitly.
    inventory().Hand().set_Item(ball);
    h->Step();
    ASSERT_NE(hand->CurrentItem(), nullptr);
    ASSERT_EQ(hand->CurrentItem()->ItemType(), ItemType::Ball);
    // A marker text, so that any message written by the blocker shows up as a difference.
    ui.message = "none";
    EXPECT_FALSE(blocker->PreInteractionCallback());
    EXPECT_NE(ui.message, "none");
}

// On the limited screen the adapter returns zero for looking and moving, and reading the input
// also releases the locked cursor.
TEST(DesktopAtKeypad, TheCursorIsFreeAndNothingIsWritten) {
    Engine::Testing::EngineHarness harness;
    auto* adapter = GameObject::Create("Computer")->AddComponent<GameCore::UI::Adapter::ComputerAdapter>();
    Engine::Cursor::set_lockState(Engine::CursorLockMode::Locked);
    GameCore::UI::UIManager::OpenScreen(GameCore::UI::ScreenStateEnum::InGameLimitedUI);
    EXPECT_EQ(adapter->GetRotateInput(), Engine::Vector2(0, 0));
    EXPECT_EQ(adapter->GetMovementInput(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::None);
    GameCore::UI::UIManager::OpenScreen(GameCore::UI::ScreenStateEnum::InGame);
    // Locked again because the earlier reads released it; in normal play the same read must leave
    // it locked.
    Engine::Cursor::set_lockState(Engine::CursorLockMode::Locked);
    adapter->GetRotateInput();
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::Locked);
}

}  // namespace
}  // namespace ItemsTests
