// The chase, the catch, the recoil and what a running catch ignores, in the flat room.
#include <memory>
#include <vector>

#include "BotSceneFixture.h"
#include "GameCore/Bot/CatchPlayer.h"
#include "GameCore/Bot/CharacterSteps.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Bot/FSM/Attacked.h"
#include "GameCore/Bot/FSM/Killing.h"
#include "GameCore/Bot/FSM/Observation.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavigationWorld.h"

namespace BotTest {
namespace {

using FMS::StateEnum;

// Forces or provokes the bot's states, lets time pass and checks what was announced. The fixture
// listens to two static events and fills two lists: the states entered and the results of finished
// matches. Tests read the current state through Top() and the history through the lists, which
// also reveal repeats and states already left. Most time steps are chosen to fall just before and
// just after an expected moment.
class Chase : public BotScene {
protected:
    void SetUp() override {
        BotScene::SetUp();
        onFinish = GameCore::Action<bool>([this](bool won) { finishes.push_back(won); });
        GameCore::GameEventManager::onFinishGame.Subscribe(onFinish);
        onState = Character::Bot::BotHandler([this](FMS::IState*, FMS::IState* s) { entered.push_back(s->State()); });
        Character::Bot::OnState.Subscribe(onState);
    }
    void TearDown() override {
        // The events are static and outlive the test, while the handlers capture this fixture.
        // They are removed before the base tears the scene down, so nothing calls into a destroyed
        // object.
        GameCore::GameEventManager::onFinishGame.UnSubscribe(onFinish);
        Character::Bot::OnState.UnSubscribe(onState);
        BotScene::TearDown();
    }
    StateEnum Top() const { return bot->CurrentState()->State(); }
    // Counts entries, not the current state: after Killing, Patrol, Killing it gives 2 for
    // Killing.
    int Count(StateEnum s) const { return static_cast<int>(std::count(entered.begin(), entered.end(), s)); }

    // Handlers are kept as members because unsubscribing needs the same ones that were subscribed.
    GameCore::Action<bool> onFinish;
    Character::Bot::BotHandler onState;
    // One element per report, false for a lost match, so the size also shows a result reported
    // twice.
    std::vector<bool> finishes;
    std::vector<StateEnum> entered;
};

TEST_F(Chase, APlayerSeenInReachIsCaughtAtOnceAndReportedWhenTheAttackNeverReachesItsFatalFrame) {
    Load("", "", 19);
    ASSERT_TRUE(NavigationWorld::Current()->HasMesh());
    bot->_targetPoint = Vector3(0, 0, 15);  // the last patrol target, far from the bot
    PlacePlayer({0, 0, 2});
    h->StepSeconds(0.6f);
    ASSERT_EQ(Top(), StateEnum::Killing);
    // The bot passed through the chase exactly once before the catch, although only the catch is
    // still visible as the current state.
    EXPECT_EQ(Count(StateEnum::Pursuit), 1);
    EXPECT_TRUE(finishes.empty()) << "waits for the fatal frame";
    // No animator here: the wait is given up after the fixed time, once.
    h->StepSeconds(4.0f);
    EXPECT_TRUE(finishes.empty());
    h->StepSeconds(1.5f);
    EXPECT_EQ(finishes, std::vector<bool>{false});
    // More time passes to show that giving up does not report again.
    h->StepSeconds(2.0f);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(Chase, ARunningCatchIgnoresLuresAndASecondCatch) {
    Load("", "", 19);
    bot->ChangeState(std::make_shared<FMS::Killing>(), false);
    ASSERT_EQ(Top(), StateEnum::Killing);
    GameCore::GameEventManager::OnAttention.Invoke(GameCore::Attention(Vector3(3, 0, 3)));
    EXPECT_EQ(Top(), StateEnum::Killing) << "a lure would replace the catch";
    auto* trigger = bot->gameObject()->AddComponent<Character::CatchPlayer>();
    trigger->OnTriggerEnter(player->GetComponentInChildren<Collider>());
    // Replacing one catch with another would leave the current state looking the same, so the
    // number of entries is checked.
    EXPECT_EQ(Count(StateEnum::Killing), 1) << "a second catch would spend a second try";
    // The first catch must still run to its end and report once, which shows that the ignored
    // events did not cancel it.
    h->StepSeconds(6);
    EXPECT_EQ(finishes, std::vector<bool>{false});
}

TEST_F(Chase, AnUnseenPlayerLeadsToObservationWithoutAPathAndThawingEndsTheChase) {
    Load("", "", 19);
    bot->ChangeState(std::make_shared<FMS::Pursuit>(), false);
    ASSERT_EQ(Top(), StateEnum::Pursuit);
    bot->OnFreeze(true);
    EXPECT_EQ(Top(), StateEnum::Pursuit) << "freezing changes nothing";
    // No step runs between the calls, so the change to observation happens inside the thaw itself.
    bot->OnFreeze(false);
    EXPECT_EQ(Top(), StateEnum::Observation);
}

TEST_F(Chase, TheRecoilGivesControlBackAndPatrolsAfterTheWeaponTimeUnlessItWasLeft) {
    Load("", "", 19);
    bot->ChangeState(std::make_shared<FMS::Attacked>(), false);
    ASSERT_EQ(Top(), StateEnum::Attacked);
    EXPECT_FLOAT_EQ(FMS::Attacked::RecoilTime(), 4);
    // Together with the next step this brackets the recoil of 4 s: still running at 3.8 s, over at
    // 4.2 s.
    h->StepSeconds(3.8f);
    EXPECT_EQ(Top(), StateEnum::Attacked);
    h->StepSeconds(0.4f);
    EXPECT_EQ(Top(), StateEnum::Patrol);

    bot->ChangeState(std::make_shared<FMS::Attacked>(), false);
    bot->ChangeState(std::make_shared<FMS::Observation>(), false);
    // The first half of the test has already entered a patrol, so later entries are compared with
    // this count instead of zero.
    int patrols = Count(StateEnum::Patrol);
    h->StepSeconds(0.5f);
    // The catch holds the bot while the old recoil's time runs out, at 0.5 + 4.0 = 4.5 s against
    // its 4 s. Without an animator the catch is still waiting then, so a new patrol could only
    // come from the recoil.
    bot->ChangeState(std::make_shared<FMS::Killing>(), false);
    h->StepSeconds(4.0f);
    EXPECT_EQ(Count(StateEnum::Patrol), patrols) << "the recoil left behind forces no patrol";
}

TEST_F(Chase, ACellTurningTrueAnnouncesTheBotLeavingTheHouseAndANewBotHasItsStepsOn) {
    // Set before the load, because it is the creation of the bot that has to switch the flag back
    // on.
    GameCore::CharacterSteps::BotStepsSound = false;  // as a sneak cut short by the last match leaves it
    Load(R"(, { "id": "gate", "name": "Gate", "components": [ { "type": "GameCore.BoolCellContainer" },
              { "type": "GameCore.OnBotOpenDoor", "isActive": "#gate" } ] })",
         "", 19);
    EXPECT_TRUE(GameCore::CharacterSteps::BotStepsSound);
    int exits = 0;
    GameCore::Action<> onExit([&exits] { ++exits; });
    Character::Bot::OnExitHomeEvent.Subscribe(onExit);
    auto* cell = GameObject::Find("Gate")->GetComponent<GameCore::BoolCellContainer>();
    cell->SetValue(true);
    cell->SetValue(false);
    // True, false, true gives two announcements, as only the turns to true count.
    cell->SetValue(true);
    // The handler refers to the local counter, so it must be removed before the test returns.
    Character::Bot::OnExitHomeEvent.UnSubscribe(onExit);
    EXPECT_EQ(exits, 2);
}

