// Patrol areas and the patrol, observation, lure, sneak, wander and run-away states, in a flat
// room with a navigation mesh.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "BotSceneFixture.h"
#include "GameCore/Bot/CharacterSteps.h"
#include "GameCore/Bot/FSM/CheckAttention.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Bot/FSM/Observation.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/RunAwayFromHouse.h"
#include "GameCore/Bot/FSM/Sneak.h"
#include "GameCore/Bot/FSM/WanderOnRoom.h"
#include "GameCore/Bot/PatrulePoints/PatrulePoint.h"
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"
#include "GameCore/Bot/SpawnPoint/BotSpawnPointsCollection.h"
#include "engine/navigation/NavigationWorld.h"

namespace BotTest {
namespace {

using Character::PatrulePoint;
using Character::PointsContainer;
using FMS::StateEnum;

// Patrol areas (x, y, z, radius) under one container, and the out-of-house point at z = -15.
std::string Areas(const std::vector<std::array<float, 4>>& areas) {
    // The fragment starts with a comma because the fixture splices it behind its own last object.
    // The container is written even for an empty list, so a room without areas still has one to
    // find.
    std::string s = R"(, { "id": "patrol", "name": "PatrolPoints", "components": [{ "type": "Character.PointsContainer" }] })";
    int i = 0;
    for (const auto& a : areas) {
        // snprintf cuts off at the buffer's size instead of overrunning it. A longer object
        // template needs a larger buffer here, or the JSON would end in the middle of an object.
        char buf[300];
        std::snprintf(buf, sizeof buf,
                      R"(, { "id": "area%d", "name": "Area%d", "parent": "patrol", "position": [%g, %g, %g],
                        "components": [{ "type": "Character.PatrulePoint", "_radius": %g }] })",
                      i, i, a[0], a[1], a[2], a[3]);
        s += buf;
        ++i;
    }
    // The out-of-house point is a child of the spawn collection, and at z = -15 it lies far from
    // the areas the tests place near the middle.
    s += R"(, { "id": "spawns", "name": "BotSpawnPoints", "components": [{ "type": "GameCore.BotSpawnPointsCollection" }] },
            { "id": "out", "name": "pointOutFromHouse", "parent": "spawns", "position": [0, 0, -15] })";
    return s;
}

// An interruption that leaves the agent's path alone.
class Cover : public FMS::IState {
public:
    // The cover only has to sit on top of the stack, so each callback is empty and whatever
    // changes in the state below comes from that state itself.
    uint8_t DangerIndex() const override { return 0; }
    StateEnum State() const override { return StateEnum::InteractionDoors; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
};

// Room for the patrol tests. LoadAreas has to run first in each test, because the area container
// and the bot exist only once the scene is loaded.
class Patrolling : public BotScene {
protected:
    // The player far behind a wall, out of sight.
    void LoadAreas(const std::vector<std::array<float, 4>>& areas, const std::string& more = "") {
        // The screen is 3 m high and stands at z = 17, between the bot at the origin and the
        // player at z = 19. Without it a bot that turns round could start a pursuit in the middle
        // of a patrol test.
        Load(Areas(areas) + R"(, { "id": "screen", "name": "Screen", "static": true, "position": [0, 1.5, 17], "scale": [40, 3, 0.2],
              "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }, { "type": "Engine.BoxCollider" }] })" + more,
             "", 19);
        // The mesh is checked before anything walks, so a failed build is reported with the
        // builder's own message and not as a bot that stands still.
        ASSERT_TRUE(NavigationWorld::Current()->HasMesh()) << NavigationWorld::Current()->LastBuildError();
        PlacePlayer({0, 0, 19});
        points = PointsContainer::Inst();
        ASSERT_NE(points, nullptr);
    }
    // The index follows the order of the list given to LoadAreas, which the tests rely on. An
    // index past the end throws, and the pointer stays owned by the container.
    PatrulePoint* Area(int i) { return points->PatrulePoints().at(i).get(); }
    StateEnum Top() const { return bot->CurrentState()->State(); }

