// Interaction events and their dependent events, patrol areas opened by an event, one-time
// experience grants, the fire detector, the piano's lure, cell-, skill- and try-dependent objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameCore/Bot/Attention.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "GameCore/Bot/FSM/RunAwayFromHouse.h"
#include "GameCore/Bot/PatrulePoints/PatrulePoint.h"
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Craft/CraftManager.h"
#include "GameCore/Difficulty/DifficultyConfig.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/Events/FireDetector.h"
#include "GameCore/InteractiveObject/Events/InteractionEvent.h"
#include "GameCore/InteractiveObject/Events/InteractivePiano.h"
#include "GameCore/InteractiveObject/Events/DeathNote.h"
#include "GameCore/InteractiveObject/Events/SetDisableObject.h"
#include "GameCore/InteractiveObject/Events/SkillDependedObjects.h"
#include "GameCore/Skills/SkillManager.h"
#include "GameCore/User/UserData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/testing/EngineHarness.h"

namespace {

using namespace GameCore;
using namespace GameCore::InteractiveObject;
using Engine::GameObject;

// Fixture that loads small JSON scenes into an engine harness and checks objects by what they send
// out. Four static game events are recorded: interaction names, experience amounts, attention
// calls and on-screen messages. SetUp subscribes before any scene exists, so whatever is raised
// while Load runs is recorded too. A test then calls Action or changes a cell's value and reads
// the recorded lists. TearDown has to remove the subscriptions, because their lambdas hold a
// pointer to this fixture while the events outlive it.
class EventObjects : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::ClearCache();
        Engine::Debug::Clear();
        // The fixed frame of 0.02 s makes one second fifty frames, so the timed tests below do not
        // depend on the speed of the machine.
        h = std::make_unique<Engine::Testing::EngineHarness>(
            Engine::Testing::HarnessOptions{.frameTime = 0.02f, .fixedDeltaTime = 0.02f, .assetsRoot = "", .seed = 3});
        // The first row names the columns. Each key maps to a short text, so a test that expects
        // "Far" also proves that the message went through localization and was not shown as a raw
        // key.
        ASSERT_TRUE(loc.LoadTableFromString(
            "Key,English\nInteraction.Comment.FireDetector.NoLighter,No lighter\n"
            "Interaction.Comment.FireDetector.BotIsFar,Far\nInteraction.Comment.FireDetector.BotIsRunning,Running\n"
            "Skill.Missing,You cannot\n"));
        // The manager is given the address of a fixture member, so TearDown has to reset it before
        // the fixture is destroyed.
        Engine::LocalizationManager::SetCurrent(&loc);
        GameEventManager::OnInteraction.Subscribe(Action<std::string>([this](std::string e) { events.push_back(e); }));
        // Only experience is kept; grants of other resource types are dropped, so the size of the
        // list is the number of experience grants.
        GameEventManager::onCollectResource.Subscribe(
            Action<Res::TypeEnum, double>([this](Res::TypeEnum t, double a) { if (t == Res::TypeEnum::EXP) grants.push_back(a); }));
        GameEventManager::OnAttention.Subscribe(Action<Attention>([this](Attention) { ++lures; }));
        UIEventManager::OnIngameMessage.Subscribe(Action<std::string>([this](std::string m) { messages.push_back(m); }));
    }
    void TearDown() override {
        // This empties the whole invocation list and not just the callback added in SetUp, so no
        // subscriber of these four events carries over into the next test.
        for (auto& cb : GameEventManager::OnInteraction.GetInvocationList()) GameEventManager::OnInteraction.UnSubscribe(cb);
        for (auto& cb : GameEventManager::onCollectResource.GetInvocationList())
            GameEventManager::onCollectResource.UnSubscribe(cb);
        for (auto& cb : GameEventManager::OnAttention.GetInvocationList()) GameEventManager::OnAttention.UnSubscribe(cb);
        for (auto& cb : UIEventManager::OnIngameMessage.GetInvocationList()) UIEventManager::OnIngameMessage.UnSubscribe(cb);
        Engine::LocalizationManager::SetCurrent(nullptr);
        h.reset();
    }
    // Takes JSON objects separated by commas, without the enclosing brackets. One frame is stepped
    // after loading, before the test looks at anything. A failed ASSERT here leaves only Load, not
    // the calling test, so the test would go on with no scene.
    void Load(const std::string& objects) {
        ASSERT_NE(h->LoadSceneJson(R"({ "objects": [ )" + objects + " ] }", "Match"), nullptr);
        h->Step();
    }
    // The lookup is by name and unchecked: the object has to be in the loaded scene and visible,
    // since hidden objects are not found by name.
    static BoolCellContainer* Cell(const char* name) { return GameObject::Find(name)->GetComponent<BoolCellContainer>(); }
    template <class T>
    static T* Get(const char* name) {
        return GameObject::Find(name)->GetComponent<T>();
    }
    // The object is kept inactive while its config and type are filled in, so the controller
    // already has both when it is activated. It is marked to survive scene loading because tests
    // call this before Load.
    void Difficulty(DifficultyType type) {
        auto* go = GameObject::Create("Difficulty");
        go->SetActive(false);
        auto* c = go->AddComponent<DifficultyController>();
        c->config = std::make_shared<DifficultyConfig>();
        c->currentType = type;
        go->SetActive(true);
        Engine::Object::DontDestroyOnLoad(go);
    }

    std::unique_ptr<Engine::Testing::EngineHarness> h;
    Engine::LocalizationManager loc;
    std::vector<std::string> events, messages;
    std::vector<double> grants;
    int lures = 0;
};

