// The house's links crossed by the match scene's bot: the ladder between the living room and the
// bedroom both ways, the bathroom's duct into the living room and back, the jump from the porch
// into the garden and back up, a catch on the ladder and a reset in the middle of a climb.
#include <algorithm>
#include <string>
#include <vector>

#include "../house/HouseFixture.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/CatchPlayer.h"
#include "GameCore/Bot/DoorHelper/BotDoorHelper.h"
#include "GameCore/Bot/DoorHelper/DoorContoller.h"
#include "GameCore/Bot/FSM/LinkState.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/InVentilationMarker.h"
#include "GameCore/Bot/RigOffset.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshPath.h"

namespace HouseTest {
namespace {

using FMS::StateEnum;

struct Crossing {
    const char* name;
    const char* link;  // the link object crossed
    Vector3 from, to;  // the bot's place and its destination
    StateEnum state;
    bool upward;  // ends higher than it starts (by more than a step)
};

void PrintTo(const Crossing& c, std::ostream* os) { *os << c.name; }

class BotLinksInHouse : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        ASSERT_TRUE(NavigationWorld::Current()->HasMesh()) << NavigationWorld::Current()->LastBuildError();
        h->Step(10);  // the match spawned the player in the lobby and hid the bot
        bot = GameCore::BotStatus::Bot();
        ASSERT_NE(bot, nullptr);
        listen = Character::Bot::BotHandler([this](FMS::IState*, FMS::IState* n) { entered.push_back(n->State()); });
        Character::Bot::OnState.Subscribe(listen);
    }
    void TearDown() override {
        Character::Bot::OnState.UnSubscribe(listen);
        GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Normal);
        HouseFixture::TearDown();
    }
    // The player out of the way in the cabinet, the bot shown at `at`, blind to him, walking to `to`.
    void BotWalks(const Vector3& at, const Vector3& to) {
        player->TeleportTo({9.5f, 3, 1.2f}, true);
        h->Step(5);
        GameCore::BotStatus::SetActiveBot(true);
        GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Ghost);
        ASSERT_TRUE(bot->gameObject()->activeInHierarchy());
        bot->Teleport(at);
        entered.clear();
        bot->SetNewTarget(to);
        // A door remembered from the patrol before the teleport is none of this walk's business.
        bot->DoorHelper()->nextDoor.Reset();
    }
    StateEnum Top() const { return bot->CurrentState()->State(); }
    bool OnLink() const { return dynamic_cast<FMS::LinkState*>(bot->CurrentState()) != nullptr; }
    // Steps until a link state runs (doors on the way are opened); false after `seconds`.
    bool UntilOnLink(float seconds) {
        for (float t = 0; t < seconds && !OnLink(); t += 0.05f) h->StepSeconds(0.05f);
        return OnLink();
    }
    Vector3 LinkEnd(const std::string& name, bool start) {
        auto* link = GameObject::Find(name)->GetComponent<NavMeshLink>();
        return start ? link->worldStart() : link->worldEnd();
    }

    Character::Bot* bot = nullptr;
    std::vector<StateEnum> entered;
    Character::Bot::BotHandler listen;
};

TEST_F(BotLinksInHouse, EveryLinkEndLiesOnTheMeshOfItsArea) {
    struct End {
        const char* link;
        int area;
    };
    for (End e : {End{"LadderLink", 5}, End{"DuctLink", 6}, End{"JumpDownLink", 7}, End{"JumpUpLink", 8}}) {
        GameObject* go = GameObject::Find(e.link);
        ASSERT_NE(go, nullptr) << e.link;
        auto* link = go->GetComponent<NavMeshLink>();
        ASSERT_NE(link, nullptr) << e.link;
        EXPECT_EQ(link->area(), e.area) << e.link;
        for (const Vector3& p : {link->worldStart(), link->worldEnd()}) {
            NavMeshHit hit;
            ASSERT_TRUE(NavMesh::SamplePosition(p, hit, 0.3f, NavMesh::AllAreas)) << e.link;
            EXPECT_LT(std::abs(hit.position.y - p.y), 0.15f) << e.link;
        }
    }
    // The jumps go one way each, so each direction has its own kind of jump.
    EXPECT_FALSE(GameObject::Find("JumpDownLink")->GetComponent<NavMeshLink>()->bidirectional());
    EXPECT_FALSE(GameObject::Find("JumpUpLink")->GetComponent<NavMeshLink>()->bidirectional());
    EXPECT_LT(LinkEnd("LadderLink", false).y, LinkEnd("LadderLink", true).y) << "the ladder starts at its upper end";
}

