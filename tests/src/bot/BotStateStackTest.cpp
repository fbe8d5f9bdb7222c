// The bot's state stack as the rest of the game relies on it, and the bot's status holder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotDistance.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/FSM/CheckAttention.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/testing/EngineHarness.h"

using Character::Bot;
using FMS::StateEnum;
using GameCore::BotStatus;

namespace {

// A state that writes what happens to it.
class Probe : public FMS::IState {
public:
    // The log is kept by reference, so the probes of one test write into one list and their order
    // across states can be compared. It has to outlive them.
    Probe(std::string name, StateEnum kind, std::vector<std::string>& log) : name_(std::move(name)), kind_(kind), log_(log) {}
    uint8_t DangerIndex() const override { return 1; }
    StateEnum State() const override { return kind_; }
    void Enter(Bot*) override { log_.push_back("enter " + name_); }
    void Execute(Bot*) override {}
    void Exit(Bot*) override { log_.push_back("exit " + name_); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    StateEnum kind_;
    std::vector<std::string>& log_;
};

// Gives a probe its own name and any other state the word kind with its enum number, so the
// creation's patrol reads as kind6 in the expectations below.
std::string NameOf(FMS::IState* s) {
    if (!s) return "none";
    if (auto* p = dynamic_cast<Probe*>(s)) return p->name();
    return "kind" + std::to_string(static_cast<int>(s->State()));
}

class BotStack : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::ClearCache();
        // The status is static, so one left by an earlier test would otherwise decide how this bot
        // starts.
        BotStatus::set_Status(BotStatus::StatusState::Normal);
        // The scene has no player and no floor; the stack tests change states by hand and need
        // only the bot and its agent.
        h.LoadSceneJson(R"({ "objects": [ { "id": "bot", "name": "Bot", "components": [
            { "type": "Engine.NavMeshAgent" }, { "type": "Character.Bot", "SpeedPatrulMove": 1.5 } ] } ] })");
        bot = BotStatus::Bot();
        ASSERT_NE(bot, nullptr);
        h.Step();  // Start: the bot's own state handler
        // Subscribing after the creation keeps the first patrol out of the list, so a test starts
        // with no events.
        handler = Bot::BotHandler([this](FMS::IState* o, FMS::IState* n) { events.push_back(NameOf(o) + ">" + NameOf(n)); });
        Bot::OnState.Subscribe(handler);
    }
    // The event is static and the handler refers to this fixture, so it must go before the fixture
    // does.
    void TearDown() override { Bot::OnState.UnSubscribe(handler); }

    std::shared_ptr<Probe> Make(const std::string& name, StateEnum kind) { return std::make_shared<Probe>(name, kind, log); }

    Engine::Testing::EngineHarness h;
    Bot* bot = nullptr;
    // The log holds Enter and Exit as the probes get them, and the events hold what OnState
    // announces. A resumed state shows in neither, which is how the tests tell resuming from
    // entering.
    std::vector<std::string> log, events;
    Bot::BotHandler handler;
};

TEST_F(BotStack, TheBotPatrolsFromItsCreation) {
    ASSERT_NE(bot->CurrentState(), nullptr);
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol);
    // The agent already has the speed from the scene, so the patrol was entered after the scene's
    // fields had been read.
    EXPECT_FLOAT_EQ(bot->Agent()->speed(), 1.5f) << "entered at the scene's patrol speed";
    EXPECT_EQ(bot->StatesStack.size(), 1u);
}

TEST_F(BotStack, ADifferentKindIsEnteredAndAnnounced) {
    bot->ChangeState(Make("observe", StateEnum::Observation), false);
    // The patrol is no probe, so its own Exit leaves no trace here.
    EXPECT_EQ(log, (std::vector<std::string>{"enter observe"}));
    EXPECT_EQ(events, (std::vector<std::string>{"kind6>observe"})) << "the left patrol is the old state";
    EXPECT_EQ(NameOf(bot->CurrentState()), "observe");
    EXPECT_EQ(bot->PrevState()->State(), StateEnum::Patrol);
}