// Cell A starts true and B keeps its default, which the tests rely on being false. Scene pieces
// appended to this string begin with a comma and refer to the cells as "#a" and "#b".
constexpr const char* kCells = R"(
  { "id": "a", "name": "A", "components": [{ "type": "GameCore.BoolCellContainer", "Value": true }] },
  { "id": "b", "name": "B", "components": [{ "type": "GameCore.BoolCellContainer" }] })";

// The list is walked in order after the base event. The first entry wants A true and fires; the
// second wants B true and is skipped; the third matches but has an empty name, so nothing is
// raised; the fourth wants B false and fires. That leaves Base, AOn, BOff.
TEST_F(EventObjects, ATapRaisesTheBaseEventThenEachDependentEventWhoseCellHoldsItsValue) {
    Load(std::string(kCells) + R"(, { "name": "Tap", "components": [{ "type": "GameCore.InteractiveObject.InteractionEvent",
        "baseEvent": "Base", "depended": [
          { "cell": "#a", "requiredValue": true, "interactionEvent": "AOn" },
          { "cell": "#b", "requiredValue": true, "interactionEvent": "BOn" },
          { "cell": "#a", "requiredValue": true, "interactionEvent": "" },
          { "cell": "#b", "requiredValue": false, "interactionEvent": "BOff" } ] }] })");
    Get<InteractionEvent>("Tap")->Action(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"Base", "AOn", "BOff"}));
}

// With no fields set, the action must not send an empty string as an event name; listeners would
// otherwise receive an interaction without a name.
TEST_F(EventObjects, AnEmptyBaseEventAndNoDependentListRaiseNothing) {
    Load(R"({ "name": "Tap", "components": [{ "type": "GameCore.InteractiveObject.InteractionEvent" }] })");
    Get<InteractionEvent>("Tap")->Action(nullptr);
    EXPECT_TRUE(events.empty());
}