    PointsContainer* points = nullptr;
};

TEST_F(Patrolling, TheSameAreaNeverComesTwiceAndTheOneAfterTheLastIsFavoured) {
    LoadAreas({{-5, 0, 0, 1}, {0, 0, 5, 1}, {5, 0, 0, 1}});
    // A fixed seed makes the share measured below the same on each run.
    Random::InitState(99);
    std::map<std::pair<PatrulePoint*, PatrulePoint*>, int> pairs;
    // The first draw is taken before the loop so that each counted draw has a predecessor to be
    // compared with.
    PatrulePoint* last = points->GetNewPatrulePoint();
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        PatrulePoint* next = points->GetNewPatrulePoint();
        ASSERT_NE(next, last);
        EXPECT_EQ(points->LastPatrulePoint(), next);
        // The key is ordered as (from, to), so going from area 0 to 1 and from 1 to 0 are counted
        // apart.
        ++pairs[{last, next}];
        last = next;
    }
    // From area 0: area 1 (next in order) about 2/3 of the time.
    int from0 = pairs[{Area(0), Area(1)}] + pairs[{Area(0), Area(2)}];
    // If the three areas come up equally often, about 1000 of the 3000 draws start from area 0. A
    // share of 2/3 then has a standard deviation near 0.015, so the tolerance of 0.06 is about
    // four of them.
    EXPECT_NEAR(static_cast<double>(pairs[{Area(0), Area(1)}]) / from0, 2.0 / 3.0, 0.06);
}

TEST_F(Patrolling, WithTwoAreasTheBotAlternates) {
    LoadAreas({{-5, 0, 0, 1}, {5, 0, 0, 1}});
    PatrulePoint* last = points->GetNewPatrulePoint();
    for (int i = 0; i < 20; ++i) {
        // Leaving out the last area leaves a single candidate, so this holds for any random
        // sequence and needs no seed.
        PatrulePoint* next = points->GetNewPatrulePoint();
        EXPECT_NE(next, last);
        last = next;
    }
}

TEST_F(Patrolling, WithOneAreaTheBotPatrolsIt) {
    LoadAreas({{4, 0, 4, 1.5f}});
    EXPECT_EQ(points->GetNewPatrulePoint(), nullptr) << "below two areas: the last one, none at first";
    h->StepSeconds(0.2f);
    ASSERT_EQ(Top(), StateEnum::Patrol);
    // The marker is the centre of the disc, and the radius of 1.5 bounds the targets drawn round
    // it.
    Vector3 marker = Area(0)->transform()->position();
    // Targets are random, so several are drawn; the small addition to the radius covers float
    // rounding only.
    for (int i = 0; i < 5; ++i) {
        bot->SetNewTarget();
        EXPECT_LE(Vector3::Distance(bot->_targetPoint, marker), 1.5f + 1e-4f);
    }
    // The marker is about 5.7 m from the origin, and 8 s at the patrol speed of 1.5 m/s cover up
    // to 12 m. That leaves time for turning and for a pause on the way.
    h->StepSeconds(8);
    EXPECT_LT(Vector3::Distance(bot->Position(), marker), 2.5f) << "walked to its only area";
}

TEST_F(Patrolling, WithoutAreasTheBotStandsAndWatches) {
    LoadAreas({});
    Vector3 start = bot->Position();
    h->StepSeconds(2);
    ASSERT_EQ(Top(), StateEnum::Patrol);
    // The cast is valid only because the line above has stopped the test for any other kind of
    // state.
    EXPECT_TRUE(static_cast<FMS::Patrol*>(bot->CurrentState())->standing);
    EXPECT_LT(Vector3::Distance(bot->Position(), start), 0.05f);
    // This puts the player on the bot's side of the screen, 4 m from where the bot stands.
    PlacePlayer({0, 0, 4});
    h->StepSeconds(0.5f);
    EXPECT_EQ(Top(), StateEnum::Pursuit) << "it still chases on sight";
}

