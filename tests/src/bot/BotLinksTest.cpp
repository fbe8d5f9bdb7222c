// The link states in small rooms: a ladder up to a loft taken from below and from above and held
// up by a player in the way, jumps from their start or from the nearer end, the interrupted
// state entered again toward the old destination, ducts crawled through in one link or two, and
// crossings cut short by a forced state, a deactivation and a reset.
#include <algorithm>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "BotSceneFixture.h"
#include "GameCore/Bot/FSM/InteractionLadders.h"
#include "GameCore/Bot/FSM/InteractionVentilation.h"
#include "GameCore/Bot/FSM/Jump.h"
#include "GameCore/Bot/FSM/JumpPickUp.h"
#include "GameCore/Bot/FSM/LinkState.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "GameCore/Bot/InVentilationMarker.h"
#include "GameCore/Bot/LadderLink.h"
#include "GameCore/Bot/RigOffset.h"
#include "engine/navigation/NavMeshLink.h"

namespace BotTest {
namespace {

using FMS::StateEnum;

// A state that counts its entries and otherwise lets the agent walk on.
class Walker : public FMS::IState {
public:
    // LinkState hands on the danger of the state it interrupted, so the crossing test expects this
    // same 3 from Link()->DangerIndex().
    uint8_t DangerIndex() const override { return 3; }
    StateEnum State() const override { return StateEnum::CheckAttention; }
    // One entry comes from the test's own ChangeState. A second can come only from a crossing
    // handing control back, so 1 means interrupted and 2 means resumed.
    void Enter(Character::Bot*) override { ++entries; }
    // Doing nothing here leaves the agent's destination as the test set it, so a destination found
    // after a crossing was put there by the link state and not by this one.
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
    int entries = 0;
};

// A rig under the bot, moved at once (no tweeners).
constexpr const char* kRig = R"(, { "id": "rig", "name": "Rig", "parent": "bot", "components": [{ "type": "Character.RigOffset" }] })";

// A loft 3 m up north of z = 8, with a ladder link from its edge down to the floor.
constexpr const char* kLoft = R"(, { "id": "loft", "name": "Loft", "static": true, "position": [0, 2.9, 12], "scale": [8, 0.2, 8],
      "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }, { "type": "Engine.BoxCollider" }] },
    { "id": "ladder", "name": "Ladder", "position": [0, 0, 7], "components": [
      { "type": "Engine.NavMeshLink", "startPoint": [0, 3, 2], "endPoint": [0, 0, 0], "width": 0, "area": 5 },
      { "type": "Character.LadderLink", "RotateSpeedToLadder": 4, "RotateSpeedToTarget": 3,
        "upPoint": "#lup", "downPoint": "#ldown", "targetPoint": "#lface" }] },
    { "id": "lup", "name": "UpPoint", "parent": "ladder", "position": [0, 3, 0.6] },
    { "id": "ldown", "name": "DownPoint", "parent": "ladder", "position": [0, 0, 0.6] },
    { "id": "lface", "name": "TargetPoint", "parent": "ladder", "position": [0, 1.5, 1.5] })";

// Shared base of the link tests. A test builds a room, sends the bot off with Walk, waits in
// UntilOnLink for a link state to take over, then follows the crossing with WhileOnLink. What it
// checks is the bot's current state, its position and, after Listen, the order in which states
// were announced.
class BotLinks : public BotScene {
protected:
    // OnState is static and outlives the test, while the handler captures this fixture. It has to
    // be unsubscribed before the fixture goes, or a later state change would call into a dead
    // object.
    void TearDown() override {
        if (listening) Character::Bot::OnState.UnSubscribe(listen);
        BotScene::TearDown();
    }
    // Records just the new state of each change, from this call on. States entered earlier are
    // missing from the list, so the place of the call in a test decides what the expected list
    // holds.
    void Listen() {
        listen = Character::Bot::BotHandler([this](FMS::IState*, FMS::IState* n) { entered.push_back(n->State()); });
        Character::Bot::OnState.Subscribe(listen);
        listening = true;
    }
    // Blind to the player, the bot stands at `at` and walks to `to`.
    void Walk(const Vector3& at, const Vector3& to) {
        GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Ghost);
        bot->Teleport(at);
        bot->SetNewTarget(to);
    }
    // Null whenever the current state is not a link state, so it serves both as the test for being
    // on a link and as access to the crossing. It is a raw pointer to be fetched anew after each
    // step, since a step can end the crossing.
    FMS::LinkState* Link() const { return dynamic_cast<FMS::LinkState*>(bot->CurrentState()); }
    // Gives up after the given number of frames. The state is asked once more after the loop, so a
    // link reached on the very last step still counts.
    bool UntilOnLink(int frames = 600) {
        for (int i = 0; i < frames && !Link(); ++i) h->Step();
        return Link() != nullptr;
    }
    // Steps while the crossing runs; calls each frame with the bot's position.
    template <class F>
    void WhileOnLink(F&& each, int frames = 1500) {
        // The callback runs after the step, so it also sees the position of the step that ended
        // the crossing. The loop ends as well when the frames run out, which is why callers check
        // afterwards that Link() is null.
        for (int i = 0; i < frames && Link(); ++i) {
            h->Step();
            each(bot->Position());
        }
    }
    // Two slabs with a gap between z = 4 and z = 6 and one link of that area across it.
    void LoadGap(int area, bool bidirectional, const std::string& more = "") {
        // The north slab is 6 long around z = 9 and so covers 6 to 12. The link sits at z = 5 with
        // ends 1.5 to either side, at 3.5 and 6.5, each half a metre inside its slab.
        std::string json = R"(, { "id": "north", "name": "North", "static": true, "position": [0, -0.1, 9], "scale": [6, 0.2, 6],
              "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }, { "type": "Engine.BoxCollider" }] },
            { "id": "link", "name": "Link", "position": [0, 0, 5], "components": [{ "type": "Engine.NavMeshLink",
              "startPoint": [0, 0, -1.5], "endPoint": [0, 0, 1.5], "width": 0, "area": )" +
                           std::to_string(area) + R"(, "bidirectional": )" + (bidirectional ? "true" : "false") + " }] }" + more;
        Load(json + kRig, "", 30);
        // The fixture's floor becomes the south slab: 8 long around z = 0, so it ends at z = 4.
        // Its centre at -0.1 with a height of 0.2 puts the top at y = 0, level with the north
        // slab.
        GameObject::Find("Floor")->transform()->set_localScale({6, 0.2f, 8});
        GameObject::Find("Floor")->transform()->set_position({0, -0.1f, 0});
        // The floor was reshaped after loading, so the mesh has to be built again. A mesh of the
        // old floor would not match the gap.
        ASSERT_TRUE(NavigationWorld::Current()->Build());
        h->Step();
    }

    std::vector<StateEnum> entered;
    // Kept as a member because TearDown must hand the same handler to UnSubscribe that Listen
    // subscribed.
    Character::Bot::BotHandler listen;
    bool listening = false;
};

// One direction over the same ladder. The ladder stands at z = 7, so its link ends lie at (0, 3,
// 9) on the loft and (0, 0, 7) on the floor.
struct LadderCase {
    const char* name;
    Vector3 from, to;
    bool up;
    const char* firstPoint;  // the ladder point climbed from
    Vector3 end;             // the link end the climb ends at
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its
// messages; without it the parameter would show up as raw bytes.
void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

class LadderClimbs : public BotLinks, public ::testing::WithParamInterface<LadderCase> {};

// Checks first what the state chose on entering (ladder, direction, near point, far end), then
// that the bot really passes both ladder points in order and is handed back to its patrol on the
// far side.
TEST_P(LadderClimbs, TheLadderIsClimbedFromTheNearEndToTheFarOne) {
    const LadderCase& c = GetParam();
    Load(std::string(kLoft) + kRig, "", 30);
    ASSERT_TRUE(NavigationWorld::Current()->HasMesh());
    Walk(c.from, c.to);
    ASSERT_TRUE(UntilOnLink());
    auto* climb = dynamic_cast<FMS::InteractionLadders*>(bot->CurrentState());
    ASSERT_NE(climb, nullptr);
    EXPECT_EQ(climb->ladderLink, GameObject::Find("Ladder")->GetComponent<Character::LadderLink>());
    EXPECT_EQ(climb->upDirection, c.up);
    ASSERT_NE(climb->firstLadderPoint, nullptr);
    EXPECT_EQ(climb->firstLadderPoint->gameObject()->name(), c.firstPoint);
    EXPECT_LT(Vector3::Distance(climb->endTarget, c.end), 1e-3f);
    EXPECT_EQ(climb->dir, GameObject::Find("Ladder")->transform()->Find("TargetPoint"));
    // Both points are copied while the crossing runs. The loop below must not ask climb for them,
    // as the bot may let go of that state once the climb ends.
    const Vector3 first = climb->FirstLadder();
    const Vector3 second = climb->SecondLadder();
    // Starts far above any distance in this room, so a point that is never approached fails the
    // checks below.
    float nearFirst = 100, nearSecond = 100;
    WhileOnLink([&](const Vector3& at) {
        nearFirst = std::min(nearFirst, Vector3::Distance(at, first));
        // Only once the first is reached does the second count.
        if (nearFirst < 0.11f) nearSecond = std::min(nearSecond, Vector3::Distance(at, second));
    });
    // Tells a finished climb from one that used up its frames; the checks on the end position mean
    // something only after the first.
    ASSERT_EQ(Link(), nullptr) << "the climb ended";
    EXPECT_LT(nearFirst, 0.11f);
    EXPECT_LT(nearSecond, 0.11f);
    EXPECT_LT(Vector3::Distance(bot->Position(), c.end), 0.3f);
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol);
    // Both are switched off during a crossing, so finding them on shows that the climb gave
    // control back and did not merely stop.
    EXPECT_TRUE(bot->enabled());
    EXPECT_TRUE(bot->Agent()->enabled());
}

// The two cases mirror each other: the far end of one climb is the side the other starts from.
// From below the climb begins at DownPoint and ends at z = 9 on the loft; from above it begins at
// UpPoint and ends at z = 7 on the floor.
INSTANTIATE_TEST_SUITE_P(Bot, LadderClimbs,
                         ::testing::Values(LadderCase{"FromBelow", {0, 0, 3}, {0, 3, 12}, true, "DownPoint", {0, 3, 9}},
                                           LadderCase{"FromAbove", {0, 3, 12}, {0, 0, 3}, false, "UpPoint", {0, 0, 7}}),
                         [](const ::testing::TestParamInfo<LadderCase>& i) { return std::string(i.param.name); });

// A still picture of bot and player on the ladder, with the answer expected from CanMoveToTarget.
// No crossing runs.
struct BlockCase {
    const char* name;
    bool up;
    Vector3 bot, player, target;
    bool canMove;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class LadderBlocks : public BotLinks, public ::testing::WithParamInterface<BlockCase> {};

// Up, the bot's head is measured against the player's feet; down, its feet against his head.
TEST_P(LadderBlocks, ThePlayerBlocksOnlyWhenNearAndAhead) {
    const BlockCase& c = GetParam();
    Load(std::string(kLoft) + kRig, "", 30);
    auto* link = GameObject::Find("Ladder")->GetComponent<NavMeshLink>();
    // Built by hand without an interrupted state, so the blocking rule can be asked directly for
    // positions that would be hard to hit during a real climb.
    FMS::InteractionLadders climb(link, nullptr);
    // The bot is set down in mid-air beside the ladder. With the agent off, nothing ties it to the
    // mesh while the question is asked.
    bot->Agent()->set_enabled(false);
    bot->transform()->set_position(c.bot);
    player->transform()->set_position(c.player);
    // Fixes the player's head at 1.7 above his feet, which the downward cases depend on.
    player->CurrentHeight = 1.7f;
    EXPECT_EQ(climb.CanMoveToTarget(c.target, c.up), c.canMove);
}

INSTANTIATE_TEST_SUITE_P(
    Bot, LadderBlocks,
    ::testing::Values(BlockCase{"UpUnderHisFeet", true, {0, 1.4f, 7.6f}, {0, 3, 7.8f}, {0, 3, 7.6f}, false},
                      BlockCase{"UpStillFar", true, {0, 0.2f, 7.6f}, {0, 3, 7.8f}, {0, 3, 7.6f}, true},
                      BlockCase{"UpHeBehind", true, {0, 1.4f, 7.6f}, {0, 2.4f, 6.9f}, {0, 3, 7.6f}, true},
                      BlockCase{"DownOverHisHead", false, {0, 2.2f, 7.6f}, {0, 0, 7.7f}, {0, 0, 7.6f}, false},
                      BlockCase{"DownStillFar", false, {0, 3, 7.6f}, {0, 0, 7.7f}, {0, 0, 7.6f}, true}),
    [](const ::testing::TestParamInfo<BlockCase>& i) { return std::string(i.param.name); });

TEST_F(BotLinks, APlayerAtTheTopHoldsTheClimbUntilHeStepsAway) {
    Load(std::string(kLoft) + kRig, "", 30);
    Walk({0, 0, 3}, {0, 3, 12});
    ASSERT_TRUE(UntilOnLink());
    // He is placed only once the bot is on the link, so the approach to the ladder is not affected
    // and the climb itself has to notice him.
    player->transform()->set_position({0, 3, 7.8f});
    // A held bot does not reach 1.5, so here the loop is expected to run through its 300 frames.
    // The height limit stops it early if the bot climbs past him, and the check on held then
    // fails.
    for (int i = 0; i < 300 && Link() && bot->Position().y < 1.5f; ++i) h->Step();
    ASSERT_NE(Link(), nullptr);
    // Lets the bot come to rest before its height is taken as the reference for the next two
    // seconds.
    h->StepSeconds(0.5f);
    const float held = bot->Position().y;
    EXPECT_LT(held, 1.5f) << "held below the player";
    h->StepSeconds(2.0f);
    EXPECT_NEAR(bot->Position().y, held, 1e-3f) << "stays while he is there";
    // Still on the loft but more than 4 m from the ladder, so it is his distance and not his
    // absence that frees the climb.
    player->transform()->set_position({2.5f, 3, 12});
    WhileOnLink([](const Vector3&) {});
    EXPECT_EQ(Link(), nullptr) << "climbed on";
    // The loft's centre is at 2.9 and its half height 0.1, so its surface is at 3; above 2.9 the
    // bot stands on it.
    EXPECT_GT(bot->Position().y, 2.9f);
}

// The area picks the rule under test: 7 runs from the link's start, 8 from whichever end is
// nearer. first and last spell out the direction that results.
struct JumpCase {
    const char* name;
    int area;
    Vector3 from, to;
    Vector3 first;  // reached first
    Vector3 last;   // where the crossing ends
};

void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

class Jumps : public BotLinks, public ::testing::WithParamInterface<JumpCase> {};

// A jump goes from its start whichever side the bot comes from; a jump up from the nearer end.
TEST_P(Jumps, TheJumpRunsBetweenItsEnds) {
    const JumpCase& c = GetParam();
    // The link is open both ways, so that the cases coming from the north side can enter it at
    // all.
    LoadGap(c.area, true);
    Walk(c.from, c.to);
    ASSERT_TRUE(UntilOnLink());
    // Both areas report the same state, so the difference between them shows only in the order of
    // the points reached.
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::InteractionJump);
    EXPECT_FALSE(bot->enabled());
    EXPECT_FALSE(bot->Agent()->enabled());
    float nearFirst = 100;
    WhileOnLink([&](const Vector3& at) { nearFirst = std::min(nearFirst, Vector3::Distance(at, c.first)); });
    ASSERT_EQ(Link(), nullptr);
    // The end position alone would not prove the direction. In the second case the bot arrives at
    // 6.5 and must also end there, so only its closest approach to 3.5 shows that it went back to
    // the start first.
    EXPECT_LT(nearFirst, 0.15f);
    EXPECT_LT(Vector3::Distance(bot->Position(), c.last), 0.3f);
    EXPECT_TRUE(bot->enabled());
    EXPECT_TRUE(bot->Agent()->enabled());
}

INSTANTIATE_TEST_SUITE_P(Bot, Jumps,
                         ::testing::Values(JumpCase{"DownFromItsStart", 7, {0, 0, 1}, {0, 0, 9}, {0, 0, 3.5f}, {0, 0, 6.5f}},
                                           JumpCase{"DownFromItsEndSideStillFromItsStart", 7, {0, 0, 9}, {0, 0, 1}, {0, 0, 3.5f}, {0, 0, 6.5f}},
                                           JumpCase{"UpFromTheNearEnd", 8, {0, 0, 9}, {0, 0, 1}, {0, 0, 6.5f}, {0, 0, 3.5f}},
                                           JumpCase{"UpFromTheOtherNearEnd", 8, {0, 0, 1}, {0, 0, 9}, {0, 0, 3.5f}, {0, 0, 6.5f}}),
                         [](const ::testing::TestParamInfo<JumpCase>& i) { return std::string(i.param.name); });

// The interrupted state is entered again after the crossing, once announced, and the agent heads
// for where it was going.
TEST_F(BotLinks, TheInterruptedStateIsEnteredAgainTowardItsOldDestination) {
    LoadGap(8, true);
    GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Ghost);
    auto walker = std::make_shared<Walker>();
    bot->Teleport({0, 0, 1});
    bot->ChangeState(walker, false);
    bot->SetNewTarget({1, 0, 10});
    // Read back from the agent rather than reusing (1, 0, 10), as the agent's own destination is
    // what the link state has to keep and restore.
    const Vector3 destination = bot->Agent()->destination();
    // Subscribed after the walker was entered, so the list below starts with the jump and holds
    // two entries, not three.
    Listen();
    ASSERT_TRUE(UntilOnLink());
    EXPECT_EQ(Link()->brokenState, walker);
    EXPECT_EQ(Link()->DangerIndex(), 3) << "the interrupted state's danger";
    EXPECT_LT(Vector3::Distance(Link()->brokenDestination, destination), 1e-3f);
    // Still 1 in the middle of the crossing: the walker is set aside, not entered again early.
    EXPECT_EQ(walker->entries, 1);
    WhileOnLink([](const Vector3&) {});
    EXPECT_EQ(bot->CurrentState(), walker.get());
    EXPECT_EQ(walker->entries, 2);
    // The exact list also rules out a second announcement of the walker or a patrol slipped in
    // between.
    EXPECT_EQ(entered, (std::vector<StateEnum>{StateEnum::InteractionJump, StateEnum::CheckAttention}));
    EXPECT_TRUE(bot->Agent()->hasPath());
    EXPECT_LT(Vector3::Distance(bot->Agent()->destination(), destination), 1e-3f);
    EXPECT_FALSE(bot->isNavMeshLink);
    // From the link's end at z = 6.5 to (1, 0, 10) about 3.6 m remain. Arriving there shows that
    // the restored path is really walked.
    h->StepSeconds(4);
    EXPECT_LT(Vector3::Distance(bot->Position(), destination), 0.3f);
}

struct DuctCase {
    const char* name;
    bool twoLinks;  // an inside walked on the duct's area between two links
};

void PrintTo(const DuctCase& c, std::ostream* os) { *os << c.name; }

class Ducts : public BotLinks, public ::testing::WithParamInterface<DuctCase> {};

// In the duct the bot is marked, crawls at its duct speed with the rig shrunk and lowered; out of
// it all is as before.
TEST_P(Ducts, TheBotIsInTheDuctOnlyBetweenItsEnds) {
    // The single link runs from z = 2.2 to 8.8, over the whole duct. Of the two links, the first
    // runs from 2.2 to 4.8 and the second from 6.2 to 8.8, so each has one end on the inside slab
    // and the bot walks the stretch between them on the mesh.
    const DuctCase& c = GetParam();
    // South floor to z = 3, the inside from 4 to 7, the north floor from 8.
    std::string links = c.twoLinks
                            ? R"(, { "id": "in", "name": "DuctIn", "position": [0, 0, 3.5], "components": [{ "type": "Engine.NavMeshLink",
                                   "startPoint": [0, 0, -1.3], "endPoint": [0, 0, 1.3], "width": 0, "area": 6 }] },
                                 { "id": "out", "name": "DuctOut", "position": [0, 0, 7.5], "components": [{ "type": "Engine.NavMeshLink",
                                   "startPoint": [0, 0, -1.3], "endPoint": [0, 0, 1.3], "width": 0, "area": 6 }] })"
                            : R"(, { "id": "through", "name": "Duct", "position": [0, 0, 5.5], "components": [{ "type": "Engine.NavMeshLink",
                                   "startPoint": [0, 0, -3.3], "endPoint": [0, 0, 3.3], "width": 0, "area": 6 }] })";
    // The inside slab is 3 long around z = 5.5, and the modifier volume over it gives its mesh the
    // duct's area. That is how the stretch between two links still counts as duct.
    std::string json = R"(, { "id": "inside", "name": "Inside", "static": true, "position": [0, -0.1, 5.5], "scale": [6, 0.2, 3],
          "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }, { "type": "Engine.BoxCollider" }] },
        { "id": "inside_area", "name": "InsideArea", "position": [0, 0, 5.5], "components": [
          { "type": "Engine.NavMeshModifierVolume", "size": [6, 1, 3], "center": [0, 0, 0], "area": 6 }] },
        { "id": "north", "name": "North", "static": true, "position": [0, -0.1, 11], "scale": [6, 0.2, 6],
          "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }, { "type": "Engine.BoxCollider" }] })" +
                       links + kRig;
    Load(json, "", 30);
    // 7 long around z = -0.5, so the south floor ends at z = 3 and leaves a gap of one metre to
    // the inside.
    GameObject::Find("Floor")->transform()->set_localScale({6, 0.2f, 7});
    GameObject::Find("Floor")->transform()->set_position({0, -0.1f, -0.5f});
    ASSERT_TRUE(NavigationWorld::Current()->Build());
    // The two speeds differ clearly, so a check on the agent's speed can tell which one was used.
    bot->SpeedVentilationMove = 0.8f;
    bot->SpeedPatrulMove = 1.5f;
    Transform* rig = bot->transform()->Find("Rig");
    ASSERT_NE(rig, nullptr);
    Walk({0, 0, 0}, {0, 0, 12});
    ASSERT_TRUE(UntilOnLink());
    ASSERT_EQ(bot->CurrentState()->State(), StateEnum::InteractionVentilation);
    auto* crawl = static_cast<FMS::InteractionVentilation*>(bot->CurrentState());
    // With one link the far end lies beyond the duct and the crawl covers it all. With two, the
    // first link ends inside, so the bot must stay in the duct when that link is done.
    EXPECT_EQ(crawl->throughDuct, !c.twoLinks);
    // The offset is in place as soon as the crawl is entered, before the loop below looks for the
    // marker.
    EXPECT_LT(Vector3::Distance(rig->localPosition(), Vector3(0, 0.1f, -0.4f)), 1e-4f);
    bool marked = false;
    float smallest = 1;
    // 9.5 lies past the last link end at 8.8, so the bot is off the link and on the north floor
    // when the checks for leaving are made.
    for (int i = 0; i < 2000 && bot->Position().z < 9.5f; ++i) {
        h->Step();
        if (bot->InVentilation()) {
            marked = true;
            smallest = std::min(smallest, rig->localScale().x);
            // Walking the inside, the patrol entered again goes at its speed times the duct's factor.
            if (c.twoLinks && !Link()) {
                EXPECT_NEAR(bot->Agent()->speed(), 1.5f * bot->VentilationSpeedCoefficient, 1e-4f);
            }
        }
    }
    // Separates a bot that came through from one that used up the 2000 frames.
    EXPECT_GE(bot->Position().z, 9.5f) << "through";
    EXPECT_TRUE(marked);
    EXPECT_NEAR(smallest, 0.9f, 1e-4f);
    EXPECT_FALSE(bot->InVentilation());
    // The flag and the marker component have to agree; a marker left behind would keep the duct's
    // effects on the bot.
    EXPECT_EQ(bot->GetComponent<Character::InVentilationMarker>(), nullptr);
    EXPECT_NEAR(rig->localScale().x, 1, 1e-4f);
    EXPECT_LT(rig->localPosition().magnitude(), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Bot, Ducts, ::testing::Values(DuctCase{"OneLinkThrough", false}, DuctCase{"InAndOutOverTwoLinks", true}),
                         [](const ::testing::TestParamInfo<DuctCase>& i) { return std::string(i.param.name); });

// Sets the marker directly on a plain floor, with no link involved, to show what the marker alone
// does to speed, rig and hits.
TEST_F(BotLinks, TheDuctMarkerSetsTheDuctSpeedWithoutItsFactorAndGivesThePatrolSpeedBack) {
    Load(kRig, "", 30);
    bot->SpeedVentilationMove = 0.8f;
    bot->SpeedPatrulMove = 1.5f;
    Transform* rig = bot->transform()->Find("Rig");
    bot->set_InVentilation(true);
    EXPECT_NEAR(bot->Agent()->speed(), 0.8f, 1e-4f) << "the factor is not counted when the marker is added";
    EXPECT_NEAR(rig->localScale().x, 0.9f, 1e-4f);
    EXPECT_TRUE(bot->HitIgnoreObstacle());
    bot->set_InVentilation(false);
    // Taking the marker off brings back the patrol speed of 1.5, not whatever the agent had
    // before.
    EXPECT_NEAR(bot->Agent()->speed(), 1.5f, 1e-4f);
    EXPECT_NEAR(rig->localScale().x, 1, 1e-4f);
    EXPECT_FALSE(bot->HitIgnoreObstacle());
}

TEST_F(BotLinks, TheRigTweensToItsTargetsAndResetsAtOnce) {
    Load(R"(, { "id": "rig", "name": "Rig", "parent": "bot", "position": [0, 0, 0.2], "components": [
            { "type": "Character.RigOffset", "offsetTweener": "#rig_offset", "ScaleTweener": "#rig_size" }] },
        { "id": "rig_offset", "name": "OffsetTween", "parent": "rig", "components": [{ "type": "Lumo.LumoTweener", "_duration": 0.5,
          "_playOnEnable": false, "_tweenDataList": [{ "type": 0, "tag": "Offset", "Override": true, "overrideData": { "target": "#rig" } }] }] },
        { "id": "rig_size", "name": "SizeTween", "parent": "rig", "components": [{ "type": "Lumo.LumoTweener", "_duration": 0.5,
          "_playOnEnable": false, "_tweenDataList": [{ "type": 2, "tag": "Size", "Override": true, "overrideData": { "target": "#rig" } }] }] })",
         "", 30);
    Transform* rig = bot->transform()->Find("Rig");
    // The rig was created at z = 0.2, and this static value starts from there. The reset further
    // down has to return to that same place, not to zero.
    EXPECT_FLOAT_EQ(Character::RigOffset::Offset, 0.2f) << "the rig's z when created";
    Character::RigOffset::ChangeBotOffset.Invoke({0, 0.1f, -0.4f});
    Character::RigOffset::ChangeBotScale.Invoke(0.9f);
    // One frame of a tween lasting half a second: the rig is moving from 0.2 toward -0.4 and must
    // not be there yet, which tells a tween from an immediate move.
    h->Step();
    EXPECT_GT(rig->localPosition().z, -0.4f) << "on its way";
    h->StepSeconds(0.7f);
    EXPECT_LT(Vector3::Distance(rig->localPosition(), {0, 0.1f, -0.4f}), 1e-4f);
    EXPECT_NEAR(rig->localScale().y, 0.9f, 1e-4f);
    Character::RigOffset::ChangeBotOffset.Invoke(Vector3::zero);
    // Offset holds the z aimed at by the previous call (-0.4), not the new target of 0.
    EXPECT_NEAR(Character::RigOffset::Offset, -0.4f, 1e-4f) << "the target before";
    // Stops 0.2 s into a 0.5 s tween, so the reset meets a rig that is still moving.
    h->StepSeconds(0.2f);
    bot->ResetBot();
    EXPECT_LT(Vector3::Distance(rig->localPosition(), {0, 0, 0.2f}), 1e-4f);
    EXPECT_NEAR(rig->localScale().x, 1, 1e-4f);
    // Longer than the 0.3 s the broken-off tween had left. If the reset had only moved the rig,
    // the tween would pull it away again in this time.
    h->StepSeconds(0.7f);
    EXPECT_LT(Vector3::Distance(rig->localPosition(), {0, 0, 0.2f}), 1e-4f) << "no tween carries it off again";
}