// The opener withholds its area from the rounds at the start, so two points in the scene count as
// one. An unrelated event leaves the count at 1, the matching one raises it to 2, and repeating it
// adds no duplicate. The opened area goes to the end of the list, which is why index 1 is Bedroom.
TEST_F(EventObjects, APatrolAreaJoinsTheRoundsOnItsEventAndOnlyOnce) {
    Load(R"({ "id": "patrol", "name": "PatrolPoints", "components": [{ "type": "Character.PointsContainer" }] },
      { "id": "p1", "name": "Hall", "parent": "patrol", "position": [0, 0, 0], "components": [{ "type": "Character.PatrulePoint", "_radius": 1 }] },
      { "id": "p2", "name": "Bedroom", "parent": "patrol", "position": [5, 0, 0], "components": [{ "type": "Character.PatrulePoint", "_radius": 1 }] },
      { "name": "Opener", "components": [{ "type": "GameCore.InteractiveObject.ActivateOnEvent", "activationEvent": "OpenBedroom", "patrulePoint": "#p2" }] })");
    auto* points = Character::PointsContainer::Inst();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->PatrulePoints().size(), 1u);
    GameEventManager::OnInteraction.Invoke("Other");
    EXPECT_EQ(points->PatrulePoints().size(), 1u);
    GameEventManager::OnInteraction.Invoke("OpenBedroom");
    GameEventManager::OnInteraction.Invoke("OpenBedroom");
    ASSERT_EQ(points->PatrulePoints().size(), 2u);
    EXPECT_EQ(points->PatrulePoints()[1]->gameObject()->name(), "Bedroom");
}

// B is false at loading, so nothing is granted yet. The first change to true grants once; going
// back to false and to true again must not grant a second time.
TEST_F(EventObjects, AnEventGrantGoesOutOnceWhateverTheCellDoesLater) {
    Load(std::string(kCells) + R"(, { "name": "Grant", "components": [{ "type": "GameCore.InteractiveObject.ExpForInteraction", "isActive": "#b", "eventType": 3 }] })");
    EXPECT_TRUE(grants.empty());
    Cell("B")->SetValue(true);
    Cell("B")->SetValue(false);
    Cell("B")->SetValue(true);
    EXPECT_EQ(grants.size(), 1u);
}

// The experience stored before the scene loads, the number of grants expected, and the expected
// value of ExpNoMultiplier, which starts at 100.
struct OnceCase {
    double stored;
    size_t grants;
    float netAfter;
};

class OnceGrant : public EventObjects, public ::testing::WithParamInterface<OnceCase> {};

// The grant is 30 with a limit of 50. A permitted grant lowers ExpNoMultiplier from 100 to 70, and
// a refused one leaves it at 100. Cell A is true from the start, and switching it off and on again
// checks that no second grant follows.
TEST_P(OnceGrant, GrantsOnceUpToTheLimitAndNetsOutOfTheUnmultipliedTotal) {
    // Both totals are set before Load because cell A already holds true, so the grant may go out
    // while the scene is loading.
    UserData::res().Get(Res::TypeEnum::EXP).Value = GetParam().stored;
    GameManager::ExpNoMultiplier = 100;
    Load(std::string(kCells) + R"(, { "name": "Grant", "components": [{ "type": "GameCore.InteractiveObject.ExpOnceForInteraction",
        "isActive": "#a", "exp": 30, "expLimit": 50 }] })");
    Cell("A")->SetValue(false);
    Cell("A")->SetValue(true);
    EXPECT_EQ(grants.size(), GetParam().grants);
    EXPECT_FLOAT_EQ(GameManager::ExpNoMultiplier, GetParam().netAfter);
    // The stored experience is static and outlives the scene, so it is put back to zero for the
    // tests that follow.
    UserData::res().Get(Res::TypeEnum::EXP).Value = 0;
}

// The limit is inclusive: 50 stored still grants, although the grant itself goes past the limit,
// while 51 is refused.
INSTANTIATE_TEST_SUITE_P(Limits, OnceGrant,
                         ::testing::Values(OnceCase{0, 1, 70}, OnceCase{50, 1, 70}, OnceCase{51, 0, 100}));

constexpr const char* kDetector = R"(
  { "name": "Detector", "components": [{ "type": "GameCore.InteractiveObject.FireDetector", "alarmTime": 2 }] })";
// Begins with a comma because it is appended to kDetector; tests that need no bot load the
// detector alone.
constexpr const char* kBot = R"(, { "id": "bot", "name": "Bot", "components": [
    { "type": "Engine.NavMeshAgent" }, { "type": "Character.Bot", "SpeedPatrulMove": 1.5 } ] })";

