// The bot's sight through doorways, walls and cover, its level rule and its strike test, and
// the floor creaks it hears behind it.
#include <cmath>
#include <vector>

#include "BotSceneFixture.h"
#include "GameCore/Bot/BotCreakingAura.h"
#include "GameCore/Bot/FarFromEnemyZone.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/core/FieldTree.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace BotTest {
namespace {

// A wall across the room at z = 2.5 from x = -6 to 6, with a 1 m doorway round x = doorX.
std::string WallWithDoorway(float doorX) {
    // Turns the two x edges of a wall piece into the centre and width that a scaled cube needs.
    auto box = [](const char* id, float x0, float x1) {
        char buf[400];
        std::snprintf(buf, sizeof buf,
                      R"(, { "id": "%s", "name": "Wall", "static": true, "position": [%g, 1.4, 2.5], "scale": [%g, 2.8, 0.2],
                   "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }, { "type": "Engine.BoxCollider" }] })",
                      id, (x0 + x1) / 2, x1 - x0);
        // The text is copied into a string because the buffer ends with this call.
        return std::string(buf);
    };
    // For doorX = 0 the west piece runs from -6 to -0.5, with centre -3.25 and width 5.5, and the
    // east piece mirrors it. The gap between them is 1 m.
    return box("wall_w", -6, doorX - 0.5f) + box("wall_e", doorX + 0.5f, 6);
}

TEST_F(BotScene, ThePlayerInFrontInTheOpenIsSeen) {
    Load();
    // The wait of 0.6 s is 30 frames, enough for the rate-limited sight test to have run before
    // the answer is read.
    EXPECT_TRUE(SeenAfterAWhile());
    EXPECT_TRUE(bot->PlayerAbsoluteDetected());
}

TEST_F(BotScene, ThroughADoorwayTheBotSeesAndAWallHidesThePlayer) {
    Load(WallWithDoorway(0));
    EXPECT_TRUE(SeenAfterAWhile()) << "straight through the doorway";
    // The line from the bot to this point crosses the wall's plane at x = 1.25, outside the
    // doorway's edge at 0.5. It is about 27 degrees off forward.
    PlacePlayer({2.5f, 0, 5});  // behind the wall, still inside the cone
    EXPECT_FALSE(SeenAfterAWhile());
    EXPECT_FALSE(bot->PlayerAbsoluteDetected());
}

TEST_F(BotScene, ACrouchingPlayerBehindLowCoverIsNotSeenAStandingOneIs) {
    // The cover's top is 1 m high. A ray from the eyes at 1.6 m that grazes its far upper edge, at
    // z = 4.55, is down to about 0.94 m at the player, so only what rises above that can be seen.
    Load(R"(, { "id": "cover", "name": "Cover", "static": true, "position": [0, 0.5, 4.4], "scale": [2, 1, 0.3],
               "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }, { "type": "Engine.BoxCollider" }] })");
    EXPECT_TRUE(SeenAfterAWhile()) << "head and shoulders over the cover";
    player->ChangeStateCrouch();
    EXPECT_FALSE(SeenAfterAWhile()) << "every crouching point below its top";
}

TEST_F(BotScene, OutsideTheRangeOrTheConeThePlayerIsNotSeen) {
    // The fields are set so that each case below fails or passes by one rule alone: range 8 m,
    // half angle 45 degrees, close zone 1.5 m.
    Load("", R"(, "ViewRadius": 8, "viewAngle": 90, "detectRadius": 1.5)");
    PlacePlayer({0, 0, 9});
    EXPECT_FALSE(SeenAfterAWhile()) << "beyond ViewRadius";
    // The distance is about 5.1 m, well inside the range, so only the angle can hide him here.
    PlacePlayer({5, 0, 1});  // about 79 degrees off the head's forward
    EXPECT_FALSE(SeenAfterAWhile());
    // He is outside the cone by 180 degrees, but 1.2 m is inside the close zone, where the angle
    // does not count.
    PlacePlayer({0, 0, -1.2f});  // behind, within detectRadius: the close zone
    EXPECT_TRUE(SeenAfterAWhile());
}

TEST_F(BotScene, ExactlyAtHalfTheViewAngleThePlayerIsInsideTheCone) {
    // The direct cone is kept narrow so that the player falls under the side rules, where the
    // limit of the full view angle applies.
    Load("", R"(, "viewAngle": 90, "viewAngleDirect": 10)");
    // With equal x and z the angle is exactly half of 90, so the comparison has to include its
    // limit.
    PlacePlayer({4, 0, 4});  // 45 degrees
    EXPECT_TRUE(SeenAfterAWhile());
}

// Above 1.5 m of height difference only the side rules apply, whatever the angle: the next
// test then waits the side interval instead of the direct one.
TEST_F(BotScene, APlayerOnAnotherLevelIsTestedWithTheSideRules) {
    // The two rates differ so that the interval tells which rules were used: 4 tests a second give
    // 0.25 s and 1 a second gives 1 s.
    Load("", R"(, "directRaycastCount": 4, "sideRaycastCount": 1, "ViewRadius": 20)");
    struct Case {
        float height;
        float interval;
    };
    bot->Agent()->set_enabled(false);  // the bot stays where it is put
    // The heights lie just on either side of the 1.5 m limit.
    for (const Case& c : {Case{1.4f, 0.25f}, Case{1.6f, 1.0f}}) {
        // Cleared times let the next test run at once instead of waiting out the interval of the
        // case before.
        eyes->nextRaycastTime = 0;
        eyes->lastRaycastTime = 0;
        bot->transform()->set_position({0, -c.height, 0});  // the bot below him, as from the floor under
        h->Step();
        // The step above may have run a test of its own and set the next time, so both are cleared
        // again before the call that is measured.
        eyes->nextRaycastTime = 0;
        eyes->lastRaycastTime = 0;
        eyes->UpdateValue();
        // Each test sets the next time to its own time plus the interval of the rule it used, so
        // the difference is that interval.
        EXPECT_NEAR(eyes->nextRaycastTime - eyes->lastRaycastTime, c.interval, 1e-4f) << "player " << c.height << " m up";
    }
}

TEST_F(BotScene, TheDirectTestRunsAtMostAtItsRate) {
    Load("", R"(, "directRaycastCount": 4)");
    std::vector<float> tests;
    // Load has already stepped a few frames, so the count starts from the present value and not
    // from zero.
    float last = eyes->nextRaycastTime;
    for (int i = 0; i < 50; ++i) {  // one second at 0.02 s
        h->Step();
        // The next time moves only when a test has run, so a change in it marks one test.
        if (eyes->nextRaycastTime != last) tests.push_back(eyes->lastRaycastTime);
        last = eyes->nextRaycastTime;
    }
    ASSERT_GE(tests.size(), 3u);
    // At 0.02 s a frame, 0.25 s is reached on the 13th frame. Fifty frames then hold three or four
    // tests, and a fifth is the most the rate allows.
    EXPECT_LE(tests.size(), 5u);
    for (size_t i = 1; i < tests.size(); ++i) EXPECT_GE(tests[i] - tests[i - 1], 0.25f - 1e-4f);
}

TEST_F(BotScene, OnEasyAPlayerInADuctIsNeverSeen) {
    Load();
    auto* go = GameObject::Create("Difficulty");
    auto* c = go->AddComponent<GameCore::DifficultyController>();
    c->config = std::make_shared<GameCore::DifficultyConfig>();
    c->currentType = GameCore::DifficultyType::Easy;
    player->ChangeVentilationStatus();
    // One metre in front of the bot he would be seen under any other rule, so only the duct can
    // hide him.
    PlacePlayer({0, 0, 1});
    EXPECT_FALSE(SeenAfterAWhile());
    // Only the field changes here, which shows that the difficulty is read at each sight test and
    // not once at the start.
    c->currentType = GameCore::DifficultyType::Normal;
    EXPECT_TRUE(SeenAfterAWhile());
}

TEST_F(BotScene, TheBlowNeedsReachSightAndAClearWayUnlessObstaclesAreIgnored) {
    // The pane has a collider between the bot and the player, who stands 2.5 m away and so within
    // reach.
    Load(R"(, { "id": "glass", "name": "Glass", "static": true, "position": [0, 1.2, 1.5], "scale": [3, 2.4, 0.1],
               "components": [{ "type": "Engine.BoxCollider" }] })");
    PlacePlayer({0, 0, 2.5f});
    // The sight is forced so that the answer rests on reach and obstacles alone. PlacePlayer runs
    // a frame that may work it out again, so it is set anew after each move.
    eyes->set_PlayerBaseVisibility(true);  // as if seen
    EXPECT_FALSE(eyes->CanAttackPlayer()) << "the pane stops the blow";
    GameCore::FarFromEnemyZone::OnTriggered.Invoke(nullptr);
    auto* zone = GameObject::Create("Zone")->AddComponent<GameCore::FarFromEnemyZone>();
    // The flag is set before the zone is announced, since the bot takes the zone's values when it
    // hears of it.
    zone->ignoreObstacles = true;
    GameCore::FarFromEnemyZone::OnTriggered.Invoke(zone);
    EXPECT_TRUE(eyes->CanAttackPlayer());
    PlacePlayer({0, 0, 4});
    eyes->set_PlayerBaseVisibility(true);
    EXPECT_FALSE(eyes->CanAttackPlayer()) << "beyond the 3.5 m reach";
    // The zone is left before the pane is removed. Otherwise the next hit could succeed because
    // obstacles were ignored and not because the way was clear.
    GameCore::FarFromEnemyZone::OnTriggered.Invoke(nullptr);
    GameObject::Find("Glass")->SetActive(false);
    PlacePlayer({0, 0, 2.5f});
    eyes->set_PlayerBaseVisibility(true);
    EXPECT_TRUE(eyes->CanAttackPlayer()) << "nothing but the player in the way";
    eyes->set_PlayerBaseVisibility(false);
    EXPECT_FALSE(eyes->CanAttackPlayer()) << "not seen";
}

