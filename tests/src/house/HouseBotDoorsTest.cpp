// The bot and the house's doors: every door it may open is registered with an approach point,
// the path test finds only proper crossings on the same floor, and a closed door on its way is
// opened.
#include <algorithm>
#include <memory>
#include <vector>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/DoorHelper/BotDoorHelper.h"
#include "GameCore/Bot/DoorHelper/DoorBotCollector.h"
#include "GameCore/Bot/DoorHelper/DoorContoller.h"
#include "GameCore/Bot/FSM/CheckAttention.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"
#include "HouseFixture.h"

namespace HouseTest {
namespace {

using GameCore::DoorBotCollector;
using GameCore::InteractiveObject::Door::InteractiveBaseDoor;

// Walks every door in the house and checks three things on those the bot may open: a controller in
// the collector's list, at least one approach point, and two controller points that lie apart.
TEST_F(HouseFixture, EveryDoorTheBotMayOpenIsRegisteredWithAnApproachPoint) {
    h->Step(2);
    int doors = 0;
    for (auto* door : Engine::FindObjectsOfType<InteractiveBaseDoor>()) {
        if (!door->CanBotOpenDoor()) continue;
        ++doors;
        auto* controller = door->GetComponent<GameCore::DoorContoller>();
        ASSERT_NE(controller, nullptr) << door->name();
        bool registered = false;
        // Compares addresses, so it must be this door's own controller that is in the list.
        for (auto& d : DoorBotCollector::DoorContollers()) registered |= d.get() == controller;
        EXPECT_TRUE(registered) << door->name();
        int points = 0;
        // The list may hold empty entries; only those that are set count as points.
        for (auto& p : door->AnimStngs().EnterPointList) points += p ? 1 : 0;
        EXPECT_GE(points, 1) << door->name();
        EXPECT_GT(Vector3::Distance(controller->Point_1(), controller->Point_2()), 0.5f) << door->name();
    }
    // Without a minimum the test would also pass in a house where no door qualified and the loop
    // checked nothing.
    EXPECT_GE(doors, 5);
    EXPECT_NE(GameCore::BotStatus::Bot()->DoorHelper(), nullptr);
}

struct Crossing {
    const char* name;
    Vector3 a, b;
    bool crosses;
};

class Crossings : public ::testing::TestWithParam<Crossing> {};

// Intersection2D works on x and z alone. A segment counts only if it passes from one side of the
// span to the other, strictly between its ends.
TEST_P(Crossings, OnlyProperCrossingsCount) {
    const Vector3 p3(0, 0, -1), p4(0, 0, 1);  // a span along z at x = 0
    EXPECT_EQ(DoorBotCollector::Intersection2D(GetParam().a, GetParam().b, p3, p4), GetParam().crosses);
}

// HeightIgnored drops from y 5 to -3 and still crosses, so telling floors apart is not this
// function's work. The second and third segments marked false meet the line x = 0 but do not cut
// through it: one stops on the span and one runs along it, while TouchingTheSpanEnd passes exactly
// through the end at z = 1.
INSTANTIATE_TEST_SUITE_P(Segments, Crossings,
                         ::testing::Values(Crossing{"Across", {-1, 0, 0}, {1, 0, 0}, true},
                                           Crossing{"HeightIgnored", {-1, 5, 0.5f}, {1, -3, 0.5f}, true},
                                           Crossing{"TouchingTheSpanEnd", {-1, 0, 1}, {1, 0, 1}, false},
                                           Crossing{"EndingOnTheSpan", {-1, 0, 0}, {0, 0, 0}, false},
                                           Crossing{"Collinear", {0, 0, -2}, {0, 0, 2}, false},
                                           Crossing{"Beside", {-1, 0, 2}, {1, 0, 2}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts from a settled house and records each state the bot enters, so that a test can look for a
// state that was entered and left again between two checks.
class HouseBotDoors : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        h->Step(10);
        bot = GameCore::BotStatus::Bot();
        ASSERT_NE(bot, nullptr);
        // The handler is kept in a member because the same one has to be passed to UnSubscribe
        // later.
        onState = Character::Bot::BotHandler([this](FMS::IState*, FMS::IState* s) { entered.push_back(s->State()); });
        Character::Bot::OnState.Subscribe(onState);
    }
    void TearDown() override {
        // OnState is static and outlives the fixture, while the handler holds a pointer to the
        // fixture. Left subscribed, it would be called in a later test with this object gone.
        Character::Bot::OnState.UnSubscribe(onState);
        HouseFixture::TearDown();
    }
    Character::Bot* bot = nullptr;
    Character::Bot::BotHandler onState;
    std::vector<FMS::StateEnum> entered;
};

TEST_F(HouseBotDoors, TheBotOpensAClosedDoorOnItsWayAndGoesOnThrough) {
    auto* door = DoorNamed("KitchenDoor");
    ASSERT_NE(door, nullptr);
    // The door must start closed, or the test would prove nothing about opening it.
    ASSERT_FALSE(door->DoorIsOpen()->Cell.value());
    player->TeleportTo({3.2f, 0.05f, 3.0f}, true);  // in the lobby, behind its closed door
    bot->gameObject()->SetActive(true);
    bot->Teleport({6.0f, 0, 5.5f});  // in the corridor, away from every door
    // Sends the bot to check a spot at x 2.5. It starts at x 6, so it has to move toward smaller x
    // and pass the kitchen door on the way.
    bot->ChangeState(std::make_shared<FMS::CheckAttention>(GameCore::Attention(Vector3(2.5f, 0, 8.0f)), true), false);
    float reached = bot->Position().x;
    for (int i = 0; i < 100; ++i) {
        h->StepSeconds(0.1f);
        // Keeps the smallest x seen over the ten seconds, so the test still passes if the bot has
        // been in the kitchen and turned back by the end.
        reached = std::min(reached, bot->Position().x);
    }
    // Looks in the record of entered states, because the bot has normally left the door state by
    // the time the loop ends.
    EXPECT_NE(std::find(entered.begin(), entered.end(), FMS::StateEnum::InteractionDoors), entered.end());
    EXPECT_TRUE(door->DoorIsOpen()->Cell.value());
    EXPECT_LT(reached, 3.0f) << "went on into the kitchen";
}

}  // namespace
}  // namespace HouseTest
