// The screen-state machine with recording elements: the two passes of a state, the popup
// stack, the history, the scene's controller, and the facade before and after a machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Amble/Player.h"
#include "GameCore/CommonSystem/SceneChanger.h"
#include "LumoTweens/LumoTweener.h"
#include "LumoTweens/TweenData.h"
#include "UI/Core/ElementPool.h"
#include "UI/Core/IUIInitable.h"
#include "UI/Core/ScreenStateCollection.h"
#include "UI/Core/StateMachine.h"
#include "UI/Core/UIAnimatedElement.h"
#include "UI/Core/UIController.h"
#include "UI/Core/UIManager.h"
#include "UI/Core/UIStateHistory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/EngineHarness.h"

namespace {

using namespace GameCore::UI;
using namespace GameCore::UI::Core;
using S = ScreenStateEnum;

// Shared by every recorder and alive across tests, so a test clears it just before the calls whose
// exact order it compares.
std::vector<std::string> gLog;

// Writes "Open:<object>", "Close:<object>", "Init:<object>", "DeInit:<object>".
class Recorder : public Engine::Behaviour, public IUIElement, public IUIInitable {
public:
    // Recorders only write to the log and leave the object's active state alone, so the log shows
    // each call the machine makes, repeated ones included.
    void Open() override { gLog.push_back("Open:" + name()); }
    void Close() override { gLog.push_back("Close:" + name()); }
    void Init() override { gLog.push_back("Init:" + name()); }
    void DeInit() override { gLog.push_back("DeInit:" + name()); }
};
// The element pool files elements under their registered class name, so elements that must coexist
// in one pool each need a class of their own.
class RecA : public Recorder {};
class RecB : public Recorder {};
class RecC : public Recorder {};
class RecD : public Recorder {};
// A popup of its own class.
class RecPopup : public Recorder {};
// The registered name is the text used in state lists, in scene JSON and in ReplaceScreenElement;
// it has to match those strings exactly.
ENGINE_REGISTER(RecA, "Tests.RecA").Base("Engine.Behaviour");
ENGINE_REGISTER(RecB, "Tests.RecB").Base("Engine.Behaviour");
ENGINE_REGISTER(RecC, "Tests.RecC").Base("Engine.Behaviour");
ENGINE_REGISTER(RecD, "Tests.RecD").Base("Engine.Behaviour");
ENGINE_REGISTER(RecPopup, "Tests.RecPopup").Base("Engine.Behaviour");

// Puts the component on a new object of its own, so destroying that object removes exactly one
// element. The object belongs to the engine, and an engine harness has to exist before the call.
template <class T>
T* Make(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<T>();
}

class MachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The history is static and would otherwise carry the states of the previous test into
        // this one.
        UIStateHistory::statesList.clear();
        a = Make<RecA>("a");
        b = Make<RecB>("b");
        c = Make<RecC>("c");
        d = Make<RecD>("d");
        popup = Make<RecPopup>("popup");
        ElementPool pool;
        // This order, a, b, c, d, popup, is the registry order that the expected logs follow. Each
        // registration also calls Init.
        for (IUIElement* e : std::vector<IUIElement*>{a, b, c, d, popup}) pool.Register(e);
        ScreenStateCollection states;
        // Lists RecD before RecB and adds a name without an element, so the tests can show that
        // calls follow the registry order and that an unknown name is skipped.
        states.Register(S::InGame, ScreenState::CreateState({"Tests.RecD", "Tests.RecB", "Tests.Missing"}));
        states.Register(S::InGameLimitedUI, ScreenState::CreateState({"Tests.RecA"}));
        states.Register(S::Diary, ScreenState::CreateState({"Tests.RecC"}));
        states.Register(S::None, ScreenState::CreateState({}));
        // The machine takes over the pool and the states, while the elements themselves stay with
        // the engine.
        machine = std::make_unique<StateMachine>(std::move(pool), std::move(states));
        // Removes the Init entries written by the registrations above.
        gLog.clear();
    }

    // Declared before the machine, so it is destroyed after it and the engine still exists when
    // the machine goes.
    Engine::Testing::EngineHarness h;
    RecA* a = nullptr;
    RecB* b = nullptr;
    RecC* c = nullptr;
    RecD* d = nullptr;
    RecPopup* popup = nullptr;
    std::unique_ptr<StateMachine> machine;
};