// --- crossings cut short --------------------------------------------------------------------

class CutShort : public BotLinks {
protected:
    // The bot on a jump up, a lure-like walk interrupted, half way over the gap.
    void MidCrossing() {
        // Stops with the bot at z = 4.8 or a little beyond, between the slab edges at 4 and 6,
        // where there is no mesh underneath. Each test then interrupts from there.
        LoadGap(8, true);
        GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Ghost);
        walker = std::make_shared<Walker>();
        bot->Teleport({0, 0, 1});
        bot->ChangeState(walker, false);
        bot->SetNewTarget({0, 0, 10});
        ASSERT_TRUE(UntilOnLink());
        for (int i = 0; i < 300 && Link() && bot->Position().z < 4.8f; ++i) h->Step();
        // The loop has three ways to end. These two checks leave only the wanted one: still on the
        // link and far enough over the gap.
        ASSERT_NE(Link(), nullptr);
        ASSERT_GE(bot->Position().z, 4.8f) << "over the gap";
        // Holds a share in the state, so Crossing() can still be asked after the bot has dropped
        // it. The cast is sound because Link() was just found not null.
        crossing = std::static_pointer_cast<FMS::LinkState>(bot->StatesStack.back());
        Listen();
    }
    // Back on, on the mesh, on one side of the gap, and the crossing does not come back.
    void ExpectBackOnTheMesh() {
        // Needs MidCrossing to have run, since it reads crossing and walker, which are empty until
        // then.
        EXPECT_FALSE(crossing->Crossing());
        EXPECT_FALSE(bot->isNavMeshLink);
        EXPECT_TRUE(bot->enabled());
        EXPECT_TRUE(bot->Agent()->enabled());
        EXPECT_TRUE(bot->Agent()->isOnNavMesh());
        const float z = bot->Position().z;
        // The slabs end at 4 and 6, so either side will do; which one the bot is put on is left
        // open.
        EXPECT_TRUE(z < 4.0f || z > 6.0f) << "out of the gap: " << z;
        // The one entry is from MidCrossing. A 2 would mean that the broken crossing still
        // finished and resumed the walker.
        EXPECT_EQ(walker->entries, 1) << "the interrupted state is not entered again";
    }
    std::shared_ptr<Walker> walker;
    std::shared_ptr<FMS::LinkState> crossing;
};

