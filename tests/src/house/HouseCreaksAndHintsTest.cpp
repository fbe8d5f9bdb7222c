// The house's creak controller on its creaking floors and doors, and the hint path from the
// player to an item.
#include "GameCore/Buffs/BuffsGameController.h"
#include "GameCore/Crunch/CrunchController.h"
#include "GameCore/Crunch/CrunchTriggerArea.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Hint/HintPath.h"
#include "GameCore/Hint/HintPathItemController.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "HouseFixture.h"
#include "engine/physics/Rigidbody.h"

namespace HouseTest {
namespace {

using GameCore::CrunchController;
using GameCore::CrunchTriggerArea;

// Works on one controller and one floor area found in the loaded scene. Tests raise the creak
// chances, drive the controller or a door directly and then read lures, which gathers the target
// of each attention event, so its size is the number of creaks heard.
class HouseCreaks : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        h->Step(3);
        crunch = GameObject::Find("CrunchController")->GetComponent<CrunchController>();
        ASSERT_NE(crunch, nullptr);
        area = GameObject::Find("CreakingFloor")->GetComponent<CrunchTriggerArea>();
        ASSERT_NE(area, nullptr);
        // The handler captures this while the event belongs to no fixture, so TearDown has to
        // remove it before the fixture goes.
        GameCore::GameEventManager::OnAttention.Subscribe(GameCore::Action<GameCore::Attention>(
            [this](GameCore::Attention a) { lures.push_back(a.targetPosition); }));
    }
    void TearDown() override {
        for (auto& cb : GameCore::GameEventManager::OnAttention.GetInvocationList())
            GameCore::GameEventManager::OnAttention.UnSubscribe(cb);
        // The buff collection is shared between tests too; sneakers left in it would silence the
        // creaks of a later one.
        GameCore::BuffsGameController::InGameBuffCollection.clear();
        HouseFixture::TearDown();
    }
    // Physics steps of a player standing in the area with that movement input.
    void StepsInArea(int steps, const Vector3& input) {
        // No frame is run here: the controller is called by hand, once per step, with the input
        // set before each call.
        for (int i = 0; i < steps; ++i) {
            InputManager::SetMovementInput(input);
            crunch->SomeoneInCrunchArea(player, area);
        }
    }

    CrunchController* crunch = nullptr;
    CrunchTriggerArea* area = nullptr;
    // Target positions in the order the events came.
    std::vector<Vector3> lures;
};

TEST_F(HouseCreaks, TheControllerIsTheMatchsAndAWalkingPlayerIsCheckedTenTimesASecond) {
    EXPECT_EQ(GameCore::GameManager::Instance()->crunchController.get(), crunch);
    // With both chances at 100 each check gives a lure, so counting lures counts checks.
    crunch->_chanceStand = 100;
    crunch->_chanceAttention = 100;
    StepsInArea(50, {0, 0, 1});  // one second of 0.02 s steps
    // 50 steps of 0.02 s make 1 s, and 10 lures in it mean one check per 0.1 s, or every fifth
    // step.
    EXPECT_EQ(lures.size(), 10u);
}

TEST_F(HouseCreaks, AStillPlayerOrOneInSneakersNeverCreaks) {
    // Certain chances again, so that an empty list cannot be put down to luck.
    crunch->_chanceStand = 100;
    crunch->_chanceAttention = 100;
    StepsInArea(50, {0, 0, 0});
    EXPECT_TRUE(lures.empty());
    GameCore::BuffData sneakers;
    sneakers.id = GameCore::BuffId::Sneakers;
    GameCore::BuffsGameController::InGameBuffCollection.push_back(sneakers);
    // The same walk that gives ten lures in the test above; the buff is the difference.
    StepsInArea(50, {0, 0, 1});
    EXPECT_TRUE(lures.empty());
}