TEST_F(MachineTest, RegisteringInitialisesEachElementOnce) {
    ElementPool pool;
    gLog.clear();
    pool.Register(a);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Init:a"}));
    EXPECT_EQ(pool.Names(), (std::vector<std::string>{"Tests.RecA"}));
}

// InGame lists RecD, RecB and a missing name. The first pass closes the unlisted a, c and popup;
// the second opens b and then d, in pool order and not in the order of the list.
TEST_F(MachineTest, EveryCloseComesBeforeAnyOpenBothInRegistryOrder) {
    machine->OpenScreen(S::InGame);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Close:a", "Close:c", "Close:popup", "Open:b", "Open:d"}));
    EXPECT_EQ(machine->StateId(), S::InGame);
}

// There is no early return for the current state: a second call opens its elements again and adds
// a second history entry.
TEST_F(MachineTest, ReopeningTheCurrentStateOpensItsElementsAgainAndRecordsItAgain) {
    machine->OpenScreen(S::Diary);
    machine->OpenScreen(S::Diary);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "Open:c"), 2);
    EXPECT_EQ(UIStateHistory::statesList, (std::vector<S>{S::Diary, S::Diary}));
}

// Settings has no entry in this collection. The stacked popup is closed, but no element pass runs,
// and the current state and the history stay at InGame.
TEST_F(MachineTest, AnUnregisteredStateOnlyClosesThePopups) {
    machine->OpenScreen(S::InGame);
    machine->OpenPopup<RecPopup>(false);
    gLog.clear();
    machine->OpenScreen(S::Settings);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Close:popup"}));
    EXPECT_EQ(machine->StateId(), S::InGame);
    EXPECT_EQ(UIStateHistory::statesList, (std::vector<S>{S::InGame}));
}

// The popup is closed twice: once when the stack is emptied, and once more in the pass that closes
// all elements missing from the empty list of None. Close therefore has to tolerate a repeated
// call.
TEST_F(MachineTest, NoneClosesEverythingAndEmptiesThePopupStack) {
    machine->OpenPopup<RecPopup>(false);
    gLog.clear();
    machine->OpenScreen(S::None);
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"Close:popup", "Close:a", "Close:b", "Close:c", "Close:d", "Close:popup"}));
    EXPECT_EQ(machine->GetPopupOnTop(), nullptr);
}

// The stack grows to popup, a, popup. Closing popup removes the first match and leaves a, popup;
// closing a leaves popup; the last close empties it.
TEST_F(MachineTest, APopupStackedTwiceIsRemovedOnceByOneClose) {
    EXPECT_EQ(machine->OpenPopup<RecPopup>(false), popup);
    EXPECT_EQ(machine->OpenPopup<RecA>(false), a);
    EXPECT_EQ(machine->OpenPopup<RecPopup>(false), popup);
    machine->ClosePopup(popup);  // the first entry goes: a, popup
    EXPECT_EQ(machine->GetPopupOnTop(), popup);
    machine->ClosePopup(a);
    EXPECT_EQ(machine->GetPopupOnTop(), popup);
    machine->ClosePopup(popup);
    EXPECT_EQ(machine->GetPopupOnTop(), nullptr);
}

// Calling Close on the element goes past the machine, so its stack entry remains. Opening RecA
// with true closes the others and drops that entry, which is why nothing is left once a is closed.
TEST_F(MachineTest, APopupThatClosesItselfStaysOnTopUntilTheStackIsEmptied) {
    machine->OpenPopup<RecPopup>(false);
    machine->GetPopupOnTop()->Close();
    EXPECT_EQ(machine->GetPopupOnTop(), popup);
    machine->OpenPopup<RecA>(true);
    EXPECT_EQ(machine->GetPopupOnTop(), a);
    machine->ClosePopup(a);
    EXPECT_EQ(machine->GetPopupOnTop(), nullptr);
}