TEST_F(BotLinksInHouse, TheOutOfHousePointIsReachedFromTheLobbyOverThePorchAndBack) {
    auto* out = GameObject::Find("pointOutFromHouse");
    ASSERT_NE(out, nullptr);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(out->transform()->position(), hit, 0.5f, NavMesh::AllAreas));
    NavMeshPath there, back;
    const Vector3 lobby(3.2f, 0, 3.0f);
    ASSERT_TRUE(NavMesh::CalculatePath(lobby, hit.position, NavMesh::AllAreas, there));
    EXPECT_EQ(there.status(), NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(NavMesh::CalculatePath(hit.position, lobby, NavMesh::AllAreas, back));
    EXPECT_EQ(back.status(), NavMeshPathStatus::PathComplete);
}

class HouseCrossings : public BotLinksInHouse, public ::testing::WithParamInterface<Crossing> {};

// The bot walks into the link, is carried over by its state with the agent off, and patrols on
// from the far end toward its old destination.
TEST_P(HouseCrossings, TheBotCrossesAndWalksOn) {
    const Crossing& c = GetParam();
    BotWalks(c.from, c.to);
    ASSERT_TRUE(UntilOnLink(30)) << "reached the link";

    EXPECT_EQ(Top(), c.state);
    auto* state = static_cast<FMS::LinkState*>(bot->CurrentState());
    EXPECT_EQ(state->linkData, GameObject::Find(c.link)->GetComponent<NavMeshLink>());
    EXPECT_FALSE(bot->enabled());
    EXPECT_FALSE(bot->Agent()->enabled());
    ASSERT_NE(state->brokenState, nullptr);
    EXPECT_EQ(state->brokenState->State(), StateEnum::Patrol);
    const float startY = bot->Position().y;
    for (int i = 0; i < 400 && OnLink(); ++i) h->StepSeconds(0.05f);
    ASSERT_FALSE(OnLink()) << "the crossing ended";
    EXPECT_EQ(Top(), StateEnum::Patrol);
    EXPECT_TRUE(bot->enabled());
    EXPECT_TRUE(bot->Agent()->enabled());
    EXPECT_TRUE(bot->Agent()->isOnNavMesh());
    EXPECT_FALSE(bot->isNavMeshLink);
    EXPECT_FALSE(bot->InVentilation());
    if (c.upward) {
        EXPECT_GT(bot->Position().y, startY + 1.0f);
    }
    // Patrol entered again after the crossing, then on to the old destination.
    auto afterLink = std::find(entered.begin(), entered.end(), c.state);
    ASSERT_NE(afterLink, entered.end());
    ASSERT_NE(afterLink + 1, entered.end());
    EXPECT_EQ(*(afterLink + 1), StateEnum::Patrol);
    float closest = 100;
    for (int i = 0; i < 300 && closest > 0.6f; ++i) {
        h->StepSeconds(0.05f);
        closest = std::min(closest, Vector3::Distance(bot->Position(), c.to));
    }
    EXPECT_LT(closest, 0.6f) << "walked on to where it was going";
}

INSTANTIATE_TEST_SUITE_P(
    House, HouseCrossings,
    ::testing::Values(Crossing{"LadderUp", "LadderLink", {8.5f, 0, 6.5f}, {9.0f, 3, 7.0f}, StateEnum::InteractionLadders, true},
                      Crossing{"LadderDown", "LadderLink", {8.5f, 3, 6.5f}, {9.0f, 0, 6.5f}, StateEnum::InteractionLadders, false},
                      Crossing{"DuctIntoTheLivingRoom", "DuctLink", {9.5f, 0, 2.6f}, {10.6f, 0, 6.5f}, StateEnum::InteractionVentilation, false},
                      Crossing{"DuctIntoTheBathroom", "DuctLink", {10.6f, 0, 6.5f}, {9.5f, 0, 2.6f}, StateEnum::InteractionVentilation, false},
                      Crossing{"JumpDownIntoTheGarden", "JumpDownLink", {3.0f, 0, -1.2f}, {7.0f, 0, -5.0f}, StateEnum::InteractionJump, false},
                      Crossing{"JumpUpOntoThePorch", "JumpUpLink", {7.0f, 0, -5.0f}, {3.0f, 0, -1.2f}, StateEnum::InteractionJump, false}),
    [](const ::testing::TestParamInfo<Crossing>& i) { return std::string(i.param.name); });