// No buff is given, so the action stops at its first requirement and shows the localized refusal.
TEST_F(EventObjects, TheDetectorWantsTheLighterBuff) {
    Load(kDetector);
    Get<FireDetector>("Detector")->Action(nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"No lighter"});
}

// The lighter is supplied so that the action gets past that check and reaches the one on the bot.
// The bot is put into its flight state by hand, and the same action is then tried twice: IsFar
// alone decides between the "Running" and "Far" messages.
TEST_F(EventObjects, TheDetectorRefusesWhileTheBotRunsAwayTellingWhetherItIsFar) {
    BuffsGameController::InGameBuffCollection = {BuffData{BuffId::Lighter}};
    BotStatus::set_Status(BotStatus::StatusState::Normal);
    Load(std::string(kDetector) + kBot);
    Character::Bot* bot = BotStatus::Bot();
    ASSERT_NE(bot, nullptr);
    bot->ChangeState(std::make_shared<FMS::RunAwayFromHouse>(100.0f), false);
    Get<FireDetector>("Detector")->Action(nullptr);
    bot->IsFar = true;
    Get<FireDetector>("Detector")->Action(nullptr);
    EXPECT_EQ(messages, (std::vector<std::string>{"Running", "Far"}));
}

// Covers the fixed flight length, 600 s or ten minutes, and the pursuing bot. The wait of 1.5 s
// matters: after the same time a patrolling bot has already changed to flight in the next test, so
// a bot still in Pursuit has really been left alone.
TEST_F(EventObjects, TheAlarmSendsThePatrollingBotAwayForTenMinutesButNotAPursuingOne) {
    BuffsGameController::InGameBuffCollection = {BuffData{BuffId::Lighter}};
    BotStatus::set_Status(BotStatus::StatusState::Normal);
    Load(std::string(kDetector) + kBot);
    Character::Bot* bot = BotStatus::Bot();
    ASSERT_NE(bot, nullptr);
    EXPECT_FLOAT_EQ(FireDetector::RunAwaySeconds(), 600.0f);

    bot->ChangeState(std::make_shared<FMS::Pursuit>(), false);
    bot->set_enabled(false);  // holds the chase where it is: there is no player here to chase
    Get<FireDetector>("Detector")->Action(nullptr);
    h->StepSeconds(1.5f);
    EXPECT_NE(dynamic_cast<FMS::Pursuit*>(bot->CurrentState()), nullptr);
}

// The flight does not begin with the action. After 1.0 s the bot is still in another state and
// after 1.5 s it is fleeing, so the change falls between these two moments.
TEST_F(EventObjects, TheAlarmChangesThePatrollingBotIntoASixHundredSecondFlight) {
    BuffsGameController::InGameBuffCollection = {BuffData{BuffId::Lighter}};
    BotStatus::set_Status(BotStatus::StatusState::Normal);
    Load(std::string(kDetector) + kBot);
    Character::Bot* bot = BotStatus::Bot();
    ASSERT_NE(bot, nullptr);
    Get<FireDetector>("Detector")->Action(nullptr);
    h->StepSeconds(1.0f);
    EXPECT_EQ(dynamic_cast<FMS::RunAwayFromHouse*>(bot->CurrentState()), nullptr);
    h->StepSeconds(0.5f);
    auto* flight = dynamic_cast<FMS::RunAwayFromHouse*>(bot->CurrentState());
    ASSERT_NE(flight, nullptr);
    // The state receives the full length that RunAwaySeconds reports, not a value shortened by the
    // delay before it.
    EXPECT_FLOAT_EQ(flight->_time, 600.0f);
}

// Covers the path without a bot: the action has to cope with there being none. The 4 s run well
// past the moment at which a bot would have been sent away, and no refusal message may appear.
TEST_F(EventObjects, TheAlarmWithoutABotOnlySounds) {
    BuffsGameController::InGameBuffCollection = {BuffData{BuffId::Lighter}};
    Load(kDetector);
    Get<FireDetector>("Detector")->Action(nullptr);
    h->StepSeconds(4.0f);
    EXPECT_TRUE(messages.empty());
}

