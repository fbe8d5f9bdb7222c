// A whole match through the match controller: the start order, the spawn pose, catches spending
// tries and respawning, the last try, escaping, burning and leaving, and the resources picked up
// reaching the user's pack exactly once.
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/User/SaveManager.h"
#include "MatchFixture.h"
#include "engine/storage/PlayerPrefs.h"

namespace MatchTest {
namespace {

using Res::TypeEnum::COINS;
using Res::TypeEnum::EXP;
using Res::TypeEnum::HEARTS;

// Adds an event log to the fixture. Record has to run before Load, because the cover is raised
// while the scene is loading and would be missed afterwards.
class MatchFlow : public MatchFixture {
protected:
    // Records the steps of the start as they happen.
    void Record() {
        // The flag tells whether the camera picture is shown, so false is logged as "cover".
        cover = Action<bool>([this](bool on) { log.push_back(on ? "uncover" : "cover"); });
        // gm is read when the event fires, not when the handler is made. Before Load has set it,
        // the entry would be "start -1"; the start comes with a later step, so the tries are
        // logged.
        started = Action<>([this] { log.push_back("start " + std::to_string(gm ? gm->ReplayTries : -1)); });
        spawned = Action<>([this] { log.push_back("spawn"); });
        CameraRenderDisabler::OnCameraState.Subscribe(cover);
        GameEventManager::OnStartMatch.Subscribe(started);
        GameEventManager::OnPlayerSpawn.Subscribe(spawned);
    }
    // The handlers capture this and the events are static, so they must be removed before the
    // fixture is gone. This also runs for tests that did not call Record, with handlers that were
    // not subscribed.
    void TearDown() override {
        CameraRenderDisabler::OnCameraState.UnSubscribe(cover);
        GameEventManager::OnStartMatch.UnSubscribe(started);
        GameEventManager::OnPlayerSpawn.UnSubscribe(spawned);
        MatchFixture::TearDown();
    }
    // The caught screen's countdown.
    void WaitForRespawn() { h.StepSeconds(3.2f); }

    std::vector<std::string> log;
    // Kept as members so that TearDown can hand UnSubscribe the same handlers that Record
    // subscribed.
    Action<bool> cover;
    Action<> started, spawned;
};

// Compares the whole log after each stage, so an event that comes too early, twice or out of order
// fails as well as a missing one. IsFirstHealth holds after the first frame and is gone once the
// spawn of the second frame has happened.
TEST_F(MatchFlow, StartsCoveredThenSpawnsOneFrameLaterAndUncovers) {
    Record();
    Load();
    EXPECT_EQ(log, (std::vector<std::string>{"cover"})) << "covered when created";
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"cover", "start 2"})) << "tries set before the match starts";
    EXPECT_TRUE(gm->IsFirstHealth());
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"cover", "start 2", "spawn", "uncover"}));
    EXPECT_FALSE(gm->IsFirstHealth());
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::InGame);
    // The scene places ItemCamera inactive and Find returns active objects, so finding it shows
    // that the match turned it on.
    EXPECT_TRUE(Engine::GameObject::Find("ItemCamera")) << "the item camera is on";
    EXPECT_FALSE(bot->gameObject()->activeSelf()) << "hidden until the player leaves the start room";
    EXPECT_EQ(Engine::Debug::ErrorCount(), 0);
}

TEST_F(MatchFlow, TheSpawnPoseIsThePlacedPoseWithALevelView) {
    Load();
    // Set after loading, so the spawn has a wrong view to correct. The expected angles are 90 for
    // x, from the player's placed rotation, and 0 for y, a level view.
    player->TargetLookAngles = Vector2(10, 40);
    StartMatch();
    EXPECT_NEAR(Position().x, 3.0f, 0.01f);
    EXPECT_NEAR(Position().z, 4.0f, 0.01f);
    EXPECT_NEAR(player->LookAngles.x, 90.0f, 1e-3f);
    EXPECT_NEAR(player->LookAngles.y, 0.0f, 1e-3f);
    EXPECT_EQ(player->LookAngles, player->TargetLookAngles);
    EXPECT_TRUE(player->enabled());
    EXPECT_EQ(player->animController.get(), player->GetComponent<PlayerAnimController>()) << "found at start";
}

TEST_F(MatchFlow, ACatchSpendsATryAndTheCaughtScreenRespawnsAtTheSpawn) {
    Load();
    StartMatch();
    // Moves the player away from (3, 4) and makes him crouch, so the checks at the end can tell a
    // real respawn from a player who was left alone.
    player->transform()->set_position(Vector3(-5, 0.05f, -5));
    player->set_CrouchToggle(true);
    Catch();
    EXPECT_EQ(gm->ReplayTries, 1);
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::PlayerCaught);
    EXPECT_FALSE(player->enabled()) << "stopped by the catch";
    h.StepSeconds(2.5f);
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::PlayerCaught) << "the screen counts three seconds";
    // 2.5 s and 0.7 s make 3.2 s, just past the three seconds that the screen counts.
    h.StepSeconds(0.7f);
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::InGame);
    EXPECT_TRUE(player->enabled());
    EXPECT_FALSE(player->CrouchToggle());
    EXPECT_NEAR(Position().x, 3.0f, 0.05f);
    EXPECT_NEAR(Position().z, 4.0f, 0.05f);
}