TEST_F(BotLinksInHouse, CrawlingThroughTheDuctShrinksAndLowersTheRigThenRestoresIt) {
    Transform* rig = bot->transform()->Find("Rig");
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->GetComponent<Character::RigOffset>(), nullptr);
    const Vector3 startPos = rig->localPosition();
    BotWalks({9.5f, 0, 2.6f}, {10.6f, 0, 6.5f});
    ASSERT_TRUE(UntilOnLink(30));
    ASSERT_EQ(Top(), StateEnum::InteractionVentilation);
    float smallest = 1;
    float lowest = 1;
    bool marked = false;
    for (int i = 0; i < 400 && OnLink(); ++i) {
        h->StepSeconds(0.05f);
        smallest = std::min(smallest, rig->localScale().x);
        lowest = std::min(lowest, rig->localPosition().z);
        marked = marked || bot->GetComponent<Character::InVentilationMarker>() != nullptr;
    }
    EXPECT_TRUE(marked) << "in the duct for a while";
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    EXPECT_NEAR(lowest, -0.4f, 0.01f);
    h->StepSeconds(0.5f);  // the tweens settle
    EXPECT_NEAR(rig->localScale().x, 1.0f, 1e-3f);
    EXPECT_LT(Vector3::Distance(rig->localPosition(), startPos), 1e-3f);
    EXPECT_EQ(bot->GetComponent<Character::InVentilationMarker>(), nullptr);
}

// Caught on the rungs: the catch takes over at once, the climb stops, the bot stands on the mesh
// behind the player with agent and per-frame work back, and the climb does not return to patrol.
TEST_F(BotLinksInHouse, APlayerCaughtWhileTheBotClimbsEndsTheClimb) {
    int finished = 0;
    GameCore::Action<bool> onFinish([&](bool won) { finished += won ? 1 : 100; });
    GameCore::GameEventManager::onFinishGame.Subscribe(onFinish);
    BotWalks({8.5f, 0, 6.5f}, {9.0f, 3, 7.0f});
    GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Normal);
    ASSERT_TRUE(UntilOnLink(30));
    ASSERT_EQ(Top(), StateEnum::InteractionLadders);
    for (int i = 0; i < 200 && bot->Position().y < 0.8f; ++i) h->StepSeconds(0.05f);
    ASSERT_GE(bot->Position().y, 0.8f) << "on the rungs";
    auto* climb = static_cast<FMS::LinkState*>(bot->CurrentState());
    auto keep = bot->StatesStack.back();
    entered.clear();
    // The player at the ladder's foot walks into the catch trigger.
    player->TeleportTo({7.9f, 0, 5.6f}, true);
    h->Step();
    auto* catcher = bot->GetComponentInChildren<Character::CatchPlayer>();
    ASSERT_NE(catcher, nullptr);
    catcher->OnTriggerEnter(player->GetComponent<CharacterController>());
    ASSERT_EQ(Top(), StateEnum::Killing);
    EXPECT_FALSE(climb->Crossing());
    EXPECT_FALSE(bot->isNavMeshLink);
    EXPECT_TRUE(bot->enabled());
    EXPECT_TRUE(bot->Agent()->enabled());
    EXPECT_TRUE(bot->Agent()->isOnNavMesh());
    EXPECT_LT(bot->Position().y, 0.2f) << "on the living room's floor";
    // Until the catch ends the match (its attack runs longer than the rest of the climb would),
    // the interrupted climb never hands back to its patrol.
    // The match's own respawn after the end enters a patrol in the last frame.
    long patrolsBeforeTheEnd = 0;
    for (int i = 0; i < 7 * 60 && finished == 0; ++i) {
        patrolsBeforeTheEnd = std::count(entered.begin(), entered.end(), StateEnum::Patrol);
        h->Step();
        if (finished == 0) {
            ASSERT_EQ(Top(), StateEnum::Killing) << "frame " << i;
        }
    }
    EXPECT_EQ(finished, 100) << "caught";
    EXPECT_EQ(patrolsBeforeTheEnd, 0) << "the interrupted patrol is not entered";
    GameCore::GameEventManager::onFinishGame.UnSubscribe(onFinish);
}

// The match's reset in the middle of a climb: the agent and the bot are back, and the bot is
// really put on its spawn point.
TEST_F(BotLinksInHouse, AResetMidClimbPutsTheBotOnItsSpawnPoint) {
    BotWalks({8.5f, 0, 6.5f}, {9.0f, 3, 7.0f});
    ASSERT_TRUE(UntilOnLink(30));
    for (int i = 0; i < 200 && bot->Position().y < 1.0f; ++i) h->StepSeconds(0.05f);
    bot->ResetBot();
    EXPECT_TRUE(bot->enabled());
    EXPECT_TRUE(bot->Agent()->enabled());
    EXPECT_FALSE(bot->isNavMeshLink);
    const Vector3 spawn(6.0f, 0, 6.0f);
    bot->Teleport(spawn);
    bot->ChangeState(std::make_shared<FMS::Patrol>(), false);
    EXPECT_LT(Vector3::Distance(bot->Position(), spawn), 0.2f);
    h->StepSeconds(2.0f);
    EXPECT_FALSE(OnLink());
    EXPECT_EQ(std::count(entered.begin(), entered.end(), StateEnum::InteractionLadders), 1) << "no climb carried on";
    EXPECT_LT(bot->Position().y, 0.2f);
}

}  // namespace
}  // namespace HouseTest