// The element's Close runs whether or not a stack entry is found, so callers need not check first.
TEST_F(MachineTest, ClosingAPopupThatIsNotStackedStillClosesIt) {
    machine->ClosePopup(b);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Close:b"}));
}

// After the replacement, the name of RecPopup leads to a RecB, which cannot be returned as a
// RecPopup. Closing the other popups comes before that check, so a is closed although nothing
// opens in its place.
TEST_F(MachineTest, APopupOfAnotherClassUnderTheNameOpensNothing) {
    machine->OpenPopup<RecA>(false);
    machine->ReplaceScreenElement("Tests.RecPopup", b);
    gLog.clear();
    EXPECT_EQ(machine->OpenPopup<RecPopup>(true), nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Close:a"}));  // the others closed all the same
    EXPECT_EQ(machine->GetPopupOnTop(), nullptr);
}

// The new element takes over the name and the position, so other is closed between a and c. Init
// is not called for it, so whoever replaces an element has to initialise it.
TEST_F(MachineTest, AReplacementTakesTheOldElementsPlaceWithoutInit) {
    RecB* other = Make<RecB>("other");
    gLog.clear();
    machine->ReplaceScreenElement("Tests.RecB", other);
    EXPECT_EQ(gLog, std::vector<std::string>{});
    machine->OpenScreen(S::None);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Close:a", "Close:other", "Close:c", "Close:d", "Close:popup"}));
    gLog.clear();
    machine->ReplaceScreenElement("Tests.Missing", other);  // no such name: nothing changes
    machine->OpenScreen(S::None);
    // One Close for each of the five registered elements; a sixth entry would mean that the
    // unknown name had been added.
    EXPECT_EQ(gLog.size(), 5u);
}

// The pool and the popup stack may still hold elements whose objects are gone. Lookups then return
// null, and the passes leave them out: InGame lists b and d, but only d opens.
TEST_F(MachineTest, DestroyedElementsAreSkipped) {
    machine->OpenPopup<RecPopup>(false);
    Engine::Object::DestroyImmediate(popup->gameObject());
    Engine::Object::DestroyImmediate(b->gameObject());
    gLog.clear();
    EXPECT_EQ(machine->GetPopupOnTop(), nullptr);
    machine->OpenScreen(S::InGame);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Close:a", "Close:c", "Open:d"}));
    EXPECT_EQ(machine->elementPool.GetByName("Tests.RecB"), nullptr);
}

// The setup clears the log after registration, so what remains is one DeInit per element, in the
// order they were registered.
TEST_F(MachineTest, DeInitReachesEveryInitableElementInRegistryOrder) {
    machine->DeInitAll();
    EXPECT_EQ(gLog, (std::vector<std::string>{"DeInit:a", "DeInit:b", "DeInit:c", "DeInit:d", "DeInit:popup"}));
}

// ------------------------------------------------------------------ history

TEST_F(MachineTest, GoingBackFromTheDiaryLeavesTheBaseStateAlone) {
    machine->OpenScreen(S::InGame);
    machine->OpenScreen(S::Diary);
    // The entry before Diary is InGame. Returning to it leaves a single InGame entry instead of
    // the three that plain appending would give.
    machine->OpenScreen(UIStateHistory::GetPreviousState());
    EXPECT_EQ(UIStateHistory::statesList, (std::vector<S>{S::InGame}));
}

// Here the state returned to is InGameLimitedUI, which is appended like any other, so the list
// grows from three entries to four. Compare the test above, where going back to InGame shortens
// it.
TEST_F(MachineTest, GoingBackThroughALimitedScreenAppendsTheStateReturnedTo) {
    machine->OpenScreen(S::InGame);
    machine->OpenScreen(S::InGameLimitedUI);
    machine->OpenScreen(S::Diary);
    machine->OpenScreen(UIStateHistory::GetPreviousState());
    EXPECT_EQ(UIStateHistory::statesList,
              (std::vector<S>{S::InGame, S::InGameLimitedUI, S::Diary, S::InGameLimitedUI}));
}

// A position in the build list and the state that GetPreviousState must give while that scene is
// active.
struct SceneCase {
    int buildIndex;
    S expected;
};
class PreviousStateByScene : public ::testing::TestWithParam<SceneCase> {};

// With a single entry there is no earlier state to return, so the active scene decides: Loading
// gives None, MainMenu gives MainMenu and Game gives InGame.
TEST_P(PreviousStateByScene, WithOneEntryTheSceneAnswers) {
    Engine::Testing::EngineHarness h;
    // Builds an empty scene named after its path, so the build list below needs no scene files.
    h.runtime().SetSceneBuilder([&h](const std::string& path, Engine::Scene& s) {
        h.loader().BuildSceneFromText(R"({ "name": ")" + path + R"(", "objects": [] })", path, s);
    });
    h.SetBuildList({{"Loading", "Loading"}, {"MainMenu", "MainMenu"}, {"Game", "Game"}});
    h.runtime().LoadSceneNow(GetParam().buildIndex);
    // Diary is none of the expected answers, so returning the lone entry itself would fail in
    // every case.
    UIStateHistory::statesList = {S::Diary};
    EXPECT_EQ(UIStateHistory::GetPreviousState(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PreviousStateByScene,
                         ::testing::Values(SceneCase{0, S::None}, SceneCase{1, S::MainMenu}, SceneCase{2, S::InGame}));

// ------------------------------------------------------------------ the table

TEST(ScreenStateTable, TwentyOneStatesWithTheirElements) {
    ScreenStateCollection states;
    states.RegisterAll();
    EXPECT_EQ(states.collection.size(), 21u);
    // Together with the size of 21, this loop proves that the ids 0 to 20 are all present without
    // gaps, and that each state carries the id it is stored under.
    for (int i = 0; i <= 20; ++i) {
        const ScreenState* state = states.GetState(static_cast<S>(i));
        ASSERT_NE(state, nullptr) << i;
        EXPECT_EQ(state->id, static_cast<S>(i));
    }
    EXPECT_EQ(states.GetState(S::None)->ToString(), "[]");
    EXPECT_EQ(states.GetState(S::InGame)->mainElements.size(), 16u);
    EXPECT_EQ(states.GetState(S::InGame)->mainElements.back(), "InGameItemIneraction");
    EXPECT_EQ(states.GetState(S::PlayerCaught)->ToString(),
              "[GameCore.UI.UINewCaughtScreen, GameCore.UI.UIBackgroundBlur]");
    EXPECT_EQ(states.GetState(S::Skills)->mainElements.front(), "GameCore.UI.SkillScreen.UISkillScreen");
    // The joystick is listed for one state and not for the other; the cursor test below relies on
    // the same difference between these states.
    EXPECT_TRUE(states.GetState(S::InGameHideAndSeek)->Lists("GameCore.UI.InGame.InGameJoystick"));
    EXPECT_FALSE(states.GetState(S::InGameLimitedUI)->Lists("GameCore.UI.InGame.InGameJoystick"));
}

// The second registration under an id is dropped without replacing the first. An id that was never
// registered gives null, so callers have to check the result.
TEST(ScreenStateTable, ADuplicateIdKeepsTheFirstState) {
    ScreenStateCollection states;
    states.Register(S::Shop, ScreenState::CreateState({"x"}));
    states.Register(S::Shop, ScreenState::CreateState({"y"}));
    EXPECT_EQ(states.GetState(S::Shop)->ToString(), "[x]");
    EXPECT_EQ(states.GetState(S::Diary), nullptr);
}

// Names keep the position of their first appearance, both within one list and across a later
// AddElements: a, b, a followed by c, b becomes a, b, c.
TEST(ScreenStateTable, AStateListsEachNameOnce) {
    ScreenState state = ScreenState::CreateState({"a", "b", "a"});
    state.AddElements({"c", "b"});
    EXPECT_EQ(state.ToString(), "[a, b, c]");
}

// ------------------------------------------------------------------ the scene's controller

const char* const kInterface = R"({ "name": "Interface", "objects": [
    { "id": "root", "name": "Canvas" },
    { "id": "controller", "name": "Controller", "parent": "root",
      "components": [ { "type": "GameCore.UI.Core.UIController", "startState": 1 } ] },
    { "id": "first", "name": "first", "parent": "root", "components": [ { "type": "Tests.RecB" } ] },
    { "id": "second", "name": "second", "parent": "root", "components": [ { "type": "Tests.RecB" } ] },
    { "id": "deep", "name": "deep", "parent": "second", "components": [ { "type": "Tests.RecC" } ] },
    { "id": "popup", "name": "popup", "parent": "root", "components": [ { "type": "Tests.RecPopup" } ] } ] })";

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both the history and the log outlive a test, so they are emptied before the scene is
        // loaded and its controller starts.
        UIStateHistory::statesList.clear();
        gLog.clear();
    }
    Engine::Testing::EngineHarness h;
};