TEST_F(Patrolling, ThePatrolWalksFromAreaToArea) {
    LoadAreas({{-6, 0, 6, 1}, {6, 0, 6, 1}, {0, 0, -6, 1}});
    std::vector<PatrulePoint*> visited;
    // From the origin an area is at most 8.5 m away, and the longest leg between two markers is
    // about 13.4 m. Three visits thus take at most about 35 m, or 24 s at 1.5 m/s, which leaves
    // some of the 30 s for pauses.
    for (int i = 0; i < 30 * 10; ++i) {  // 30 s
        h->StepSeconds(0.1f);
        PatrulePoint* at = points->GetNearestPatrulePoint(bot->Position(), false);
        // The limit is the area's radius of 1 m plus some slack. A bot that lingers in one area is
        // recorded once, not on every sample.
        if (Vector3::Distance(bot->Position(), at->transform()->position()) < 1.6f && (visited.empty() || visited.back() != at))
            visited.push_back(at);
    }
    EXPECT_GE(visited.size(), 3u);
    for (size_t i = 1; i < visited.size(); ++i) EXPECT_NE(visited[i], visited[i - 1]);
}

TEST_F(Patrolling, APointInAnAreaLiesOnItsDiscAndTheFarOneIsFarthest) {
    LoadAreas({{2, 0, 2, 2}, {10, 0, 10, 1}});
    Random::InitState(5);
    Vector3 marker = Area(0)->transform()->position();
    for (int i = 0; i < 200; ++i) {
        Vector3 p = points->GetPointInArea(Area(0));
        EXPECT_LE(Vector3::Distance(p, marker), 2 + 1e-4f);
        // The disc is flat: the random offset changes x and z and leaves the marker's height
        // alone.
        EXPECT_FLOAT_EQ(p.y, marker.y);
    }
    // The old point is on the rim at (4, 0, 2), so a point on the opposite rim would be 4 m from
    // it.
    Vector3 old = marker + Vector3(2, 0, 0);
    // The same seed is set twice. The ten points drawn here are then the very candidates that the
    // call with an old point draws for itself, and its answer must be at least as far from the old
    // point as each of them.
    Random::InitState(11);
    std::vector<Vector3> candidates;
    for (int i = 0; i < 10; ++i) candidates.push_back(points->GetPointInArea(Area(0)));
    Random::InitState(11);
    Vector3 far = points->GetPointInArea(Area(0), old);
    for (const Vector3& c : candidates) EXPECT_GE(Vector3::Distance(far, old) + 1e-5f, Vector3::Distance(c, old));
    EXPECT_THROW(points->GetPointInArea(nullptr), std::invalid_argument);
}

TEST_F(Patrolling, TheNearestAreaCountsItsRadiusAndPrefersTheSameFloor) {
    // From the origin the edge of area 0 is 3 - 0.5 = 2.5 m away and that of area 1 is 6 - 4 = 2 m
    // away. Area 2, 3 m up with radius 1, would tie at 2 m, so the floor rule has to rule it out.
    LoadAreas({{3, 0, 0, 0.5f}, {6, 0, 0, 4.0f}, {0, 3, 0, 1}});
    EXPECT_EQ(points->GetNearestPatrulePoint({0, 0, 0}, false), Area(1)) << "6 - 4 beats 3";
    EXPECT_EQ(points->GetNearestPatrulePoint({0, 3.2f, 0}, false), Area(2)) << "the only area upstairs";
    // With all three as candidates the distances to the edges are about 7.1, 5.2 and 3 m, so area
    // 2 wins by distance as well.
    EXPECT_EQ(points->GetNearestPatrulePoint({0, 7, 0}, false), Area(2)) << "none on that floor: all are candidates";
    // The draw is random, so it is repeated until area 1 is the last one chosen, which the next
    // check needs.
    while (points->GetNewPatrulePoint() != Area(1)) {
    }
    EXPECT_EQ(points->GetNearestPatrulePoint({0, 0, 0}, true), Area(0)) << "the last area is skipped";
    points->RemovePatrulePoint(Area(1));
    EXPECT_EQ(points->PatrulePoints().size(), 2u);
}

