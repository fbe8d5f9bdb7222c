// What the bot does beside its states: off-mesh links handed to the link state of their area,
// the catch trigger, and the objects shown only while it hunts on movements the difficulty allows.
#include <memory>
#include <string>
#include <typeinfo>

#include "BotSceneFixture.h"
#include "GameCore/Bot/CatchPlayer.h"
#include "GameCore/Bot/DifficultyMoveBot.h"
#include "GameCore/Bot/FSM/Jump.h"
#include "GameCore/Bot/FSM/JumpPickUp.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CharacterController.h"

namespace BotTest {
namespace {

using FMS::StateEnum;

// Puts the bot into a small loaded scene and checks how it reacts to a link's area, a trigger
// entry and a difficulty setting. The link cases come from the table of values further down: the
// area number is written into the scene's JSON, and the other two fields say which state must
// result. Each test appends its own objects to the fixture's scene through Load, then drives the
// bot by stepping, by a direct callback or by a forced state change.
struct LinkCase {
    int area;
    StateEnum state;
    const char* typeName;  // the link state's class, or none for the agent's own crossing
};

class LinkAreas : public BotScene, public ::testing::WithParamInterface<LinkCase> {};

// Two slabs with a gap between z = 4 and z = 6, joined by a link of the given area.
TEST_P(LinkAreas, TheLinkUnderTheAgentSelectsItsState) {
    const LinkCase& c = GetParam();
    // The slab is 6 deep around z = 9, so it spans z = 6 to 12. The link's ends lie at z = 5 - 1.5
    // = 3.5 and 5 + 1.5 = 6.5, half a unit inside each slab.
    std::string link = R"(, { "id": "north", "name": "North", "static": true, "position": [0, -0.1, 9], "scale": [6, 0.2, 6],
          "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }, { "type": "Engine.BoxCollider" }] },
        { "id": "link", "name": "Link", "position": [0, 0, 5], "components": [{ "type": "Engine.NavMeshLink",
          "startPoint": [0, 0, -1.5], "endPoint": [0, 0, 1.5], "width": 0, "area": )" +
                       std::to_string(c.area) + R"( }] })";
    Load(link, "", 30);
    // The room's big floor becomes the southern slab.
    GameObject::Find("Floor")->transform()->set_localScale({6, 0.2f, 8});
    // A depth of 8 around z = 0 ends the slab at z = 4. Its top is at -0.1 + 0.1 = 0, level with
    // the northern one.
    GameObject::Find("Floor")->transform()->set_position({0, -0.1f, 0});
    // The floor changed after the load, so the mesh has to be built again before the bot is placed
    // and given a target.
    ASSERT_TRUE(NavigationWorld::Current()->Build());
    bot->Teleport({0, 0, 2});
    bot->SetNewTarget({0, 0, 9});
    bool onLink = false;
    // Stops at the first state other than patrol. In the case without a link state the bot stays
    // on patrol, so all 300 steps run and the crossing has time to finish.
    for (int i = 0; i < 300 && bot->CurrentState()->State() == StateEnum::Patrol; ++i) {
        h->Step();
        // Remembered across steps, because the agent may have left the link again by the end of
        // the loop.
        onLink = onLink || bot->Agent()->isOnOffMeshLink();
    }
    ASSERT_TRUE(onLink) << "the agent reached the link";
    if (!c.typeName) {
        EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol);
        EXPECT_FALSE(bot->isNavMeshLink);
        return;
    }
    EXPECT_EQ(bot->CurrentState()->State(), c.state);
    // Dereferencing gives the name of the object's real class, which separates two states that
    // report the same enum value.
    EXPECT_NE(std::string(typeid(*bot->CurrentState()).name()).find(c.typeName), std::string::npos);
    EXPECT_TRUE(bot->isNavMeshLink);
    // One entry means the link state took the patrol's place instead of being stacked on it. The
    // patrol lives on in brokenState.
    ASSERT_EQ(bot->StatesStack.size(), 1u) << "the interrupted patrol was left";
    auto* linkState = static_cast<FMS::LinkState*>(bot->CurrentState());
    ASSERT_NE(linkState->brokenState, nullptr);
    EXPECT_EQ(linkState->brokenState->State(), StateEnum::Patrol);
}

// Areas 7 and 8 share one enum value, so the class name decides. Where type names carry a length
// prefix, "4Jump" matches Jump but not JumpPickUp, which is written with 10. The area also forms
// the test's name, so it must differ in each case.
INSTANTIATE_TEST_SUITE_P(Bot, LinkAreas,
                         ::testing::Values(LinkCase{5, StateEnum::InteractionLadders, "InteractionLadders"},
                                           LinkCase{6, StateEnum::InteractionVentilation, "InteractionVentilation"},
                                           LinkCase{7, StateEnum::InteractionJump, "4Jump"},
                                           LinkCase{8, StateEnum::InteractionJump, "JumpPickUp"},
                                           LinkCase{2, StateEnum::Patrol, nullptr}),
                         [](const ::testing::TestParamInfo<LinkCase>& i) { return "Area" + std::to_string(i.param.area); });

TEST_F(BotScene, APlayerWalkingIntoTheCatchTriggerIsCaughtFromBehind) {
    Load(R"(, { "id": "catch", "name": "Catch", "parent": "bot", "layer": "BotCollider", "components": [
            { "type": "Engine.CapsuleCollider", "isTrigger": true, "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8 },
            { "type": "Character.CatchPlayer" }] })",
         R"(, "detectRadius": 1.5)", 19);
    bot->OnFreeze(true);
    // Taken before the catch, as the expected place is measured from where the player stood at
    // that moment.
    Vector3 at = player->transform()->position();
    // The callback is called directly with the player's controller, so the result can be read
    // without a physics step.
    GameObject::Find("Catch")->GetComponent<Character::CatchPlayer>()->OnTriggerEnter(
        player->GetComponent<CharacterController>());
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Killing);
    EXPECT_TRUE(bot->enabled()) << "unfrozen";
    // The factor equals the detectRadius given in the scene. A player at the origin facing +z
    // would have the bot at z = -1.5.
    Vector3 behind = at - player->transform()->forward() * 1.5f;
    // Heights are set to zero so that only the distance on the ground counts.
    EXPECT_LT(Vector3::Distance({bot->Position().x, 0, bot->Position().z}, {behind.x, 0, behind.z}), 0.1f);
}