// Loading the scene runs the controller, which opens its startState 1, InGame. Both RecB children
// get Init, but they share one name and the later one keeps it. The element deep sits one level
// further down and is neither initialised nor registered. The real InGame table names none of the
// test classes, so second and popup are closed.
TEST_F(ControllerTest, TwoChildrenOfOneClassBothInitialisedTheSecondRegistered) {
    h.LoadSceneJson(kInterface);
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"Init:first", "Init:second", "Init:popup", "Close:second", "Close:popup"}));
    StateMachine* m = UIManager::stateMachine();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->elementPool.Names(), (std::vector<std::string>{"Tests.RecB", "Tests.RecPopup"}));
    EXPECT_EQ(m->elementPool.Get<RecB>()->name(), "second");
    EXPECT_EQ(UIManager::StateId(), S::InGame);
}

// Disabling the controller opens None: the stacked popup closes first, then both pooled elements
// close in the pass. Destroying it afterwards walks the same pool and calls DeInit on second and
// popup.
TEST_F(ControllerTest, DisabledItOpensNoneAndDestroyedItDeInitialises) {
    h.LoadSceneJson(kInterface);
    UIManager::OpenPopup<RecPopup>(false);
    gLog.clear();
    Engine::GameObject::Find("Controller")->GetComponent<UIController>()->set_enabled(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Close:popup", "Close:second", "Close:popup"}));
    EXPECT_EQ(UIManager::StateId(), S::None);
    EXPECT_EQ(UIStateHistory::statesList.back(), S::None);
    gLog.clear();
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("Controller"));
    EXPECT_EQ(gLog, (std::vector<std::string>{"DeInit:second", "DeInit:popup"}));
}