class PianoLure : public EventObjects, public ::testing::WithParamInterface<std::pair<DifficultyType, int>> {};

// The controller has to exist before the piano is used, so it is created first and survives the
// loading. The second value of each pair is the expected number of attention events: 0 on Easy and
// 1 on the other three difficulties.
TEST_P(PianoLure, ThePianoLuresTheBotExceptOnEasy) {
    Difficulty(GetParam().first);
    Load(R"({ "name": "Piano", "components": [{ "type": "GameCore.InteractiveObject.InteractivePiano" }] })");
    Get<InteractivePiano>("Piano")->Action(nullptr);
    EXPECT_EQ(lures, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, PianoLure,
                         ::testing::Values(std::pair{DifficultyType::Easy, 0}, std::pair{DifficultyType::Ghost, 1},
                                           std::pair{DifficultyType::Normal, 1}, std::pair{DifficultyType::Hard, 1}));

// With TargetState 0 the lamp is active when the cell is true. B starts false, so the lamp is
// hidden at loading; the change to true shows it and uses up the single run, so the change back to
// false no longer hides it. Applying the start state does not count as that run.
TEST_F(EventObjects, WithOneRunTheStartStateAndTheFirstChangeActAndNoLaterOne) {
    Load(std::string(kCells) + R"(, { "id": "lamp", "name": "Lamp" },
      { "name": "Switch", "components": [{ "type": "GameCore.InteractiveObject.SetDisableObject", "_isActive": "#b",
          "_properties": { "TargetState": 0, "Objects": ["#lamp"], "OneRun": true } }] })");
    // Found through the switch: a hidden object is not found by name.
    GameObject* lamp = Get<SetDisableObject>("Switch")->_properties.Objects[0].get();
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->activeSelf());
    Cell("B")->SetValue(true);
    EXPECT_TRUE(lamp->activeSelf());
    Cell("B")->SetValue(false);
    EXPECT_TRUE(lamp->activeSelf());
}

// TargetState 1 inverts the cell: false shows the lamp and true hides it. OneRun is left out here,
// so the third change still takes effect.
TEST_F(EventObjects, TheInverseStateFollowsEveryChangeWithoutOneRun) {
    Load(std::string(kCells) + R"(, { "id": "lamp", "name": "Lamp" },
      { "name": "Switch", "components": [{ "type": "GameCore.InteractiveObject.SetDisableObject", "_isActive": "#b",
          "_properties": { "TargetState": 1, "Objects": ["#lamp"] } }] })");
    GameObject* lamp = Get<SetDisableObject>("Switch")->_properties.Objects[0].get();
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->activeSelf());
    Cell("B")->SetValue(true);
    EXPECT_FALSE(lamp->activeSelf());
    Cell("B")->SetValue(false);
    EXPECT_TRUE(lamp->activeSelf());
}

// Stages appear from the end of the list. The expected strings fit stage i being visible when i is
// at least ReplayTries: 3 tries show none of indices 0 to 2, 2 tries show only the last, and 0
// tries show all three.
TEST_F(EventObjects, TheDeathNoteShowsOneMoreStageForEveryTrySpent) {
    Load(R"({ "id": "gm", "name": "GameManager", "components": [{ "type": "GameCore.GameManager" }] },
      { "id": "door", "name": "Door", "position": [2, 0, 0] },
      { "id": "s0", "name": "S0", "active": false }, { "id": "s1", "name": "S1", "active": false }, { "id": "s2", "name": "S2", "active": false },
      { "name": "Note", "components": [{ "type": "GameCore.InteractiveObject.DeathNote", "parentDoor": "#door", "stages": ["#s0", "#s1", "#s2"] }] })");
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    DeathNote* note = Get<DeathNote>("Note");
    ASSERT_EQ(note->stages.size(), 3u);
    // The note becomes a child of its door during loading, although the scene places it at the top
    // level.
    EXPECT_EQ(note->transform()->parent(), GameObject::Find("Door")->transform());
    // Reads the stages through the note's own list, since the hidden ones cannot be found by name.
    // The result is one digit for each stage, in list order.
    auto shown = [note] {
        std::string s;
        for (auto& stage : note->stages) s += stage->activeSelf() ? '1' : '0';
        return s;
    };
    // The try count is set before the spawn event each time, because the stages are compared after
    // that event has been handled.
    gm->ReplayTries = 3;
    GameEventManager::OnPlayerSpawn.Invoke();
    EXPECT_EQ(shown(), "000");
    gm->ReplayTries = 2;
    GameEventManager::OnPlayerSpawn.Invoke();
    EXPECT_EQ(shown(), "001");
    gm->ReplayTries = 0;
    GameEventManager::OnPlayerSpawn.Invoke();
    EXPECT_EQ(shown(), "111");
}

