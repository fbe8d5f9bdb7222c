// The match scene's bot in the house: its body, eyes and patrol areas, its sight through a
// doorway, its patrol over both floors and a lure it hears and follows.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../house/HouseFixture.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/DoorHelper/BotDoorHelper.h"
#include "GameCore/Bot/BotEyes.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/FSM/CheckAttention.h"
#include "GameCore/Bot/PatrulePoints/PatrulePoint.h"
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/InteractiveObject/Events/ActivateOnEvent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"

namespace HouseTest {
namespace {

using FMS::StateEnum;

class BotInHouse : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        ASSERT_TRUE(NavigationWorld::Current()->HasMesh()) << NavigationWorld::Current()->LastBuildError();
        h->Step(10);  // the match spawned the player in the lobby and hid the bot
        bot = GameCore::BotStatus::Bot();
        ASSERT_NE(bot, nullptr);
    }
    // The player upstairs in the cabinet, out of the bot's sight; the bot shown, on patrol.
    void PlayerUpstairsBotAt(const Vector3& at) {
        player->TeleportTo({9.5f, 3, 1.2f}, true);
        h->Step(5);
        GameCore::BotStatus::SetActiveBot(true);
        bot->Teleport(at);
        h->Step(2);
        ASSERT_TRUE(bot->gameObject()->activeInHierarchy());
    }
    void TearDown() override {
        GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Normal);
        HouseFixture::TearDown();
    }
    StateEnum Top() const { return bot->CurrentState()->State(); }

    Character::Bot* bot = nullptr;
};

TEST_F(BotInHouse, TheBotHasABodyEyesAtHeadHeightAndAnAreaInEveryRoom) {
    GameObject* go = bot->gameObject();
    EXPECT_EQ(go->tag(), "Bot");
    EXPECT_EQ(go->layer(), LayerMask::NameToLayer("Bot"));
    EXPECT_NE(go->GetComponentInChildren<MeshRenderer>(true), nullptr) << "a visible body";
    GameCore::BotEyes* eyes = bot->eyes();
    ASSERT_NE(eyes, nullptr);
    ASSERT_TRUE(eyes->viewPoint);
    float eyeHeight = eyes->viewPoint->position().y - bot->Position().y;
    EXPECT_GT(eyeHeight, 1.4f);
    EXPECT_LT(eyeHeight, bot->Height());
    EXPECT_LT(bot->Agent()->stoppingDistance(), FMS::CheckAttention::kInteractiveArrival);

    auto* points = Character::PointsContainer::Inst();
    ASSERT_NE(points, nullptr);
    // An area waiting for its event (a room behind a puzzle) joins the rounds only then.
    std::set<const Character::PatrulePoint*> waiting;
    for (auto* on : Engine::FindObjectsOfType<GameCore::InteractiveObject::ActivateOnEvent>())
        if (on->patrulePoint) waiting.insert(on->patrulePoint.get());
    ASSERT_EQ(points->PatrulePoints().size() + waiting.size(), Rooms().size());
    for (const auto& area : points->PatrulePoints()) EXPECT_EQ(waiting.count(area.get()), 0u) << area->gameObject()->name();
    std::set<std::string> rooms;
    for (auto* area : Engine::FindObjectsOfType<Character::PatrulePoint>()) {
        Vector3 at = area->transform()->position();
        rooms.insert(area->gameObject()->name());
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition(at, hit, 0.5f, NavMesh::AllAreas)) << area->gameObject()->name();
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(bot->Position(), hit.position, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete) << "reached from the bot's spawn: " << area->gameObject()->name();
    }
    for (const Room& room : Rooms()) EXPECT_EQ(rooms.count(room.name), 1u) << room.name;
}

TEST_F(BotInHouse, TheBotSeesThroughTheLivingRoomDoorwayButNotThroughItsWall) {
    PlayerUpstairsBotAt({6.0f, 0, 7.0f});
    bot->set_enabled(false);  // only the eyes
    bot->Agent()->set_enabled(false);
    bot->DoorHelper()->set_enabled(false);
    bot->StopAllRoutines();  // a door opening begun on the way would turn the bot
    bot->transform()->set_eulerAngles({0, 90, 0});  // facing the doorway, east
    GameCore::BotEyes* eyes = bot->eyes();
    player->TeleportTo({9.0f, 0, 7.0f}, true);
    h->StepSeconds(0.6f);
    EXPECT_TRUE(eyes->PlayerBaseVisibility()) << "through the doorway";
    player->TeleportTo({9.0f, 0, 4.6f}, true);
    h->StepSeconds(0.6f);
    EXPECT_FALSE(eyes->PlayerBaseVisibility()) << "behind the wall";
}

TEST_F(BotInHouse, TheBotHearsADoorCreakAndComesToIt) {
    PlayerUpstairsBotAt({3.8f, 0, 7.0f});  // in the kitchen
    ASSERT_EQ(Top(), StateEnum::Patrol);
    const Vector3 creak(7.6f, 0, 7.0f);  // the living room's doorway, from the corridor
    std::vector<StateEnum> entered;
    auto listen = Character::Bot::BotHandler([&](FMS::IState*, FMS::IState* n) { entered.push_back(n->State()); });
    Character::Bot::OnState.Subscribe(listen);
    GameCore::GameEventManager::OnAttention.Invoke(GameCore::Attention(creak));
    ASSERT_EQ(Top(), StateEnum::CheckAttention);
    float closest = 100;
    // Doors on the way are opened under the lure.
    for (int i = 0; i < 200 && (Top() == StateEnum::CheckAttention || Top() == StateEnum::InteractionDoors); ++i) {
        h->StepSeconds(0.1f);
        closest = std::min(closest, Vector3::Distance(bot->Position(), creak));
    }
    Character::Bot::OnState.UnSubscribe(listen);
    std::erase(entered, StateEnum::InteractionDoors);
    EXPECT_LT(closest, bot->DistanceToChangeTarget + 0.2f) << "came to the door";
    ASSERT_GE(entered.size(), 2u);
    EXPECT_EQ(entered[0], StateEnum::CheckAttention);
    EXPECT_EQ(entered[1], StateEnum::Patrol) << "then patrols on";
}

TEST_F(BotInHouse, ThePatrolGoesFromRoomToRoom) {
    PlayerUpstairsBotAt({6.0f, 0, 5.0f});
    GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Ghost);  // it never sees him
    auto* points = Character::PointsContainer::Inst();
    std::set<std::string> distinct;
    // The ladder, the duct and the jumps are crossed on the way.
    auto patrolling = [&] {
        switch (Top()) {
            case StateEnum::Patrol:
            case StateEnum::InteractionDoors:
            case StateEnum::InteractionLadders:
            case StateEnum::InteractionVentilation:
            case StateEnum::InteractionJump: return true;
            default: return false;
        }
    };
    for (int i = 0; i < 600 && patrolling() && distinct.size() < 3; ++i) {  // 60 s at most
        h->StepSeconds(0.1f);
        for (const auto& area : points->PatrulePoints()) {
            if (Vector3::Distance(bot->Position(), area->transform()->position()) > area->Radius() + 0.3f) continue;
            const std::string& name = area->gameObject()->name();
            distinct.insert(name);
        }
    }
    EXPECT_TRUE(patrolling()) << "nothing but patrol, its doors and its links";
    EXPECT_GE(distinct.size(), 3u);
}

}  // namespace
}  // namespace HouseTest