// The facade's machine outlives the scene that created it. Opening a state still updates the id,
// but the pool now holds only destroyed elements, so nothing is logged and a popup request gives
// null.
TEST_F(ControllerTest, TheMachineKeptAfterItsSceneIsGoneReachesNoElement) {
    h.LoadSceneJson(kInterface);
    h.LoadSceneJson(R"({ "name": "Empty", "objects": [] })");
    gLog.clear();
    UIManager::OpenScreen(S::InGame);
    EXPECT_EQ(gLog, std::vector<std::string>{});
    EXPECT_EQ(UIManager::OpenPopup<RecPopup>(false), nullptr);
    EXPECT_EQ(UIManager::StateId(), S::InGame);
}

// Either condition is enough to free the cursor. InGame shows sticks, so it is free only while the
// popup is stacked; InGameLimitedUI has no joystick and frees it without a popup;
// InGameHideAndSeek has one and takes it back.
TEST_F(ControllerTest, TheCursorIsFreeWhileAPopupIsOpenOrNoSticksAreShown) {
    h.LoadSceneJson(kInterface);  // InGame of the table: with sticks
    EXPECT_FALSE(UIManager::CursorFree());
    UIManager::OpenPopup<RecPopup>(false);
    EXPECT_TRUE(UIManager::CursorFree());
    UIManager::CloseAllPopups();
    EXPECT_FALSE(UIManager::CursorFree());
    UIManager::OpenScreen(S::InGameLimitedUI);
    EXPECT_TRUE(UIManager::CursorFree());
    UIManager::OpenScreen(S::InGameHideAndSeek);
    EXPECT_FALSE(UIManager::CursorFree());
}