// --- the first patrol ------------------------------------------------------------------------

TEST_F(BotScene, TheFirstPatrolRunsAtTheDifficultysSpeed) {
    auto config = std::make_shared<GameCore::DifficultyConfig>();
    // Each difficulty gets the same speed, so the result does not depend on which row is read.
    for (auto t : {GameCore::DifficultyType::Ghost, GameCore::DifficultyType::Easy, GameCore::DifficultyType::Normal,
                   GameCore::DifficultyType::Hard})
        if (auto* row = config->GetDataById(t)) row->difficulty.botConfig.PatruleSpeed = 2.25f;
    auto* go = GameObject::Create("Difficulty");
    // The object is off while its config and type are filled in and goes on only afterwards, so
    // whatever the controller does on activation finds both set.
    go->SetActive(false);
    auto* c = go->AddComponent<GameCore::DifficultyController>();
    c->config = config;
    c->currentType = GameCore::DifficultyType::Normal;
    go->SetActive(true);
    // Load brings in a new scene, and the controller has to outlive that change to be there when
    // the bot is created.
    Object::DontDestroyOnLoad(go);
    Load("", "", 19);
    // A single entry shows that the new speed reached the running patrol without a second state
    // being stacked on it.
    ASSERT_EQ(bot->StatesStack.size(), 1u);
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol) << "still the patrol entered at creation";
    EXPECT_FLOAT_EQ(bot->SpeedPatrulMove, 2.25f);
    EXPECT_FLOAT_EQ(bot->Agent()->speed(), 2.25f) << "not the scene's 1.5";
    // An object kept across scene loads is not removed with the scene, so the test removes it
    // itself.
    Object::Destroy(go);
}

// --- observation, lures, sneaking, running away ----------------------------------------------

TEST_F(Patrolling, ObservationWidensTheSightThenPatrolsWithTheSightRestored) {
    LoadAreas({{-5, 0, 0, 1}, {5, 0, 0, 1}});
    // These are read before the state is entered, since entering it starts to change them.
    float angle = eyes->viewAngle, radius = eyes->ViewRadius;
    bot->TimeToSearchPlayer = 5;
    bot->ChangeState(std::make_shared<FMS::Observation>(), false);
    // This is half of the 5 s search: the sight has grown by now but may not pass 1.5 times its
    // radius.
    h->StepSeconds(2.5f);
    ASSERT_EQ(Top(), StateEnum::Observation);
    EXPECT_GT(eyes->viewAngle, angle);
    EXPECT_GT(eyes->ViewRadius, radius);
    EXPECT_LE(eyes->ViewRadius, radius * 1.5f + 1e-3f);
    // Together with the first wait this makes 5.1 s, just over the search time.
    h->StepSeconds(2.6f);
    EXPECT_EQ(Top(), StateEnum::Patrol);
    EXPECT_FLOAT_EQ(eyes->viewAngle, angle);
    EXPECT_FLOAT_EQ(eyes->ViewRadius, radius);
}