// The checks follow ChangeState without a step between, so the crossing has to be ended inside
// that call and not on a later frame.
TEST_F(CutShort, AForcedStateEndsTheCrossingWhereItIs) {
    MidCrossing();
    bot->ChangeState(std::make_shared<FMS::Pursuit>(), false);
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Pursuit);
    ExpectBackOnTheMesh();
    // Long enough for a routine still running to finish the jump and bring the walker back, which
    // the next checks would catch.
    h->StepSeconds(3);
    EXPECT_NE(bot->CurrentState(), walker.get()) << "the crossing's end does not replace the forced state";
    EXPECT_EQ(walker->entries, 1);
}

TEST_F(CutShort, ADeactivationMidCrossingIsEndedAtTheNextActivation) {
    MidCrossing();
    bot->gameObject()->SetActive(false);
    EXPECT_FALSE(crossing->Crossing()) << "the routine stops with the object";
    // Frames pass while the bot is off, so the clean-up cannot rely on being switched on again at
    // once.
    h->Step(5);
    bot->gameObject()->SetActive(true);
    h->Step(2);
    // Not the walker: after a break like this the bot starts over with a patrol instead of
    // resuming what the jump interrupted.
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol) << "the bot patrols from where it stands";
    ExpectBackOnTheMesh();
    h->StepSeconds(3);
    EXPECT_EQ(walker->entries, 1);
}