TEST_F(BotScene, ARayRateOfZeroIsALoadError) {
    // A rate is turned into an interval by dividing one second by it, which has no result for 0,
    // so the load has to fail instead of the first sight test.
    EXPECT_ANY_THROW(Load("", R"(, "sideRaycastCount": 0)"));
}

// --- far-from-enemy zones --------------------------------------------------------------------

TEST_F(BotScene, OverlappingFarZonesLeaveTheSightAsItWas) {
    Load();
    // A round start value keeps the products below easy to check.
    eyes->viewAngle = 90;
    auto* a = GameObject::Create("ZoneA")->AddComponent<GameCore::FarFromEnemyZone>();
    auto* b = GameObject::Create("ZoneB")->AddComponent<GameCore::FarFromEnemyZone>();
    auto* broken = GameObject::Create("ZoneZero")->AddComponent<GameCore::FarFromEnemyZone>();
    a->viewAngleMultiplier = 2;
    // Half of the normal 3.5 m reach gives the 1.75 m expected below.
    a->distanceHitMultiplier = 0.5f;
    b->viewAngleMultiplier = 0.5f;
    b->ignoreObstacles = true;
    broken->viewAngleMultiplier = 0;
    using Z = GameCore::FarFromEnemyZone;
    Z::OnTriggered.Invoke(a);
    EXPECT_FLOAT_EQ(eyes->viewAngle, 180);
    EXPECT_FLOAT_EQ(bot->DistanceHit(), 1.75f);
    // The new zone's factor applies to the original 90 degrees and gives 45. Multiplying the
    // current 180 would give 90 and leave a wrong value behind.
    Z::OnTriggered.Invoke(b);  // entered before leaving a
    EXPECT_FLOAT_EQ(eyes->viewAngle, 45);
    // Zone b sets no reach factor of its own, so the normal reach is back and nothing of zone a
    // remains.
    EXPECT_FLOAT_EQ(bot->DistanceHit(), 3.5f);
    EXPECT_TRUE(bot->HitIgnoreObstacle());
    // One leave is enough after two entries, because only the zone entered last is held.
    Z::OnTriggered.Invoke(nullptr);
    EXPECT_FLOAT_EQ(eyes->viewAngle, 90);
    EXPECT_FALSE(bot->HitIgnoreObstacle());
    // Restoring again must not divide or multiply the angle a second time.
    Z::OnTriggered.Invoke(nullptr);  // a second leave has no zone
    EXPECT_FLOAT_EQ(eyes->viewAngle, 90);
    EXPECT_EQ(bot->currentFarZone(), nullptr);
    // Undoing a factor of 0 could not give the old angle back, so such a zone must leave the angle
    // as it is.
    Z::OnTriggered.Invoke(broken);
    EXPECT_FLOAT_EQ(eyes->viewAngle, 90) << "a factor of 0 counts as 1";
    Z::OnTriggered.Invoke(nullptr);
    EXPECT_FLOAT_EQ(eyes->viewAngle, 90);
}

