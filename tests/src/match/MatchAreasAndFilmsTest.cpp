// The pieces around the match controller: the game speed, the start room, the ending trigger,
// cut-scenes with their tracks and skip, virtual cameras, scripted player animations and the
// player's areas.
#include <memory>
#include <string>
#include <vector>

#include "GameCore/Bot/FSM/Observation.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/CommonSystem/TargetWallker.h"
#include "GameCore/Events/MonoGameEvent.h"
#include "GameCore/GameManager/SpeedGameController.h"
#include "GameCore/TriggerAreas/StartRoomTrigger.h"
#include "GameCore/User/SaveManager.h"
#include "GameCore/VirtualCamera/VirtualCamHelper.h"
#include "GameCore/VirtualCamera/VirtualCameraCollection.h"
#include "MatchFixture.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/BlackOut/UIBlackOut.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/timeline/CameraBrain.h"

namespace MatchTest {
namespace {

// ---------------------------------------------------------------- game speed

class GameSpeed : public MatchFixture {
protected:
    // The controller comes with the loaded scene, so the scene has to be loaded before the match
    // starts. The fragment begins with a comma because it continues a list of scene objects.
    void SetUp() override {
        MatchFixture::SetUp();
        Load(
            R"(, { "id": "speed", "name": "GameSpeed", "components": [ { "type": "GameCore.SpeedGameController" } ] })");
        StartMatch();
    }
    // Raises the bot's state event by hand, with no previous state, so the speed can be tested
    // without a real chase. The event carries a raw pointer, so the state is also kept in the
    // vector and lives as long as the fixture.
    void Enter(FMS::StatePtr state) {
        states.push_back(state);
        Character::Bot::OnState.Invoke(nullptr, state.get());
    }
    float Speed() const { return gm->SpeedMultiplier; }
    std::vector<FMS::StatePtr> states;
};

// The range is 0.7 to 0.8. Going up takes 0.5 s, so 0.25 s gives the middle, 0.75, and 0.55 s is
// past the end. Coming back takes 2 s, so 1.0 s gives 0.75 again and 2.1 s is past the end. The
// exact comparisons at the ends require the ramp to land on its limit without overshoot.
TEST_F(GameSpeed, APursuitRampsUpOverHalfASecondAndItsEndBackOverTwo) {
    EXPECT_FLOAT_EQ(Speed(), 0.7f);
    Enter(std::make_shared<FMS::Pursuit>());
    h.StepSeconds(0.25f);
    EXPECT_NEAR(Speed(), 0.75f, 0.005f);
    h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Speed(), 0.8f);
    Enter(std::make_shared<FMS::Pursuit>());
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Speed(), 0.8f) << "pursuit to pursuit keeps the speed";
    Enter(std::make_shared<FMS::Patrol>());
    h.StepSeconds(1.0f);
    EXPECT_NEAR(Speed(), 0.75f, 0.005f);
    h.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Speed(), 0.7f);
}

TEST_F(GameSpeed, ARampTurnedAroundStillTakesItsFullTime) {
    Enter(std::make_shared<FMS::Pursuit>());
    h.StepSeconds(0.25f);
    const float from = Speed();
    Enter(std::make_shared<FMS::Observation>());
    h.StepSeconds(1.0f);
    EXPECT_NEAR(Speed(), from - (from - 0.7f) / 2, 0.005f) << "half way after half the time";
    h.StepSeconds(0.9f);
    EXPECT_GT(Speed(), 0.7f);
    h.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Speed(), 0.7f);
}

TEST_F(GameSpeed, ASpawnDuringARampSetsTheNormalSpeedAtOnce) {
    Enter(std::make_shared<FMS::Pursuit>());
    h.StepSeconds(0.2f);
    gm->RespawnPlayer();
    EXPECT_FLOAT_EQ(Speed(), 0.7f);
    // The interrupted ramp had 0.3 s left, so half a second is enough for it to reach 0.8 if the
    // respawn had set the speed without stopping it.
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Speed(), 0.7f) << "the ramp stopped";
}

// ---------------------------------------------------------------- start room

struct ScoreCase {
    const char* name;
    int stored, add, expected;
};

class StarterScores : public MatchFixture, public ::testing::WithParamInterface<ScoreCase> {};