// The attack of one second ends in the fatal frame, or back in the idle loop when it has none.
std::string AttackAnimations(bool reachesFatalFrame) {
    // Only the attack's destination depends on the flag. An exit time of 1 with no blend leaves
    // the attack after its full second. The first piece is made a string because two plain
    // literals cannot be joined with a plus.
    return std::string(R"({ "parameters": [ { "name": "RandomAttack", "type": "Trigger" } ],
        "layers": [ { "name": "Base Layer", "stateMachine": { "defaultState": "idle", "states": [
          { "name": "idle", "length": 1, "loop": true, "transitions": [
              { "destination": "attack", "duration": 0, "conditions": [ { "mode": "If", "parameter": "RandomAttack" } ] } ] },
          { "name": "attack", "length": 1, "transitions": [ { "destination": ")") +
           (reachesFatalFrame ? "FatalFrame" : "idle") + R"(", "hasExitTime": true, "exitTime": 1, "duration": 0 } ] },
          { "name": "FatalFrame", "length": 1 } ] } } ] })";
}

class AnimatedCatch : public Chase, public ::testing::WithParamInterface<bool> {};

TEST_P(AnimatedCatch, TheCatchIsReportedAtTheFatalFrameOrAfterTheAttackAndASecond) {
    const bool reaches = GetParam();
    // Added before the load, so that animation is available when the scene creates its Animator.
    h->runtime().AddModule(std::make_unique<AnimationWorld>());
    Load(R"(, { "id": "rig", "name": "Rig", "parent": "bot", "components": [ { "type": "Engine.Animator" },
              { "type": "Character.BotAnimController", "_animator": "#rig" } ] })",
         "", 19);
    auto* animator = GameObject::Find("Rig")->GetComponent<Animator>();
    std::string error;
    animator->set_runtimeAnimatorController(
        AnimatorController::FromJson(AttackAnimations(reaches), "bot.controller", &error));
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_NE(bot->AnimController(), nullptr);
    // One step lets the animator start in idle, the only state from which the attack trigger leads
    // on.
    h->Step();
    bot->ChangeState(std::make_shared<FMS::Killing>(), false);
    // The attack is still running at 0.8 s, so neither case may report yet.
    h->StepSeconds(0.8f);
    EXPECT_TRUE(finishes.empty());
    // Now 1.2 s in: the case with a fatal frame has reported, the other has just returned to idle.
    h->StepSeconds(0.4f);
    EXPECT_EQ(finishes.size(), reaches ? 1u : 0u) << "at the fatal frame, one second in";
    // At 2.2 s the case without a fatal frame has passed its limit of 1 + 1 = 2 s. The other must
    // still have its single report.
    h->StepSeconds(1.0f);
    EXPECT_EQ(finishes, std::vector<bool>{false}) << "without it: the attack's second and one more";
}

// Runs the test with false and with true, so both endings of the attack are covered.
INSTANTIATE_TEST_SUITE_P(FatalFrame, AnimatedCatch, ::testing::Bool());

}  // namespace
}  // namespace BotTest