// Follows the tries down: the first catch takes them from 2 to 1, the second from 1 to 0, and the
// player still respawns. A catch with 0 left has no try to spend and goes to the film, then to the
// game over screen.
TEST_F(MatchFlow, ThePlayerSurvivesTwoCatchesAndTheThirdEndsTheMatchAfterTheLoseFilm) {
    Load();
    StartMatch();
    Catch();
    WaitForRespawn();
    Catch();
    EXPECT_EQ(gm->ReplayTries, 0);
    WaitForRespawn();
    ASSERT_EQ(UIManager::StateId(), ScreenStateEnum::InGame);
    Catch();
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::Cutscene) << "the Lose film plays";
    // The film object starts inactive, so Find sees it only while the film is showing; the same
    // lookup fails after the end.
    EXPECT_TRUE(Engine::GameObject::Find("LoseFilm"));
    h.StepSeconds(kFilmSeconds + 0.2f);
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::GameOver);
    EXPECT_FALSE(Engine::GameObject::Find("LoseFilm")) << "hidden once it ended";
    EXPECT_FALSE(player->enabled());
}

// The Easy row grants two tries, yet one is expected. The save flag must be set before the first
// frame, because that is when the tries are fixed.
TEST_F(MatchFlow, APlayerWhoFinishedOnlyTheGameTutorialHasOneTry) {
    SaveManager::set_IsFinishGameTutorial(true);
    MakeDifficulty();
    auto& config = DifficultyController::Config->GetDataById(DifficultyType::Easy)->difficulty.gameConfig;
    // Gives the Easy row, which MakeDifficulty picks by default, plain objects as its two
    // templates. They are marked to survive the scene load, and Load keeps the edited config
    // because one already exists.
    for (auto* templ : {&config.InteractiveTemplate, &config.FurnitureTemplate}) {
        auto* go = Engine::GameObject::Create("Template");
        Engine::Object::DontDestroyOnLoad(go);
        templ->Reset(go);
    }
    Load();
    h.Step();
    EXPECT_EQ(gm->ReplayTries, 1);
}

TEST_F(MatchFlow, EscapingThroughASceneEventPlaysTheWinFilmAndAddsTheReward) {
    Load(R"(, { "id": "exit_cell", "name": "ExitReached", "components": [ { "type": "GameCore.BoolCellContainer" } ] },
             { "id": "exit", "name": "Exit", "components": [
                 { "type": "GameCore.MonoGameEvent", "_type": 1, "_cell": "#exit_cell", "_targetValue": true } ] })");
    StartMatch();
    const double before = UserCoins();
    GameEventManager::onCollectResource.Invoke(COINS, 5);
    // Setting the cell to the event's target value starts the ending. The screen is checked
    // without a step in between, so the whole chain has to run inside SetValue.
    Engine::GameObject::Find("ExitReached")->GetComponent<BoolCellContainer>()->SetValue(true);
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::Cutscene);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    ASSERT_TRUE(gm->ItemCamera);
    EXPECT_FALSE(gm->ItemCamera->activeSelf()) << "off during the won ending";
    // Asked from the service instead of taken from kEscapeReward, so the expected sum uses the
    // same reward with bonus as the match.
    const double reward =
        DifficultyController::Instance()->GetCurrentDifficultyData()->NonChangeData.GetRewardEscapeWithBonus();
    EXPECT_DOUBLE_EQ(gm->res.Get(COINS).Value, 5 + reward) << "the match pack keeps its amounts";
    EXPECT_DOUBLE_EQ(UserCoins(), before + 5 + reward);
    h.StepSeconds(kFilmSeconds + 0.2f);
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::GameOver);
}

// The parameter tells whether RateUs is already stored when the match is won.
class GhostWin : public MatchFlow, public ::testing::WithParamInterface<bool> {};

TEST_P(GhostWin, WinningAGhostMatchStoresCompleteGhostUnlessRateUsIsStored) {
    const bool rated = GetParam();
    // In the false case the key is not written at all, so the test covers a missing key and not a
    // stored 0.
    if (rated) Engine::PlayerPrefs::SetInt("RateUs", 1);
    // Has to come before Load, which would otherwise make a config with Easy as the current row.
    MakeDifficulty(DifficultyType::Ghost);
    Load();
    StartMatch();
    GameEventManager::InvokeEvent(GameEventManager::GameEventType::onPlayerWin);
    EXPECT_EQ(Engine::PlayerPrefs::HasKey("CompleteGhost"), !rated);
    if (!rated) {
        EXPECT_TRUE(SaveManager::GetBool("CompleteGhost"));
    }
}