// The limit applies to the stored score and not to the sum: 2 plus 3 gives 5, while 3 plus 1 stays
// 3.
TEST_P(StarterScores, GrowOnlyWhileTwoOrLess) {
    SaveManager::SetInt(StartRoomTrigger::kScoresKey, GetParam().stored);
    StartRoomTrigger::IncreaseStarterScores(GetParam().add);
    EXPECT_EQ(StartRoomTrigger::StarterScores(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StarterScores,
                         ::testing::Values(ScoreCase{"FirstCatch", 0, 1, 1}, ScoreCase{"ThirdCatch", 2, 1, 3},
                                           ScoreCase{"CatchAtThree", 3, 1, 3}, ScoreCase{"GhostReward", 2, 3, 5},
                                           ScoreCase{"GhostRewardAtThree", 3, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class StartRoom : public MatchFixture {
protected:
    // The start room round the spawn, its cell, the bridge and the trigger with this variant.
    static std::string Room(float fScores = 3, bool isDisable = true) {
        // The box is 4 by 2 by 4 round (3, 1, 4), so it covers x from 1 to 5 and z from 2 to 6.
        // The area is written as inactive, and the trigger has to arm it before the cell can
        // report the player inside. The names with a hash refer to the ids of objects in the same
        // fragment.
        return R"(, { "id": "room_cell", "name": "InStartRoom", "components": [ { "type": "GameCore.BoolCellContainer" } ] },
            { "id": "room_area", "name": "StartRoomArea", "active": false, "position": [3, 1, 4], "components": [
                { "type": "Engine.BoxCollider", "isTrigger": true, "size": [4, 2, 4] },
                { "type": "GameCore.CommonSystem.TriggerToCell", "_isInTrigger": "#room_cell" } ] },
            { "id": "room", "name": "StartRoom", "components": [ { "type": "GameCore.StartRoomTrigger",
                "_triggerArea": "#room_area", "_triggerCell": "#room_cell", "fScores": )" +
               std::to_string(fScores) + R"(, "isDisable": )" + (isDisable ? "true" : "false") + " } ] }";
    }
    void SetUp() override {
        MatchFixture::SetUp();
        exits = 0;
        // The action is kept in a member because TearDown has to pass the same one to UnSubscribe.
        // It captures this fixture, and the event is static, so leaving it subscribed would let a
        // later test call into a destroyed object.
        onExit = Action<>([this] { ++exits; });
        GameEventManager::OnPlayerExitStartRoom.Subscribe(onExit);
    }
    void TearDown() override {
        GameEventManager::OnPlayerExitStartRoom.UnSubscribe(onExit);
        MatchFixture::TearDown();
    }
    void Leave() {
        // The point (12, 12) lies well outside the room's box. The player is placed there
        // directly, and the steps after it give physics time to notice that he has left the
        // trigger.
        player->transform()->set_position(Vector3(12, 0.05f, 12));
        h.Step(5);
    }
    int exits = 0;
    Action<> onExit;
};

// Goes through two rounds, since the trigger must arm itself again after a catch. Leaving disarms
// the area, which Find then no longer returns. The respawn puts the player back inside and hides
// the bot, and the exit count stays at 1 over the next five steps, so being moved into the room is
// not taken for leaving it.
TEST_F(StartRoom, TheBotAppearsWhenThePlayerLeavesAndAgainAfterARespawn) {
    Load(Room());
    StartMatch();
    h.Step(5);
    EXPECT_TRUE(Engine::GameObject::Find("InStartRoom")->GetComponent<BoolCellContainer>()->Value) << "inside";
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    Leave();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(bot->gameObject()->activeSelf());
    EXPECT_FALSE(Engine::GameObject::Find("StartRoomArea")) << "disarmed";

    Catch();
    h.StepSeconds(3.2f);  // the caught screen respawns in the start room
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    h.Step(5);
    EXPECT_EQ(exits, 1);
    Leave();
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(bot->gameObject()->activeSelf());
}

TEST_F(StartRoom, InAGhostMatchTheBotStaysHidden) {
    MakeDifficulty(DifficultyType::Ghost);
    Load(Room());
    StartMatch();
    h.Step(5);
    Leave();
    // The exit is still announced in a ghost match; what differs is that the bot is not shown.
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
}

struct VariantCase {
    const char* name;
    int score;
    bool isDisable, present;
};

class StartRoomVariant : public StartRoom, public ::testing::WithParamInterface<VariantCase> {};

// With a threshold of 3, the variant with isDisable set exists at 2 and is gone at 3, while the
// other is absent at 2 and exists at 3. Exactly one of the two fits a given score. The score is
// stored before the scene loads, because the object decides from it whether to stay.
TEST_P(StartRoomVariant, ExistsOnlyOnItsSideOfTheThreshold) {
    SaveManager::SetInt(StartRoomTrigger::kScoresKey, GetParam().score);
    Load(Room(3, GetParam().isDisable));
    StartMatch();
    EXPECT_EQ(Engine::GameObject::Find("StartRoom") != nullptr, GetParam().present);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartRoomVariant,
                         ::testing::Values(VariantCase{"BeginnerAt0", 0, true, true},
                                           VariantCase{"BeginnerAt2", 2, true, true},
                                           VariantCase{"BeginnerGoneAt3", 3, true, false},
                                           VariantCase{"OtherAbsentAt2", 2, false, false},
                                           VariantCase{"OtherAt3", 3, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- ending trigger

TEST_F(MatchFixture, AnEndingTriggerRaisesTheEndingFirstAndItsKeySecondAtOnceWhenItsCellHoldsTheValue) {
    // Both handlers write to one log, so the comparison at the end checks their order as well as
    // their number.
    std::vector<std::string> log;
    Action<bool> onFinish([&](bool won) { log.push_back(won ? "won" : "lost"); });
    Action<std::string> onKey([&](const std::string& key) { log.push_back(key); });
    GameEventManager::onFinishGame.Subscribe(onFinish);
    GameEventManager::OnCellChanged.Subscribe(onKey);
    Load(
        R"(, { "id": "cell", "name": "CarStarted", "components": [ { "type": "GameCore.BoolCellContainer", "Value": true } ] },
             { "id": "ending", "name": "Ending", "components": [ { "type": "GameCore.MonoGameEvent", "_type": 1,
                 "_eventKey": "car", "_cell": "#cell", "_targetValue": true } ] })");
    // The cell already holds true when the scene loads, so it never changes during the test. One
    // step is enough only if the trigger also looks at the starting value and does not wait for a
    // change.
    h.Step();
    // The handlers refer to the local log, so they must leave the static events before the test
    // returns.
    GameEventManager::onFinishGame.UnSubscribe(onFinish);
    GameEventManager::OnCellChanged.UnSubscribe(onKey);
    EXPECT_EQ(log, (std::vector<std::string>{"won", "car"}));
}

// ---------------------------------------------------------------- cut-scenes and tracks

class CutScenes : public MatchFixture {
protected:
    // A film of `seconds` with the given tracks, played as Start; the cell track is bound to
    // the container "Door".
    void PlayFilm(const std::string& tracks, double seconds) {
        auto* director = Engine::GameObject::Find("CutScenes")->GetComponent<Engine::PlayableDirector>();
        // The binding is found by name: this must be the same "Cell" that CellClip gives its
        // track, or the clip has no container to write to.
        director->SetGenericBinding("Cell", cell);
        ReelwerkFilm film;
        film.Type = ReelworkType::Start;
        film.asset = Timeline(R"({ "duration": )" + std::to_string(seconds) + R"(, "tracks": [ )" + tracks + " ] }");
        films->reelwerkFilms.push_back(film);
        // The callback holds its own share of the counter, so a film that ends late still has a
        // valid place to count.
        ReelworkController::OnPlayReelwork(ReelworkType::Start, Action<>([count = finished_] { ++*count; }));
    }
    void SetUp() override {
        MatchFixture::SetUp();
        Load(R"(, { "id": "door", "name": "Door", "components": [ { "type": "GameCore.BoolCellContainer" } ] })");
        StartMatch();
        cell = Engine::GameObject::Find("Door")->GetComponent<BoolCellContainer>();
        // The films below change the bot's state or hide it. It is switched on first, since a
        // hidden bot would let the hiding test pass without its clip having run.
        bot->gameObject()->SetActive(true);
    }
    static std::string CellClip(double start, double duration, bool value) {
        return R"({ "name": "Cell", "type": "BoolCell.BoolCellControlTrack", "clips": [ { "start": )" +
               std::to_string(start) + R"(, "duration": )" + std::to_string(duration) +
               R"(, "fields": { "TargetValue": )" + (value ? "true" : "false") + " } } ] }";
    }
    // The state goes into the clip as a plain number: the tests use 3, which enters Pursuit, and
    // 0, which has no effect. The duration is short because the change happens once, on reaching
    // the clip.
    static std::string StateClip(double start, int state) {
        return R"({ "name": "Bot", "type": "BotTrack.BotControlTrack", "clips": [ { "start": )" +
               std::to_string(start) +
               R"(, "duration": 0.1, "type": "BotTrack.ChangeState", "fields": { "_targetState": )" +
               std::to_string(state) + " } } ] }";
    }
    FMS::StateEnum BotState() const { return bot->CurrentState()->State(); }

    BoolCellContainer* cell = nullptr;
    // Counted outside the fixture: the film may finish while the harness is taken down.
    std::shared_ptr<int> finished_ = std::make_shared<int>(0);
    int finished() const { return *finished_; }
};

TEST_F(CutScenes, AFilmDrivesABoolCellAndABotStateAndFinishesOnce) {
    // The chase runs as soon as it is entered, so the entries are recorded.
    std::vector<FMS::StateEnum> entered;
    Character::Bot::BotHandler onState([&entered](FMS::IState*, FMS::IState* s) { entered.push_back(s->State()); });
    Character::Bot::OnState.Subscribe(onState);
    // The checks fall at 0.4, 0.8, 1.7, 2.2 and 3.2 s. The state clip at 0.2 has run by the first,
    // while the cell clip, from 0.5 to 1.5, has not begun. At 0.8 the clip is playing, at 1.7 it
    // is over, and at 2.2 the film of 2.0 s has ended. The last check, a second later, would catch
    // a repeated finish.
    PlayFilm(CellClip(0.5, 1.0, true) + ", " + StateClip(0.2, 3), 2.0);
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::Cutscene);
    h.StepSeconds(0.4f);
    Character::Bot::OnState.UnSubscribe(onState);
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.front(), FMS::StateEnum::Pursuit) << "a new FMS.Pursuit";
    EXPECT_FALSE(cell->Cell.value());
    h.StepSeconds(0.4f);
    EXPECT_TRUE(cell->Cell.value()) << "held while the clip plays";
    h.StepSeconds(0.9f);
    EXPECT_TRUE(cell->Cell.value()) << "not reset when the clip ends";
    EXPECT_EQ(finished(), 0);
    h.StepSeconds(0.5f);
    EXPECT_EQ(finished(), 1);
    h.StepSeconds(1.0f);
    EXPECT_EQ(finished(), 1);
}

TEST_F(CutScenes, AFightClipChangesNothing) {
    // An ignored state must also be ignored quietly, so the error count is checked along with the
    // state.
    PlayFilm(StateClip(0.1, 0), 1.0);
    h.StepSeconds(0.5f);
    EXPECT_EQ(BotState(), FMS::StateEnum::Patrol);
    EXPECT_EQ(Engine::Debug::ErrorCount(), 0);
}

TEST_F(CutScenes, AFilmPlayedAgainRunsItsOneShotClipsAgain) {
    const std::string hide = R"({ "name": "Bot", "type": "BotTrack.BotControlTrack", "clips": [ { "start": 0.1,
        "duration": 0.2, "type": "BotTrack.SetActive", "fields": { "_isActive": false } } ] })";
    PlayFilm(hide, 0.5);
    h.StepSeconds(0.3f);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    // This brings the time to 0.8 s, past the film's end at 0.5, so the next play is a new run and
    // not an interruption. The bot is then shown again by hand; a clip that remembered having
    // fired would leave it visible.
    h.StepSeconds(0.5f);
    bot->gameObject()->SetActive(true);
    // The film is already in the list from PlayFilm, so it is started by type without being added
    // a second time.
    ReelworkController::OnPlayReelwork(ReelworkType::Start, Action<>([count = finished_] { ++*count; }));
    h.StepSeconds(0.3f);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
}

// The skip comes at 1.0 s of a 4 s film and runs the finish at once, and a second skip adds
// nothing. At 3.3 s the cell clip, which starts at 3.0, has still acted, so skipping must not stop
// the timeline. At 4.3 s the film is past its own end and the count is still 1: the callback has
// to be used up by whichever end comes first.
TEST_F(CutScenes, AfterASkipALaterClipStillActsAndTheFinishRunsOnce) {
    PlayFilm(CellClip(3.0, 0.5, true), 4.0);
    h.StepSeconds(1.0f);
    ReelworkController::SkipCutscene();
    EXPECT_EQ(finished(), 1) << "the finish runs when the screen is covered";
    EXPECT_FALSE(films->IsRunning());
    ReelworkController::SkipCutscene();
    EXPECT_EQ(finished(), 1);
    h.StepSeconds(2.3f);
    EXPECT_TRUE(cell->Cell.value()) << "the timeline plays on";
    h.StepSeconds(1.0f);
    EXPECT_EQ(finished(), 1) << "its own end runs nothing";
}

TEST_F(CutScenes, ASkipInTheLastSecondIsIgnored) {
    PlayFilm("", 2.0);
    // Half a second is left at this point, inside the last second, so the skip does nothing and
    // the film finishes normally by 2.1 s.
    h.StepSeconds(1.5f);
    ReelworkController::SkipCutscene();
    EXPECT_EQ(finished(), 0);
    h.StepSeconds(0.6f);
    EXPECT_EQ(finished(), 1);
}

TEST_F(CutScenes, AFilmThatIsNotAuthoredIsAnErrorAndRunsNothing) {
    // Earlier entries are cleared so that the exact count of one error belongs to the unknown
    // film. The request must fail before the screen changes, or the player would be left in a
    // cut-scene with nothing to end it.
    Engine::Debug::Clear();
    ReelworkController::OnPlayReelwork(ReelworkType::Tutorial_KillPlayer, Action<>([count = finished_] { ++*count; }));
    h.StepSeconds(0.5f);
    EXPECT_EQ(finished(), 0);
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::InGame);
    ASSERT_EQ(Engine::Debug::ErrorCount(), 1);
    EXPECT_EQ(Engine::Debug::Entries().back().message, "Tutorial_KillPlayer - is not found");
}

TEST_F(CutScenes, AFilmFadesAtItsShareOfTheDuration) {
    std::vector<float> delays;
    Action<UI::UIBlackOutSettings> spy([&](const UI::UIBlackOutSettings& s) { delays.push_back(s.Delay); });
    UI::UIBlackOut::OnShowBlackOut.Subscribe(spy);
    ReelwerkFilm film;
    film.Type = ReelworkType::Start;
    film.asset = Timeline(R"({ "duration": 20, "tracks": [] })");
    // The number is a percentage of the film's length: 90 of 100 over 20 s gives a delay of 18 s.
    // The delay is handed over when the film starts, so the test needs no steps.
    film.blackOutSettings.push_back({UI::UIBlackOutSettings{}, 90});
    films->reelwerkFilms.push_back(film);
    ReelworkController::OnPlayReelwork(ReelworkType::Start, {});
    // The spy writes to a local vector and must not stay subscribed after the test.
    UI::UIBlackOut::OnShowBlackOut.UnSubscribe(spy);
    EXPECT_EQ(delays, (std::vector<float>{18.0f}));
}

// ---------------------------------------------------------------- virtual cameras

TEST_F(MatchFixture, VirtualCamerasSwitchByTypeAndLeaveTheRegistryWithTheirScene) {
    Load(R"(, { "id": "kill_cam", "name": "KillCam", "components": [ { "type": "Engine.VirtualCamera" },
                 { "type": "GameCore.VirtualCamHelper", "cameraType": 1 } ] },
             { "id": "look_cam", "name": "LookCam", "components": [ { "type": "Engine.VirtualCamera" },
                 { "type": "GameCore.VirtualCamHelper", "cameraType": 2 } ] },
             { "id": "twin", "name": "SecondKillCam", "components": [ { "type": "Engine.VirtualCamera" },
                 { "type": "GameCore.VirtualCamHelper", "cameraType": 1 } ] })");
    // Cleared before the first step, so the one error counted is the refusal of SecondKillCam. The
    // camera registered first keeps its place, as the lookup of the Killing type confirms.
    Engine::Debug::Clear();
    h.Step();
    EXPECT_EQ(Engine::Debug::ErrorCount(), 1) << "a second camera of a type is refused";
    auto* kill = Engine::GameObject::Find("KillCam")->GetComponent<Engine::VirtualCamera>();
    auto* look = Engine::GameObject::Find("LookCam")->GetComponent<Engine::VirtualCamera>();
    EXPECT_EQ(VirtualCameraCollection::GetCamera(VirtualCamType::Killing), kill);
    VirtualCameraSettings settings;
    settings.LookAt.Reset(bot->transform());
    // Activating one type also switches the others off, so at most one of these cameras is
    // enabled. None uses the same path to switch off both.
    VirtualCameraCollection::ActiveCamera(VirtualCamType::LookAt, &settings);
    EXPECT_TRUE(look->enabled());
    EXPECT_FALSE(kill->enabled());
    EXPECT_EQ(look->LookAt(), bot->transform());
    VirtualCameraCollection::ActiveCamera(VirtualCamType::None);
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(kill->enabled());
    EXPECT_THROW(VirtualCameraCollection::GetCamera(VirtualCamType::LaserDead), std::out_of_range);
    // The collection is static and outlives a scene, so the cameras have to take themselves out
    // when theirs is unloaded; otherwise it would hand out pointers to destroyed components.
    h.LoadSceneJson(R"({ "objects": [] })");
    EXPECT_TRUE(VirtualCameraCollection::Cameras().empty());
}

// A film's own camera is live while the film is shown; the player's view comes back after it.
TEST_F(MatchFixture, AFilmsCameraTakesThePlayersViewWhileTheFilmRuns) {
    // The camera is a child of the film's object, which is what ties it to the time the film is
    // shown.
    Load(R"(, { "id": "win_cam", "name": "WinCamera", "parent": "win_film", "position": [0, 3, -5],
                "rotation": [20, 0, 0], "components": [ { "type": "Engine.VirtualCamera", "priority": 30 } ] })");
    StartMatch();
    auto* eye = Engine::Camera::main();
    ASSERT_NE(eye, nullptr);
    auto* brain = eye->GetComponent<Engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    // Computed anew at each call, because the player's position may differ after the film from
    // what it was before.
    auto ownEye = [&] { return player->transform()->position() + Vector3(0, player->Main().cameraHeight, 0); };
    EXPECT_LT((eye->transform()->position() - ownEye()).magnitude(), 1e-3f);

    ReelworkController::OnPlayReelwork(ReelworkType::Win, {});
    // One step is enough for the eye to be within a millimetre of the film's camera, so the view
    // cuts over and does not blend.
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), Engine::GameObject::Find("WinCamera")->GetComponent<Engine::VirtualCamera>());
    EXPECT_LT((eye->transform()->position() - Vector3(0, 3, -5)).magnitude(), 1e-3f);
    // A dot product above 0.9999 allows less than one degree between the two directions, so the
    // camera's downward tilt of 20 degrees has to be taken over along with its position.
    EXPECT_GT(Vector3::Dot(eye->transform()->forward(), Engine::Quaternion::Euler(20, 0, 0) * Vector3::forward), 0.9999f);
    h.StepSeconds(kFilmSeconds + 0.2f);
    EXPECT_FALSE(films->IsRunning());
    // The brain must let go of the camera after the film, or it would go on overwriting the view
    // that the player sets for himself.
    EXPECT_FALSE(brain->IsPlacing());
    EXPECT_LT((eye->transform()->position() - ownEye()).magnitude(), 1e-3f);
    EXPECT_GT(Vector3::Dot(eye->transform()->forward(), player->transform()->forward()), 0.9999f) << "looking level";
}