TEST_F(HouseCreaks, APlayersDoorCreaksAtTheDoorsEntryPoint) {
    crunch->_chanceDoor = 100;
    auto* door = DoorNamed("KitchenDoor");
    ASSERT_NE(door, nullptr);
    door->DevSettings().CanClickOnDoor->SetValue(true);  // as the selection does while it targets the door
    door->Action(nullptr);
    // Has to stop the test on failure, since lures[0] is read below.
    ASSERT_EQ(lures.size(), 1u);
    Vector3 front = door->AnimStngs().EnterPointList[0]->position();
    EXPECT_LT(Vector3::Distance(lures[0], front), 1e-4f);
}

class HouseHints : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        h->Step(3);
        // A key lying in the kitchen, the player in the lobby.
        item = GameCore::Item::StartUp::Instance()->ItemGenerator()->GenerateItem(GameCore::Item::ItemType::Key_Hall,
                                                                                  nullptr);
        ASSERT_NE(item, nullptr);
        item->transform()->set_position({3.8f, 0.05f, 8.0f});
        // Kinematic, so that gravity and contacts do not move the key from the spot the path is
        // measured to.
        if (item->Rigidbody) item->Rigidbody->set_isKinematic(true);
        player->TeleportTo({3.2f, 0.05f, 2.0f}, true);
        h->Step(3);
    }
    GameCore::Item::ItemTag* item = nullptr;
};

TEST_F(HouseHints, TheHintPathLeadsFromThePlayerToTheItemAndCallsBackAfterThirtySeconds) {
    GameCore::Item::ItemTag* target = item;
    GameCore::Item::ItemType kind = GameCore::Item::ItemType::Key_Hall;
    int called = 0;
    GameCore::HintPathItemController::ShowPath(kind, GameCore::Action<>([&called] { ++called; }));
    auto* path = GameObject::Find("HintPath")->GetComponent<GameCore::HintPath>();
    ASSERT_NE(path, nullptr);
    // Player and key are about 6 m apart in a straight line, some 12 gaps of half a metre. At one
    // effect a frame, 30 frames leave room for a longer way round.
    h->Step(30);
    const auto& points = path->SplitedPath();
    ASSERT_GE(points.size(), 2u);
    EXPECT_LT(Vector3::Distance(points.front(), player->transform()->position()), 2.1f);
    // The steps lie half a metre apart along the path up to the item.
    EXPECT_NEAR(Vector3::Distance(points[0], points[1]), 0.5f, 1e-3f);
    Vector3 end = target->transform()->position();
    // The path may stop short of the key, as it may begin a little away from the player.
    EXPECT_LT(Vector3::Distance(points.back(), end), 2.6f);
    EXPECT_EQ(path->Steps().size(), points.size()) << "one effect a frame until every point has one";
    EXPECT_EQ(called, 0);
    // Comes on top of the 30 frames already run, so the thirty seconds are surely over.
    h->StepSeconds(30.5f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(path->enabled());
}

TEST_F(HouseHints, ARequestWithoutATargetCallsBackAtOnceAndAReplacedOneWhenReplaced) {
    int none = 0;
    // The tutorial key is never placed in a match, and no holder stands for it.
    GameCore::HintPathItemController::ShowPath(GameCore::Item::ItemType::KeyTutorial,
                                               GameCore::Action<>([&none] { ++none; }));
    // No frame has run since the request, so the callback came from within ShowPath.
    EXPECT_EQ(none, 1);
    GameCore::Item::ItemType kind = GameCore::Item::ItemType::Key_Hall;
    int first = 0, second = 0;
    GameCore::HintPathItemController::ShowPath(kind, GameCore::Action<>([&first] { ++first; }));
    h->Step(2);
    GameCore::HintPathItemController::ShowPath(kind, GameCore::Action<>([&second] { ++second; }));
    // Replacing a request ends it: its callback runs inside the second ShowPath, while the new one
    // still waits for its own end.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace HouseTest