TEST_F(Patrolling, ALureIsCheckedAtPursuitSpeedThenTheBotPatrols) {
    LoadAreas({{-8, 0, -8, 1}, {8, 0, -8, 1}});
    bot->Agent()->set_enabled(true);
    GameCore::GameEventManager::OnAttention.Invoke(GameCore::Attention(Vector3(4, 0, 6)));
    ASSERT_EQ(Top(), StateEnum::CheckAttention);
    EXPECT_FLOAT_EQ(bot->Agent()->speed(), 3) << "pursuit speed when not walking";
    std::vector<StateEnum> entered;
    // OnState is static and the handler refers to locals of this test, so the same handler object
    // is kept for unsubscribing before they go out of scope.
    auto listen = Character::Bot::BotHandler([&](FMS::IState*, FMS::IState* n) { entered.push_back(n->State()); });
    Character::Bot::OnState.Subscribe(listen);
    float closest = 100;
    // The lure is about 7.2 m away, some 2.4 s at 3 m/s, so the limit of 8 s only stops a bot that
    // never arrives.
    for (int i = 0; i < 80 && Top() == StateEnum::CheckAttention; ++i) {
        h->StepSeconds(0.1f);
        // The minimum is kept on each step, because the bot may already be moving off when the
        // loop ends.
        closest = std::min(closest, Vector3::Distance(bot->Position(), {4, 0, 6}));
    }
    Character::Bot::OnState.UnSubscribe(listen);
    EXPECT_LT(closest, bot->DistanceToChangeTarget + 0.15f);
    ASSERT_FALSE(entered.empty());
    // The handler was added after the check had begun, so the first entry it sees is the state
    // that follows the check.
    EXPECT_EQ(entered.front(), StateEnum::Patrol);
}

TEST_F(Patrolling, AnUnreachableLureMakesTheBotLookAround) {
    LoadAreas({{-5, 0, 0, 1}, {5, 0, 0, 1}});
    // The lure at z = 80 lies well outside the 40 m floor.
    bot->ChangeState(std::make_shared<FMS::CheckAttention>(GameCore::Attention(Vector3(0, 0, 80)), false), false);
    bot->ResetPath();  // as when no path was found
    h->Step();
    EXPECT_EQ(Top(), StateEnum::Observation);
}

TEST_F(Patrolling, ASneakWithNoChanceToLeaveWaitsAtItsSecondTargetSilently) {
    LoadAreas({{0, 0, 6, 1.5f}, {-8, 0, -8, 1}});
    // With a chance of 0 no roll can end the sneak, so it must still be running however long the
    // test waits.
    bot->ChanceChangePatruleOnObserver = 0;
    PlacePlayer({0, 0, 19});
    bot->ChangeState(std::make_shared<FMS::Sneak>(), false);
    ASSERT_EQ(Top(), StateEnum::Sneak);
    EXPECT_FALSE(GameCore::CharacterSteps::BotStepsSound);
    EXPECT_FLOAT_EQ(bot->Agent()->speed(), 1);
    auto* sneak = static_cast<FMS::Sneak*>(bot->CurrentState());
    // The player at z = 19 is 13 m from area 0 and about 28 m from area 1.
    EXPECT_EQ(sneak->patrulePoint, Area(0)) << "the area nearest the player";
    h->StepSeconds(20);
    EXPECT_EQ(Top(), StateEnum::Sneak);
    EXPECT_TRUE(sneak->_isSecondTarget);
    // The chance is read while the state runs, so raising it to 100 ends the same sneak within two
    // frames.
    bot->ChanceChangePatruleOnObserver = 100;
    h->Step(2);
    EXPECT_EQ(Top(), StateEnum::Patrol);
    // The flag is static, so leaving the sneak must switch it back on or the bot's steps would
    // stay silent afterwards.
    EXPECT_TRUE(GameCore::CharacterSteps::BotStepsSound);
}

TEST_F(Patrolling, RunningAwayTheBotIsFarAndComesBackAfterItsTime) {
    LoadAreas({{-5, 0, 0, 1}, {5, 0, 0, 1}});
    bot->ChangeState(std::make_shared<FMS::RunAwayFromHouse>(12), false);
    std::vector<bool> far;
    // These 110 steps take 11 s, which leaves one second of the 12 s.
    for (int i = 0; i < 110; ++i) {
        h->StepSeconds(0.1f);
        far.push_back(bot->IsFar);
    }
    EXPECT_TRUE(bot->IsFar) << "at the out-of-house point";
    bot->OnFreeze(true);  // out there only the state hears it: it waits, the clock runs on
    // The clock now stands at 12.5 s, past the limit, yet a frozen state does not end.
    h->StepSeconds(1.5f);
    EXPECT_EQ(Top(), StateEnum::RunAwayFromHouse);
    // A freeze normally disables the bot; for a far one it stays enabled so that its state keeps
    // running.
    EXPECT_TRUE(bot->enabled());
    bot->OnFreeze(false);
    h->Step();
    EXPECT_EQ(Top(), StateEnum::Patrol) << "12 s of game time have passed, frozen time included";
    EXPECT_FALSE(bot->IsFar);
}