// ---------------------------------------------------------------- scripted animations

class ScriptedAnimation : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Load();
        StartMatch();
        anim = player->GetComponent<PlayerAnimController>();
        exits = 0;
        anim->OnExitAnimation.Subscribe(Action<>([this] { ++exits; }));
        start = Engine::GameObject::Create("CartStep")->transform();
        // The start is away from the player and turned by 45 degrees, so the test can tell that
        // the animation root was moved there.
        start->SetPositionAndRotation(Vector3(6, 0.05f, 2), Engine::Quaternion::Euler(0, 45, 0));
    }
    bool Control() const { return UI::Adapter::AdaptersConfig::Inst()->ControlEnabled(); }

    PlayerAnimController* anim = nullptr;
    Engine::Transform* start = nullptr;
    int exits = 0;
};

// The animation lasts about a second: it is still playing at 0.9 s and over by 1.1 s. Meanwhile
// the player hangs under a root placed at the start, with his script, capsule and input off so
// that nothing else moves him. At the end he returns to his former parent, and what was switched
// off comes back on. The animator goes off again, so it no longer holds his pose.
TEST_F(ScriptedAnimation, TakesThePlayerOverAndHandsHimBackAtTheEnd) {
    anim->Play(start, "climbUpAnim");
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_TRUE(anim->AnimationMode());
    EXPECT_FALSE(player->enabled());
    EXPECT_FALSE(player->Controller()->enabled());
    EXPECT_FALSE(Control());
    Engine::Transform* root = player->transform()->parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "AnimationRoot");
    EXPECT_EQ(root->parent(), gm->transform());
    EXPECT_NEAR(root->position().x, 6.0f, 1e-4f);
    h.StepSeconds(0.9f);
    EXPECT_TRUE(anim->IsPlaying());
    h.StepSeconds(0.2f);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(player->transform()->parent(), gm->transform());
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(player->Controller()->enabled());
    EXPECT_TRUE(Control());
    EXPECT_FALSE(anim->animator()->enabled());
}