TEST_F(BotStack, TheSameKindBelowAnInterruptionIsResumedWithoutEnter) {
    // AddState puts the door on top and leaves the patrol below it, without an exit.
    bot->AddState(Make("door", StateEnum::InteractionDoors));
    events.clear();
    // The patrol passed in is only compared by kind. Since one lies below the door, the door is
    // taken off, the old one goes on and the new object is dropped.
    bot->ChangeState(std::make_shared<FMS::Patrol>(), false);
    EXPECT_EQ(log, (std::vector<std::string>{"enter door", "exit door"}));
    EXPECT_TRUE(events.empty()) << "no OnState for a resumed state";
    ASSERT_EQ(bot->StatesStack.size(), 1u);
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol);
    // The previous state is the door that was just left, although no event was raised for the
    // change.
    EXPECT_EQ(NameOf(bot->PrevState()), "door");
}

TEST_F(BotStack, WithResetTheStateBelowIsReplacedWithoutExit) {
    bot->ChangeState(Make("patrol1", StateEnum::Patrol), true);  // replaces the creation's patrol
    bot->AddState(Make("door", StateEnum::InteractionDoors));
    // Only what the next change does is of interest, so the entries made while building the stack
    // are cleared.
    log.clear();
    events.clear();
    // With reset the patrol below is not resumed: the door gets its Exit, the old patrol is
    // removed silently and the new one is entered on an empty stack.
    bot->ChangeState(Make("patrol2", StateEnum::Patrol), true);
    EXPECT_EQ(log, (std::vector<std::string>{"exit door", "enter patrol2"})) << "patrol1 leaves without Exit";
    EXPECT_EQ(events, (std::vector<std::string>{"door>patrol2"})) << "on an empty stack the interruption left is the old state";
    EXPECT_EQ(bot->StatesStack.size(), 1u);
}

TEST_F(BotStack, OnAnEmptyStackThePreviousStateIsTheOldOne) {
    bot->ChangeState(Make("run", StateEnum::RunAwayFromHouse), false);
    // Emptying the stack by hand leaves the previous state as it was, and that is the patrol left
    // when the run began.
    bot->StatesStack.clear();
    events.clear();
    bot->ChangeState(Make("sneak", StateEnum::Sneak), false);
    // The old state named is therefore the patrol and not the run, which went without being left.
    EXPECT_EQ(events, (std::vector<std::string>{"kind6>sneak"}));
}

TEST_F(BotStack, ALureBecomesACheckAndAFarBotHearsOnlyLoudOnes) {
    // The event is static, and the bot hears it through the subscription it made itself, so this
    // covers the whole way from the event to the state.
    GameCore::GameEventManager::OnAttention.Invoke(GameCore::Attention(Engine::Vector3(1, 0, 2)));
    ASSERT_EQ(bot->CurrentState()->State(), StateEnum::CheckAttention);
    auto* check = static_cast<FMS::CheckAttention*>(bot->CurrentState());
    EXPECT_FLOAT_EQ(check->attention.targetPosition.z, 2);
    EXPECT_FALSE(check->isWalk);

    // The bot goes back to its patrol first, so the check left from the first lure cannot be
    // mistaken for a reaction to the next.
    bot->ChangeState(std::make_shared<FMS::Patrol>(), false);
    bot->IsFar = true;
    bot->OnAttention(GameCore::Attention(Engine::Vector3(0, 0, 0)));
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol) << "quiet lure, far bot";
    GameCore::Attention loud(Engine::Vector3(0, 0, 0));
    // The flag is off unless set, so the lure above counted as quiet.
    loud.Loud = true;
    bot->OnAttention(loud);
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::CheckAttention);
}