// The same break reached through the global status instead of the object itself; going back to
// Normal must leave the bot as usable as an activation does.
TEST_F(CutShort, ADisabledStatusMidCrossingThenNormalLeavesNoBotStuck) {
    MidCrossing();
    GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Disabled);
    h->Step(5);
    GameCore::BotStatus::set_Status(GameCore::BotStatus::StatusState::Normal);
    h->Step(2);
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol);
    ExpectBackOnTheMesh();
}

TEST_F(CutShort, AResetOfAHiddenBotMidCrossingSwitchesItOnAndPlacesIt) {
    MidCrossing();
    bot->gameObject()->SetActive(false);
    // Reset, teleport and new state all reach the bot while it is hidden, and only then does
    // SetActiveBot switch it on. The order matters: the activation has to respect what was set
    // before it.
    bot->ResetBot();
    bot->Teleport({0, 0, 10});
    bot->ChangeState(std::make_shared<FMS::Patrol>(), false);
    GameCore::BotStatus::SetActiveBot(true);
    h->Step(2);
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol);
    ExpectBackOnTheMesh();
    // The jump was broken off near z = 4.8. Had the activation put the bot back beside the gap, it
    // would be several metres from z = 10.
    EXPECT_LT(Vector3::Distance(bot->Position(), {0, 0, 10}), 0.3f) << "the teleport of the hidden bot held";
}