TEST_F(Patrolling, AStateReplacedWithoutItsExitHearsNoMoreFreezes) {
    LoadAreas({{-5, 0, 0, 1}, {5, 0, 0, 1}});
    bot->ChangeState(std::make_shared<FMS::RunAwayFromHouse>(30), false);
    bot->AddState(std::make_shared<Cover>());
    // The same kind with reset: the one below goes without its Exit and is dropped.
    bot->ChangeState(std::make_shared<FMS::RunAwayFromHouse>(5), true);
    // If the replaced state were still subscribed, these calls would reach an object the stack no
    // longer holds.
    bot->OnFreeze(true);
    bot->OnFreeze(false);
    auto* run = static_cast<FMS::RunAwayFromHouse*>(bot->CurrentState());
    EXPECT_FALSE(run->timeFreeze);
    // No frame has run since the state was entered, so its full 5 s are still there.
    EXPECT_FLOAT_EQ(run->_time, 5);
}

// --- wandering -------------------------------------------------------------------------------

TEST_F(Patrolling, AWanderCoveredByAnotherStateResumesWithOneWalkAndStopsAllOnExit) {
    LoadAreas({{-6, 0, 0, 1}, {6, 0, 0, 1}, {0, 0, -7, 1}});
    // The test keeps its own reference, so the state can still be inspected after the stack has
    // let go of it.
    auto wander = std::make_shared<FMS::WanderOnRoom>();
    bot->ChangeState(wander, false);
    ASSERT_EQ(Top(), StateEnum::WanderOnRoom);
    EXPECT_TRUE(wander->walking.IsRunning());
    EXPECT_TRUE(wander->watchdog.IsRunning());
    h->StepSeconds(2.5f);  // past the pause: walking to its point
    ASSERT_EQ(Top(), StateEnum::WanderOnRoom);
    Vector3 target = wander->targetPoint;
    // A door covers it for a while: the walk stops.
    bot->AddState(std::make_shared<Cover>());
    h->Step(3);
    EXPECT_FALSE(wander->walking.IsRunning());
    // Popping the stack directly calls neither Exit nor Enter, so the wander has to notice by
    // itself, when it next executes, that its walk is gone.
    bot->StatesStack.pop_back();  // the cover ends and the wander runs again
    h->Step(2);
    EXPECT_TRUE(wander->walking.IsRunning()) << "one tracked walk, without the pause";
    EXPECT_EQ(wander->targetPoint, target) << "to the same point";
    // This handle stays with the present walk. If a later frame replaced the walk, the handle
    // would report a stopped one even though the state's own handle was running.
    auto walk = wander->walking;
    h->Step(3);
    EXPECT_TRUE(walk.IsRunning()) << "no new walk every frame";
    bot->ChangeState(std::make_shared<FMS::Patrol>(), false);
    EXPECT_FALSE(wander->walking.IsRunning());
    EXPECT_FALSE(wander->watchdog.IsRunning());
    EXPECT_FALSE(walk.IsRunning());
}

TEST_F(Patrolling, AWanderEndsInAPatrol) {
    LoadAreas({{-4, 0, 0, 0.5f}, {4, 0, 0, 0.5f}, {0, 0, -4, 0.5f}});
    bot->ChangeState(std::make_shared<FMS::WanderOnRoom>(), false);
    // The limit is 40 s; the loop leaves as soon as the wander hands over to another state.
    for (int i = 0; i < 400 && Top() == StateEnum::WanderOnRoom; ++i) h->StepSeconds(0.1f);
    EXPECT_EQ(Top(), StateEnum::Patrol);
}

}  // namespace
}  // namespace BotTest