TEST_F(BotStack, ADoorThatResumesTheStateBelowKeepsTheLurePending) {
    bot->AddState(Make("door", StateEnum::InteractionDoors));
    // During a door the lure is only stored. It is used up when a state is entered whose old state
    // is a door.
    bot->OnAttention(GameCore::Attention(Engine::Vector3(1, 0, 0)));
    bot->ChangeState(std::make_shared<FMS::Patrol>(), false);  // the patrol below resumes: no entry
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol);
    // This is a real entry, but the patrol is the state left, so the stored lure stays where it
    // is.
    bot->ChangeState(Make("wander", StateEnum::WanderOnRoom), false);
    EXPECT_EQ(NameOf(bot->CurrentState()), "wander") << "its old state is the patrol, not a door";
    bot->AddState(Make("door2", StateEnum::InteractionDoors));
    // Reset is needed because a wander lies below the door and would otherwise be resumed without
    // an entry. The entry after the door is what releases the lure.
    bot->ChangeState(Make("wander again", StateEnum::WanderOnRoom), true);  // entered after a door state
    ASSERT_EQ(bot->CurrentState()->State(), StateEnum::CheckAttention);
    // The target is the one stored before the first door, so it has survived a resume and an
    // ordinary change of state.
    EXPECT_FLOAT_EQ(static_cast<FMS::CheckAttention*>(bot->CurrentState())->attention.targetPosition.x, 1);
}

TEST_F(BotStack, APursuitIgnoresLures) {
    bot->ChangeState(Make("chase", StateEnum::Pursuit), false);
    // The bot is called directly, so the chase that stays on top shows the bot's own decision to
    // drop the lure.
    bot->OnAttention(GameCore::Attention(Engine::Vector3(0, 0, 0)));
    EXPECT_EQ(NameOf(bot->CurrentState()), "chase");
}

TEST_F(BotStack, DuringADoorOnlyTheLastLureIsKeptForWhenTheDoorEnds) {
    bot->ChangeState(Make("wander", StateEnum::WanderOnRoom), false);
    bot->AddState(Make("door", StateEnum::InteractionDoors));
    bot->OnAttention(GameCore::Attention(Engine::Vector3(1, 0, 0)));
    // There is room for one stored lure, and a later one replaces it: the check at the end goes to
    // x = 2, not 1.
    bot->OnAttention(GameCore::Attention(Engine::Vector3(2, 0, 0)));
    EXPECT_EQ(NameOf(bot->CurrentState()), "door") << "nothing changes during the door";
    // The door ends by entering the wandering again: an entry whose old state is the door.
    bot->ChangeState(Make("wander again", StateEnum::WanderOnRoom), true);
    // The wander is entered for a moment, and its entry starts the check, which is on top when the
    // call returns.
    ASSERT_EQ(bot->CurrentState()->State(), StateEnum::CheckAttention);
    EXPECT_FLOAT_EQ(static_cast<FMS::CheckAttention*>(bot->CurrentState())->attention.targetPosition.x, 2);
}

TEST_F(BotStack, FreezingStopsTheBotAndUnfreezingRestoresItsSpeed) {
    // The speed differs from the scene's 1.5, so the value seen after unfreezing must be the one
    // saved at the freeze.
    bot->Agent()->set_speed(2.25f);
    std::vector<bool> seen;
    // The vector is captured by reference and must last as long as the event may fire, which here
    // is the rest of the test.
    bot->OnFreezeEvent.Subscribe(GameCore::Action<bool>([&seen](bool v) { seen.push_back(v); }));
    bot->OnFreeze(true);
    EXPECT_FALSE(bot->enabled());
    EXPECT_FLOAT_EQ(bot->Agent()->speed(), 0);
    bot->OnFreeze(false);
    EXPECT_TRUE(bot->enabled());
    EXPECT_FLOAT_EQ(bot->Agent()->speed(), 2.25f);
    // For a far bot the freeze goes out as an event only, so the agent and the component are left
    // to the state that listens.
    bot->IsFar = true;  // far: only the event
    bot->OnFreeze(true);
    EXPECT_TRUE(bot->enabled());
    // The third entry comes from the far bot, which shows that the event is raised in both cases.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(BotStack, TheDuctMarkerFollowsInVentilationAndSlowsTheBot) {
    bot->set_InVentilation(true);
    EXPECT_TRUE(bot->InVentilation());
    EXPECT_TRUE(bot->HitIgnoreObstacle());
    // The duct halves whatever speed is asked for, so 2 becomes 1.
    bot->UpdateSpeed(2);
    EXPECT_FLOAT_EQ(bot->Agent()->speed(), 1) << "half speed in a duct";
    // A reset also has to end the duct, or the half speed and the ignored obstacles would carry
    // over to the next start.
    bot->ResetBot();
    EXPECT_FALSE(bot->InVentilation());
    EXPECT_FALSE(bot->HitIgnoreObstacle());
}