// Builds its own room with a duct link over the gap and does not call MidCrossing, so walker and
// crossing stay empty and the mesh is checked directly instead of through ExpectBackOnTheMesh.
TEST_F(CutShort, ACrawlCutShortLeavesTheDuct) {
    LoadGap(6, true);
    Transform* rig = bot->transform()->Find("Rig");
    Walk({0, 0, 1}, {0, 0, 10});
    ASSERT_TRUE(UntilOnLink());
    // Being on the link is not yet being in the duct, so the test waits for the marker before it
    // cuts the crawl short.
    for (int i = 0; i < 300 && !bot->InVentilation(); ++i) h->Step();
    ASSERT_TRUE(bot->InVentilation());
    bot->ChangeState(std::make_shared<FMS::Patrol>(), false);
    // Checked without a step after the change: marker, scale and offset have to be undone as the
    // state is left.
    EXPECT_FALSE(bot->InVentilation());
    EXPECT_NEAR(rig->localScale().x, 1, 1e-4f);
    EXPECT_LT(rig->localPosition().magnitude(), 1e-4f);
    EXPECT_TRUE(bot->Agent()->isOnNavMesh());
}

// A ladder link without its ladder is climbed straight between its ends, with an error logged.
TEST_F(BotLinks, ALadderLinkWithoutItsLadderIsClimbedStraight) {
    // Area 5 makes this a ladder link, but nothing in the room carries a LadderLink component.
    LoadGap(5, true);
    Walk({0, 0, 1}, {0, 0, 9});
    ASSERT_TRUE(UntilOnLink());
    auto* climb = dynamic_cast<FMS::InteractionLadders*>(bot->CurrentState());
    ASSERT_NE(climb, nullptr);
    EXPECT_EQ(climb->ladderLink, nullptr);
    WhileOnLink([](const Vector3&) {});
    EXPECT_EQ(Link(), nullptr);
    // Beyond 6 the bot is on the north slab, so the climb crossed the gap and did not just give
    // up.
    EXPECT_GT(bot->Position().z, 6.0f);
}

}  // namespace
}  // namespace BotTest