// The end undoes only what the animation itself switched on. Here the mode was set beforehand, so
// it stays on and control stays off after the exit event; whoever set the mode has to clear it.
// Without a given start, the animation uses an object named StartAnimPoint.
TEST_F(ScriptedAnimation, AModeAlreadyOnIsLeftOnAtTheEnd) {
    anim->set_AnimationMode(true);
    anim->Play("climbUpAnim");
    EXPECT_TRUE(player->enabled()) << "the mode was not switched on by the animation";
    h.StepSeconds(1.2f);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(anim->AnimationMode());
    EXPECT_FALSE(Control());
    EXPECT_NE(Engine::GameObject::Find("StartAnimPoint"), nullptr);
}

// A respawn can come in the middle of a scripted scene, so it has to clear the mode and give the
// capsule back, or the player would return unable to move.
TEST_F(ScriptedAnimation, ARespawnLeavesAnimationMode) {
    anim->set_AnimationMode(true);
    gm->RespawnPlayer();
    EXPECT_FALSE(anim->AnimationMode());
    EXPECT_TRUE(player->Controller()->enabled());
}

// ---------------------------------------------------------------- player areas

class PlayerAreas : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // The three volumes are 2 units wide and stand near different corners, so a test enters
        // one at a time, and the origin is outside them all and serves as the place to leave to.
        Load(R"(, { "id": "duct", "name": "Duct", "position": [10, 1, 10], "components": [
                 { "type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                 { "type": "GameCore.PlayerInVentilation" } ] },
             { "id": "breath", "name": "HoldBreath", "position": [-10, 1, 10], "components": [
                 { "type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                 { "type": "GameCore.HoldBreathTriggerArea" } ] },
             { "id": "narrow", "name": "Narrow", "position": [10, 1, -10], "components": [
                 { "type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                 { "type": "GameCore.PlayerSkinWigth", "targetWight": 0.01 } ] },
             { "id": "walk_target", "name": "WalkTarget", "position": [3, 0.05, 6] },
             { "id": "warden", "name": "Warden", "components": [ { "type": "GameCore.BoolCellContainer" } ] })");
        // The latched crouch is what the volume toggles.
        player->Movement().Crouch().crouchToggle =
            Amble::Player::MovementSettings::CrouchSettings::CrouchToggleOption::Both;
        StartMatch();
    }
    void MoveTo(const Vector3& at, int frames = 3) {
        // The player is placed directly, without walking, so the volumes see an entry or a leave
        // within the few steps that follow.
        player->transform()->set_position(at);
        h.Step(frames);
    }
};

TEST_F(PlayerAreas, ADuctVolumeFlipsTheDuctStateOnEntryAndBackOnLeaving) {
    EXPECT_FALSE(player->InVentilation());
    MoveTo(Vector3(10, 0.05f, 10));
    EXPECT_TRUE(player->InVentilation());
    // The duct covers x from 9 to 11, so 10.3 is still inside. Moving within it for ten frames
    // shows that the flip belongs to the entry and is not repeated while the player stays.
    MoveTo(Vector3(10.3f, 0.05f, 10), 10);
    EXPECT_TRUE(player->InVentilation()) << "staying does not flip it back";
    MoveTo(Vector3(0, 0.05f, 0));
    EXPECT_FALSE(player->InVentilation());
}

TEST_F(PlayerAreas, AHoldBreathVolumeCrouchesAtMostOncePerInterval) {
    h.StepSeconds(1.0f);
    MoveTo(Vector3(-10, 0.05f, 10), 2);
    EXPECT_TRUE(player->CrouchToggle()) << "crouched on entry";
    // The player leaves two frames after the crouch, so standing up is due but held back. At about
    // 0.9 s after the crouch he is still down, and at about 1.2 s he is up: the request is kept
    // until the interval of one second has passed, not dropped.
    MoveTo(Vector3(0, 0.05f, 0), 2);
    EXPECT_TRUE(player->CrouchToggle()) << "a change within the interval waits";
    h.StepSeconds(0.8f);
    EXPECT_TRUE(player->CrouchToggle());
    h.StepSeconds(0.3f);
    EXPECT_FALSE(player->CrouchToggle()) << "stood up a second after the crouch";
}

TEST_F(PlayerAreas, APlayerAlreadyCrouchingIsNotToggled) {
    h.StepSeconds(1.0f);
    // The volume works by toggling, so without a look at the current state it would make a
    // crouching player stand up on entry.
    player->set_CrouchToggle(true);
    MoveTo(Vector3(-10, 0.05f, 10), 5);
    EXPECT_TRUE(player->CrouchToggle());
}

// The volume acts on entry and only for a crouching player. The standing visit comes first to show
// that leaving without a change does not write back a width that was never saved. The crouched
// visit then gives the width from the scene, 0.01, and leaving restores the one read at the start.
TEST_F(PlayerAreas, ANarrowPassageChangesTheSkinOfACrouchingPlayerAndGivesItBackOnLeaving) {
    Engine::CharacterController* cc = player->Controller();
    const float skin = cc->skinWidth();
    MoveTo(Vector3(10, 0.05f, -10));
    EXPECT_FLOAT_EQ(cc->skinWidth(), skin) << "standing: unchanged";
    MoveTo(Vector3(0, 0.05f, 0));
    EXPECT_FLOAT_EQ(cc->skinWidth(), skin) << "a leave after no change restores nothing";
    player->Movement().Crouch().crouchToggle =
        Amble::Player::MovementSettings::CrouchSettings::CrouchToggleOption::Both;
    player->set_CrouchToggle(true);
    // The crouch needs a few steps to take effect, and the volume looks at it on entry, so it must
    // be in place before the move.
    h.Step(3);
    MoveTo(Vector3(10, 0.05f, -10));
    EXPECT_FLOAT_EQ(cc->skinWidth(), 0.01f);
    MoveTo(Vector3(0, 0.05f, 0));
    EXPECT_FLOAT_EQ(cc->skinWidth(), skin);
}

TEST_F(PlayerAreas, AGuidedWalkMovesThePlayerToItsTargetWithTheCapsuleOff) {
    auto* walk = player->gameObject()->AddComponent<CommonSystem::TargetWallker>();
    auto* warden = Engine::GameObject::Find("Warden")->GetComponent<BoolCellContainer>();
    walk->ActiveWardenObject.Reset(warden);
    int got = 0;
    walk->OnPlayerGot.AddListener([&] { ++got; });
    walk->SetTargetPos(Engine::GameObject::Find("WalkTarget")->transform());
    EXPECT_FALSE(player->Controller()->enabled());
    // Half a second at three units a second covers 1.5, from z 4 to 5.5, with the target at z 6.
    // The walk ends within 0.1 of the target, after about 0.63 s, so the next check at 0.8 s finds
    // it done. The final position may therefore fall short by that much.
    h.StepSeconds(0.5f);
    EXPECT_NEAR(Position().z, 4.0f + 1.5f, 0.1f) << "three units a second";
    EXPECT_EQ(got, 0);
    h.StepSeconds(0.3f);
    EXPECT_EQ(got, 1);
    EXPECT_FALSE(walk->enabled());
    EXPECT_FALSE(warden->enabled()) << "its enabled flag flipped";
    EXPECT_TRUE(player->Controller()->enabled());
    EXPECT_NEAR(Position().z, 6.0f, 0.11f);

    // A target within 0.1 completes on the first frame.
    walk->set_enabled(true);
    walk->SetTargetPos(player->transform());
    h.Step();
    EXPECT_EQ(got, 2);
}

}  // namespace
}  // namespace MatchTest