// --- creaks ----------------------------------------------------------------------------------

class Creaks : public BotScene {
protected:
    // Prepares the creak tests; the chance is a percentage from 0 to 100. The movement input is
    // set last, so the time in the zone starts to count with the first step of Run.
    void SetUpAura(int chance) {
        Load(R"()", R"()");
        aura = bot->gameObject()->AddComponent<GameCore::BotCreakingAura>();
        // The zone reaches 2.5 m, so the player placed 1.8 m behind the bot is inside it.
        aura->distance = 2.5f;
        aura->timeToCreaking = 1;
        aura->creakingAngle = 120;
        // Both stances get the same chance, so the result does not depend on how the player
        // stands.
        aura->creakChanceStand = chance;
        aura->creakChanceCrouch = chance;
        h->Step();
        PlacePlayer({0, 0, -1.8f});  // close behind the bot
        // The handler refers to this fixture and is kept as a member, so that TearDown can take
        // the same one off the static event.
        listener = GameCore::Action<GameCore::Attention>([this](GameCore::Attention a) {
            heard.push_back(timeNow);
            where = a.TargetPosition();
        });
        GameCore::GameEventManager::OnAttention.Subscribe(listener);
        InputManager::SetMovementInput({0, 0, 1});
    }
    void TearDown() override {
        // This comes before the base tear-down, so no lure can reach the fixture once its scene is
        // gone.
        GameCore::GameEventManager::OnAttention.UnSubscribe(listener);
        BotScene::TearDown();
    }
    // Steps the seconds, recording when the lures came.
    void Run(float seconds) {
        // The step must equal the harness's frame time of 0.02 s, or the recorded times would
        // drift away from game time.
        for (float t = 0; t < seconds; t += 0.02f) {
            // The time is set before the step, so a lure raised during the step carries the time
            // at which its frame began.
            timeNow = t;
            h->Step();
            player->transform()->set_position({0, 0, -1.8f});  // keeps him in place while "moving"
        }
    }
    GameCore::BotCreakingAura* aura = nullptr;
    GameCore::Action<GameCore::Attention> listener;
    std::vector<float> heard;
    Vector3 where;
    float timeNow = 0;
};