// hasSkill is what the rule asks for, and cell is the value expected in B afterwards.
struct SkillCase {
    int level;  // below 0: no record
    bool hasSkill, cell;
};

class SkillRule : public EventObjects, public ::testing::WithParamInterface<SkillCase> {};

// The cell receives true when owning the skill equals hasSkill. A record at level 0 counts as not
// owned, just like no record at all, so level 0 with hasSkill true gives false, while no record
// with hasSkill false gives true.
TEST_P(SkillRule, TheCellTellsWhetherOwningTheSkillMatches) {
    // The skill records have to be in place before the rule object loads, as nothing in the test
    // prompts it again later.
    if (GetParam().level >= 0) SkillManager::UserSkills = {SkillData{SkillId::Jump, GetParam().level, 3}};
    Load(std::string(kCells) + R"(, { "name": "Rule", "components": [{ "type": "GameCore.InteractiveObject.SkillRuleOnCell",
        "requiredSkill": 11, "hasSkill": )" + (GetParam().hasSkill ? std::string("true") : "false") + R"(, "targetState": "#b" }] })");
    EXPECT_EQ(Cell("B")->Cell.value(), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Levels, SkillRule,
                         ::testing::Values(SkillCase{-1, true, false}, SkillCase{-1, false, true}, SkillCase{0, true, false},
                                           SkillCase{1, true, true}, SkillCase{2, false, false}));

TEST_F(EventObjects, ASkillObjectWithoutTheSkillShowsItsMessageAndWithItIsUsed) {
    const std::string scene = std::string(kCells) + R"(, { "id": "stand", "name": "StandIn" }, { "id": "use", "name": "Usable" },
      { "name": "Vent", "components": [{ "type": "GameCore.InteractiveObject.SkillDependedObjects", "requiredSkill": 7,
          "noSkillMessage": "Skill.Missing", "noSkillObjects": ["#stand"], "_interactiveObjects": ["#use"], "isActive": "#b" }] })";
    Load(scene);
    EXPECT_TRUE(GameObject::Find("StandIn")->activeSelf());
    Get<SkillDependedObjects>("Vent")->Action(nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"You cannot"});
    EXPECT_TRUE(GameObject::Find("Usable")->activeSelf());

    SkillManager::UserSkills = {SkillData{SkillId::CatGrace, 1, 3}};
    Load(scene);
    // The component is fetched again from the newly loaded scene, and its lists are used for the
    // checks because the objects in them may be hidden and so not found by name.
    auto* vent = Get<SkillDependedObjects>("Vent");
    EXPECT_FALSE(vent->noSkillObjects[0]->activeSelf());
    vent->Action(nullptr);
    EXPECT_FALSE(vent->_interactiveObjects[0]->activeSelf());
    // The cell is checked one frame after the action, while the object is already hidden at once.
    h->Step();
    EXPECT_TRUE(Cell("B")->Cell.value());
}

// The callback reports every component as present, yet the answer is still false. The recorded ids
// show that both components are asked for, in recipe order.
TEST(CraftManagerTest, AsksForEveryComponentAndNeverCrafts) {
    Craft::CraftRecipe recipe;
    recipe._requiredComponentsId = {"a", "b"};
    std::vector<std::string> asked;
    EXPECT_FALSE(Craft::CraftManager::CanCreate(recipe, [&](const std::string& id) {
        asked.push_back(id);
        return true;
    }));
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