// A new engine without a controller must not reach a machine left over from an earlier run. The
// facade remembers the requested state, returns null for popups, and still passes ClosePopup
// straight to the given element.
TEST(Facade, ANewRunWithoutAControllerKeepsTheStandInAnswers) {
    Engine::Testing::EngineHarness h;
    UIManager::OpenScreen(S::Shop);
    EXPECT_EQ(UIManager::StateId(), S::Shop);
    EXPECT_EQ(UIManager::OpenPopup<RecPopup>(true), nullptr);
    EXPECT_EQ(UIManager::GetPopupOnTop(), nullptr);
    EXPECT_FALSE(UIManager::CursorFree());
    gLog.clear();
    RecA* a = Make<RecA>("a");
    UIManager::ClosePopup(a);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Close:a"}));
}

}  // namespace

namespace {

// ------------------------------------------------------------------ animated elements

class AnimatedTest : public ::testing::Test {
protected:
    // Builds the object by hand: a scale tween from 0 to 1 over one second, and the animated
    // element on the same object. It ends inactive, so that Open has to activate it.
    AnimatedTest() : h(Options()) {
        auto* go = Engine::GameObject::Create("Blur");
        tween = go->AddComponent<Lumo::LumoTweener>();
        tween->Stop();
        Lumo::TweenData scale(Lumo::LumoTweener::TypeEnum::TweenScale);
        scale.fromVector3 = Engine::Vector3(0, 0, 0);
        scale.toVector3 = Engine::Vector3(1, 1, 1);
        tween->AddTween(scale, false);
        tween->set_Duration(1);
        element = go->AddComponent<UIAnimatedElement>();
        go->SetActive(false);
    }
    // Static because it supplies the constructor argument of the harness, before the rest of the
    // fixture exists.
    static Engine::Testing::HarnessOptions Options() {
        Engine::Testing::HarnessOptions o;
        // At 0.25 seconds a frame, the one-second tween needs four frames, so the six frames
        // stepped in the test leave two to spare.
        o.frameTime = 0.25f;
        return o;
    }
    Engine::Testing::EngineHarness h;
    Lumo::LumoTweener* tween = nullptr;
    UIAnimatedElement* element = nullptr;
};

// Open activates the object and plays the tween forwards; Close plays it backwards and deactivates
// the object only when the tween is back at its start. Each completion action runs at the end of
// its own direction.
TEST_F(AnimatedTest, OpensForwardAndClosesBackwardEachActionOnce) {
    int opened = 0, closed = 0;
    element->onOpenedComplitely = GameCore::Action<>([&] { ++opened; });
    element->onClosedComplitely = GameCore::Action<>([&] { ++closed; });
    element->Open();
    EXPECT_TRUE(element->gameObject()->activeSelf());
    h.Step(6);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(tween->Progress(), 1);
    element->Close();
    EXPECT_TRUE(element->gameObject()->activeSelf());  // until the tween is back at its start
    h.Step(6);
    EXPECT_FALSE(element->gameObject()->activeSelf());
    EXPECT_EQ(closed, 1);
    // Opens a second time without assigning the action again. The count stays at 1, so a caller
    // that wants to be told each time has to set the action before each Open.
    element->Open();
    h.Step(6);
    EXPECT_EQ(opened, 1);  // cleared after its run
}

}  // namespace