// The function turns the flag into the last part of the test name, Absent or Stored, in place of
// an index.
INSTANTIATE_TEST_SUITE_P(RateUs, GhostWin, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Stored") : std::string("Absent"); });

TEST_F(MatchFlow, BurningHandsNothingOverAndEndsInTheGameOverScreen) {
    Load();
    StartMatch();
    GameEventManager::onCollectResource.Invoke(COINS, 5);
    // Taken after the pick-up, so an equal value at the end means the 5 coins stayed in the match
    // pack.
    const double before = UserCoins();
    int others = 0;
    // A won ending adds 100 and a lost one adds 1, so a total of 1 proves a single call with
    // false: two lost calls would give 2, and a won one at least 100.
    Action<bool> other([&](bool won) { others += won ? 100 : 1; });
    GameEventManager::onFinishGame.Subscribe(other);
    gm->PlayerBurned();
    // The handler refers to a local variable, so it is removed before the test returns.
    GameEventManager::onFinishGame.UnSubscribe(other);
    EXPECT_EQ(others, 1) << "the other listeners hear a lost ending";
    EXPECT_DOUBLE_EQ(UserCoins(), before);
    EXPECT_EQ(gm->ReplayTries, kLives) << "no try spent";
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::GameOver);
}

TEST_F(MatchFlow, LeavingHandsTheMatchPackOverOnce) {
    Load();
    StartMatch();
    const double before = UserCoins();
    GameEventManager::onCollectResource.Invoke(COINS, 4);
    UIEventManager::OnExitToMenu.Invoke();
    // The extra frames give a second hand-over the chance to show: the user must have 4 coins
    // more, not 8.
    h.Step(2);
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::GameOver);
    EXPECT_DOUBLE_EQ(UserCoins(), before + 4);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
}

// Follows the difference between the two packs. Five coins reach the user at the first catch.
// After 2.5 more the match pack holds 7.5, and the second catch passes on just the 2.5; passing
// the whole pack again would make it 12.5.
TEST_F(MatchFlow, EachPickUpReachesTheUserOnceAcrossCatchesAndTheEnding) {
    Load();
    StartMatch();
    const double coins = UserCoins();
    const double hearts = UserData::res().Get(HEARTS).Value;
    GameEventManager::onCollectResource.Invoke(COINS, 5);
    GameEventManager::onCollectResource.Invoke(HEARTS, 1);
    Catch();
    EXPECT_DOUBLE_EQ(UserCoins(), coins + 5);
    WaitForRespawn();
    GameEventManager::onCollectResource.Invoke(COINS, 2.5);
    Catch();
    EXPECT_DOUBLE_EQ(UserCoins(), coins + 7.5) << "only what was gained since the last hand-over";
    EXPECT_DOUBLE_EQ(UserData::res().Get(HEARTS).Value, hearts + 1);
    WaitForRespawn();
    // The match pack drops to 0 hearts although 1 was already handed over, so the difference at
    // the win is -1. The user's hearts must stay as they are.
    gm->res.Get(HEARTS).Spend(1);  // a try paid from both packs
    GameEventManager::InvokeEvent(GameEventManager::GameEventType::onPlayerWin);
    EXPECT_DOUBLE_EQ(UserCoins(), coins + 7.5 + kEscapeReward);
    EXPECT_DOUBLE_EQ(UserData::res().Get(HEARTS).Value, hearts + 1) << "a spent amount is not taken again";
    EXPECT_DOUBLE_EQ(gm->res.Get(COINS).Value, 7.5 + kEscapeReward) << "running totals for the counters";
}

TEST_F(MatchFlow, PickUpsAnnounceTheirTextAndExperienceCountsWithoutTheMultiplier) {
    // An odd value set before loading, so that the 0 expected below can come only from the reset.
    GameManager::ExpNoMultiplier = 99;
    Load();
    EXPECT_FLOAT_EQ(GameManager::ExpNoMultiplier, 0.0f) << "reset for the new match";
    StartMatch();
    std::vector<std::string> texts;
    Action<std::string> onText([&](const std::string& t) { texts.push_back(t); });
    UIEventManager::OnInGamePickUp.Subscribe(onText);
    // Experience goes into the match pack in full, 10, while ExpNoMultiplier gets the amount with
    // the multiplier divided out: 10 / (1 + 0.5), about 6.67.
    GameManager::SkillExpMultiplier = 0.5f;
    GameEventManager::onCollectResource.Invoke(COINS, 5);
    GameEventManager::onCollectResource.Invoke(COINS, 2.5);
    GameEventManager::onCollectResource.Invoke(HEARTS, 1);
    GameEventManager::onCollectResource.Invoke(EXP, 10);
    UIEventManager::OnInGamePickUp.UnSubscribe(onText);
    // Coins show their amount without needless zeros, 5 and 2.5, a heart shows its picture alone,
    // and experience still raises the event but with an empty text.
    EXPECT_EQ(texts, (std::vector<std::string>{"+ <sprite=\"COINS\" index=0> 5", "+ <sprite=\"COINS\" index=0> 2.5",
                                               "<sprite=\"HEART\" index=0>", ""}));
    EXPECT_DOUBLE_EQ(gm->res.Get(EXP).Value, 10);
    EXPECT_NEAR(GameManager::ExpNoMultiplier, 10.0f / 1.5f, 1e-5f);
}

}  // namespace
}  // namespace MatchTest