TEST_F(BotStack, TheStatusShowsAndHidesTheBot) {
    BotStatus::set_Status(BotStatus::StatusState::Disabled);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    // The status outranks the request to show him, so this call must have no effect.
    BotStatus::SetActiveBot(true);
    EXPECT_FALSE(bot->gameObject()->activeSelf()) << "a disabled bot stays hidden";
    BotStatus::set_Status(BotStatus::StatusState::Ghost);
    EXPECT_TRUE(bot->gameObject()->activeSelf());
    EXPECT_FALSE(bot->PlayerAbsoluteDetected()) << "a ghost never sees the player";
    // The bot is taken off its patrol first, so that finding it on patrol afterwards shows that
    // hiding did it.
    bot->ChangeState(Make("observe", StateEnum::Observation), false);
    BotStatus::SetActiveBot(false);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    EXPECT_EQ(bot->CurrentState()->State(), StateEnum::Patrol) << "put back on patrol";
    // The lookup must not depend on the object being active, or a hidden bot could not be shown
    // again.
    EXPECT_EQ(BotStatus::Bot(), bot) << "a hidden bot is still the scene's bot";
    // The status is static and outlives this scene, so it is put back for whatever runs next.
    BotStatus::set_Status(BotStatus::StatusState::Normal);
}

TEST_F(BotStack, AFarBotReportsMinusOneEveryCheckInterval) {
    auto* distance = bot->gameObject()->AddComponent<GameCore::BotDistance>();
    // At 0.05 s a frame this is five frames, so one second holds four reports, or five when one
    // falls at the very start or end.
    distance->checkInterval = 0.25f;
    bot->IsFar = true;
    std::vector<float> seen;
    auto listener = GameCore::Action<float>([&seen](float d) { seen.push_back(d); });
    GameCore::BotDistance::OnDistanceUpdated.Subscribe(listener);
    h.set_frameTime(0.05f);
    h.StepSeconds(1.0f);
    // The event is static and the listener writes into a local vector, so it is removed before the
    // test ends.
    GameCore::BotDistance::OnDistanceUpdated.UnSubscribe(listener);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_LE(seen.size(), 5u);
    // A far bot has no distance worth measuring, and -1, which no real distance can be, stands for
    // that.
    for (float d : seen) EXPECT_FLOAT_EQ(d, -1);
}

TEST(BotStatusLookup, NoBotInTheScene) {
    Engine::Testing::EngineHarness h;
    h.LoadSceneJson(R"({ "objects": [ { "id": "room", "name": "Room" } ] })");
    EXPECT_EQ(BotStatus::Bot(), nullptr);
    // With no bot to show, the request has to pass without effect instead of following a null
    // pointer.
    EXPECT_NO_THROW(BotStatus::SetActiveBot(true));
}

TEST(BotStateNames, ClipsCreateTheirStatesByName) {
    // The names carry the namespace in front and have to match exactly, since the state is looked
    // up by this text.
    for (const char* name : {"FMS.Observation", "FMS.Patrol", "FMS.Pursuit", "FMS.WanderOnRoom"}) {
        auto s = FMS::CreateState(name);
        ASSERT_NE(s, nullptr) << name;
    }
    EXPECT_EQ(FMS::CreateState("FMS.Patrol")->State(), StateEnum::Patrol);
    // An unknown name gives null and does not throw, so a caller has to check the result before
    // using it.
    EXPECT_EQ(FMS::CreateState("FMS.Fight"), nullptr) << "Fight names no state";
}

}  // namespace