TEST_F(BotScene, AMovementObjectIsShownOnlyWhileTheBotHuntsAndOnlyWhenAllowed) {
    auto config = std::make_shared<GameCore::DifficultyConfig>();
    if (auto* row = config->GetDataById(GameCore::DifficultyType::Easy)) {
        // One movement is allowed and one forbidden, so the test can tell hunting from permission.
        row->difficulty.botConfig.CanMoveOnLadder = true;
        row->difficulty.botConfig.CanMoveVentilation = false;
    }
    auto* go = GameObject::Create("Difficulty");
    // Kept inactive until the configuration and type are set, so the controller becomes active
    // with both in place.
    go->SetActive(false);
    auto* c = go->AddComponent<GameCore::DifficultyController>();
    c->config = config;
    c->currentType = GameCore::DifficultyType::Easy;
    go->SetActive(true);
    // The scene is loaded after this, and the controller must survive that. For the same reason
    // the test destroys it by hand at the end.
    Object::DontDestroyOnLoad(go);
    Load(R"(, { "id": "ways", "name": "Ways" },
            { "id": "ladder", "name": "LadderWay", "parent": "ways", "components": [{ "type": "GameCore.DifficultyMoveBot", "MoveOnLadder": true }] },
            { "id": "duct", "name": "DuctWay", "parent": "ways", "components": [{ "type": "GameCore.DifficultyMoveBot", "MoveOnVentilation": true }] })",
         "", 19);
    // The two objects are already hidden here, so they are reached through their parent, which
    // stays active.
    Transform* ways = GameObject::Find("Ways")->transform();
    GameObject* ladder = ways->Find("LadderWay")->gameObject();
    GameObject* duct = ways->Find("DuctWay")->gameObject();
    EXPECT_FALSE(ladder->activeSelf()) << "hidden from the start";
    bot->ChangeState(std::make_shared<FMS::Pursuit>(), false);
    EXPECT_TRUE(ladder->activeSelf()) << "danger above 5";
    EXPECT_FALSE(duct->activeSelf()) << "ducts are not allowed on this difficulty";
    bot->ChangeState(std::make_shared<FMS::Patrol>(), false);
    EXPECT_FALSE(ladder->activeSelf());
    Object::Destroy(go);
}

}  // namespace
}  // namespace BotTest