TEST_F(Creaks, ACertainCreakLuresTheBotThenFiveSecondsOfSilence) {
    SetUpAura(100);
    bot->gameObject()->GetComponent<Character::Bot>()->set_enabled(false);  // only the lure is watched
    // Creaks are due at about 1 s and 6 s. The next would come at 11 s, so 7.5 s must hold exactly
    // two.
    Run(7.5f);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0], 1.0f, 0.05f) << "after timeToCreaking in the zone";
    EXPECT_NEAR(heard[1] - heard[0], 5.0f, 0.05f);
    EXPECT_NEAR(where.z, -1.8f, 0.15f) << "at the player (moved by his input this frame)";
}

TEST_F(Creaks, StandingStillOrInFrontOfTheBotMakesNoCreak) {
    SetUpAura(100);
    bot->set_enabled(false);
    // The set-up has left him moving, so the input is cleared before the time starts to run.
    InputManager::SetMovementInput(Vector3::zero);
    Run(2);
    EXPECT_TRUE(heard.empty()) << "no movement";
    InputManager::SetMovementInput({0, 0, 1});
    // This is the same 1.8 m as behind the bot, so only the angle can keep the floor quiet.
    player->transform()->set_position({0, 0, 1.8f});
    // Run would put him back behind the bot, hence a loop of its own. Its 2 s are twice the time
    // needed for a creak.
    for (int i = 0; i < 100; ++i) {
        h->Step();
        player->transform()->set_position({0, 0, 1.8f});
    }
    EXPECT_TRUE(heard.empty()) << "in front of the bot";
}

TEST_F(Creaks, SneakersKeepTheFloorQuietButThePauseFollows) {
    SetUpAura(100);
    bot->set_enabled(false);
    GameCore::BuffsGameController::InGameBuffCollection.push_back({GameCore::BuffId::Sneakers});
    Run(3);
    EXPECT_TRUE(heard.empty());
    // The silent creak falls at about 1 s, so after 3 s about 3 s of the pause remain. A roll that
    // merely failed would leave at most half a second.
    EXPECT_GT(aura->delay, 2.5f) << "the 5 s pause after the silent creak";
}

TEST_F(Creaks, TheSameSeedGivesTheSameCreaks) {
    std::vector<std::vector<float>> runs;
    for (int run = 0; run < 2; ++run) {
        if (run) {
            // The fixture is torn down and built again by hand, so the second run starts from a
            // new scene; the framework does the last tear-down itself.
            TearDown();
            heard.clear();
            SetUp();
        }
        SetUpAura(30);
        bot->set_enabled(false);
        // The seed is set after the scene is built, so random numbers drawn while loading cannot
        // shift the sequence.
        Random::InitState(1234);
        Run(30);
        runs.push_back(heard);
    }
    EXPECT_EQ(runs[0], runs[1]);
    // One roll each half second gives about sixty in 30 s; at 30 % the chance that all of them
    // fail is well below one in a million.
    EXPECT_FALSE(runs[0].empty()) << "30 % over about sixty rolls";
    for (size_t i = 1; i < runs[0].size(); ++i) EXPECT_GE(runs[0][i] - runs[0][i - 1], 5.0f - 0.05f);
}

TEST_F(Creaks, ZeroChanceNeverCreaks) {
    SetUpAura(0);
    bot->set_enabled(false);
    Run(10);
    EXPECT_TRUE(heard.empty());
    // A creak would have set the pause to 5 s, so a short delay shows that the rolls went on and
    // failed.
    EXPECT_LE(aura->delay, 0.5f) << "a roll every half second";
}

}  // namespace
}  // namespace BotTest
