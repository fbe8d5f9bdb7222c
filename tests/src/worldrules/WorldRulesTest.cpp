// Rules over condition cells, lures on a container's value, the lure into a room's hiding
// places, the hidden player's look clamp and the hint path's step spacing.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "GameCore/Bot/Attention.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/CellConteiner/Rule.h"
#include "GameCore/Difficulty/DifficultyConfig.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "GameCore/HideAndSeek/HideObjectsController.h"
#include "GameCore/Hint/AttentionHighlight.h"
#include "GameCore/Hint/HintPath.h"
#include "GameCore/Hint/MeshHighlight.h"
#include "GameCore/Skills/SkillEventManager.h"
#include "UI/Adapter/HideAndSeekAdapter.h"
#include "UI/Adapter/TouchPad.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineHarness.h"

namespace {

using namespace GameCore;
using Engine::GameObject;
using Engine::Vector3;

// Each test gets a fresh headless engine, builds its scene from inline JSON through Load and reads
// the attention events back from lures. The events are static and outlive the engine, so whatever
// a test subscribes has to be taken off again before the objects it captures are gone.
class WorldRules : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::Clear();
        h = std::make_unique<Engine::Testing::EngineHarness>(
            Engine::Testing::HarnessOptions{.frameTime = 0.02f, .fixedDeltaTime = 0.02f, .assetsRoot = "", .seed = 7});
        // The handler captures this and appends every raised attention in order. It is passed as a
        // temporary, so no handle remains to unsubscribe it by.
        GameEventManager::OnAttention.Subscribe(Action<Attention>([this](Attention a) { lures.push_back(a); }));
    }
    void TearDown() override {
        // Empties the event's whole handler list, since the lambda from SetUp cannot be named
        // here. Left in place, it would write into the lures of a destroyed fixture during the
        // next test.
        for (auto& cb : GameEventManager::OnAttention.GetInvocationList())
            GameEventManager::OnAttention.UnSubscribe(cb);
        h.reset();
    }
    // Takes comma-separated JSON objects without the enclosing brackets and runs one frame after
    // loading. The fatal assertion needs a void function and leaves only this helper, so a test
    // carries on after a failed load.
    void Load(const std::string& objects) {
        ASSERT_NE(h->LoadSceneJson(R"({ "objects": [ )" + objects + " ] }", "Match"), nullptr);
        h->Step();
    }
    // Precondition: the loaded scene has an object of that name, as the lookup result is
    // dereferenced unchecked.
    static BoolCellContainer* Cell(const char* name) {
        return GameObject::Find(name)->GetComponent<BoolCellContainer>();
    }
    // A difficulty controller of that type whose bot may search hiding places.
    void Difficulty(DifficultyType type, bool canCheckHideObject) {
        auto config = std::make_shared<DifficultyConfig>();
        // The flag goes into every listed row the config has, so it holds whichever type is made
        // current below.
        for (DifficultyType t :
             {DifficultyType::Ghost, DifficultyType::Easy, DifficultyType::Normal, DifficultyType::Hard})
            if (DifficultyData* row = config->GetDataById(t))
                row->difficulty.botConfig.CanCheckHideObject = canCheckHideObject;
        auto* go = GameObject::Create("Difficulty");
        // Inactive while it is being filled, so the controller is not activated before its config
        // and type are set.
        go->SetActive(false);
        auto* c = go->AddComponent<DifficultyController>();
        c->config = config;
        c->currentType = type;
        go->SetActive(true);
        // Tests call this before Load, so the object has to outlive the scene change.
        Engine::Object::DontDestroyOnLoad(go);
    }

    std::unique_ptr<Engine::Testing::EngineHarness> h;
    // Attentions in the order they were raised.
    std::vector<Attention> lures;
};

// The rule asks for A true and B false, and shares its object with the container its result is
// read from. %INV% stands unquoted so that its replacement parses as a JSON boolean; it must be
// replaced before loading.
constexpr const char* kRule = R"(
  { "id": "a", "name": "A", "components": [{ "type": "GameCore.BoolCellContainer" }] },
  { "id": "b", "name": "B", "components": [{ "type": "GameCore.BoolCellContainer" }] },
  { "id": "rule", "name": "Rule", "components": [{ "type": "GameCore.BoolCellContainer" },
      { "type": "GameCore.Rule", "invertResultValue": %INV%, "Conditions": [{ "Value": true, "Cell": "#a" }, { "Value": false, "Cell": "#b" }] }] })";

// The values put into cells A and B, the rule's invert flag, and the state expected of the rule's
// own cell.
struct RuleCase {
    bool a, b, inverted, state;
};

class RuleCases : public WorldRules, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleCases, TheStateHoldsExactlyWhileTheConditionsDo) {
    std::string scene = kRule;
    // 5 is the length of the placeholder. Were it absent, find would return npos and replace would
    // throw std::out_of_range.
    scene.replace(scene.find("%INV%"), 5, GetParam().inverted ? "true" : "false");
    Load(scene);
    // No frame is stepped between these writes and the checks, so the rule has to follow its cells
    // at once.
    Cell("A")->SetValue(GetParam().a);
    Cell("B")->SetValue(GetParam().b);
    // The observable cell and the plain Value field are checked separately because both must carry
    // the result.
    EXPECT_EQ(Cell("Rule")->Cell.value(), GetParam().state);
    EXPECT_EQ(Cell("Rule")->Value, GetParam().state);
}

// True and false meet both conditions, giving true, or false when inverted. True and true fails on
// B, and false and false fails on A. False and true fails both, so the inverted rule gives true.
INSTANTIATE_TEST_SUITE_P(Rules, RuleCases,
                         ::testing::Values(RuleCase{true, false, false, true}, RuleCase{true, true, false, false},
                                           RuleCase{false, false, false, false}, RuleCase{true, false, true, false},
                                           RuleCase{false, true, true, true}));

// With no conditions nothing can fail, so the result is true. No cell is ever set here: the state
// must come from loading and the first frame alone.
TEST_F(WorldRules, AnEmptyRuleHoldsAtOnce) {
    Load(
        R"({ "id": "rule", "name": "Rule", "components": [{ "type": "GameCore.BoolCellContainer" }, { "type": "GameCore.Rule" }] })");
    EXPECT_TRUE(Cell("Rule")->Cell.value());
}

// The lure waits for Cell to become true, then half a second. Spot is a separate object with its
// own position, so a lure raised at the Lure object itself would be told apart.
constexpr const char* kLure = R"(
  { "id": "cell", "name": "Cell", "components": [{ "type": "GameCore.BoolCellContainer" }] },
  { "id": "spot", "name": "Spot", "position": [1, 0, 2] },
  { "id": "lure", "name": "Lure", "components": [{ "type": "GameCore.MonoAttention", "_expectedValue": true, "_boolCellContainer": "#cell",
      "_delay": 0.5, "_attentionTransform": "#spot", "_isLoud": true, "_isOneApplication": %ONCE% }] })";

TEST_F(WorldRules, ALureComesAfterItsDelayAtItsPointAndOnlyOnceWhenSoSet) {
    Difficulty(DifficultyType::Easy, false);
    std::string scene = kLure;
    scene.replace(scene.find("%ONCE%"), 6, "true");
    Load(scene);
    Cell("Cell")->SetValue(true);
    // 0.3 s is short of the 0.5 s delay; the next 0.3 s brings the total to 0.6 s and past it.
    h->StepSeconds(0.3f);
    EXPECT_TRUE(lures.empty());
    h->StepSeconds(0.3f);
    ASSERT_EQ(lures.size(), 1u);
    EXPECT_EQ(lures[0].targetPosition, Vector3(1, 0, 2));
    EXPECT_TRUE(lures[0].Loud);
    // Going through false makes a second change to the expected value. The following second is
    // twice the delay, so a repeated lure would have shown.
    Cell("Cell")->SetValue(false);
    Cell("Cell")->SetValue(true);
    h->StepSeconds(1.0f);
    EXPECT_EQ(lures.size(), 1u);
}

// The same lure as above, with the one-time limit off and twice its delay allowed, so the
// difficulty type is what keeps it silent.
TEST_F(WorldRules, NoLureActsOnGhost) {
    Difficulty(DifficultyType::Ghost, false);
    std::string scene = kLure;
    scene.replace(scene.find("%ONCE%"), 6, "false");
    Load(scene);
    Cell("Cell")->SetValue(true);
    h->StepSeconds(1.0f);
    EXPECT_TRUE(lures.empty());
}

// Both places have the same locationType, so a lure for that room can pick either.
constexpr const char* kPlaces = R"(
  { "id": "places", "name": "HideObjectsController", "components": [{ "type": "GameCore.HideObjectsController" }] },
  { "id": "p1", "name": "Wardrobe", "components": [{ "type": "GameCore.HideObject", "locationType": 2 }] },
  { "id": "p2", "name": "Bed", "components": [{ "type": "GameCore.HideObject", "locationType": 2 }] })";

TEST_F(WorldRules, ThePlayersRoomLuresTheBotIntoOneOfItsPlacesAboutOnceInSeven) {
    Difficulty(DifficultyType::Easy, true);
    Load(kPlaces);
    HideObjectsController::CheckHideObjects(LocationType::Kitchen);
    EXPECT_TRUE(lures.empty()) << "not the player's room";
    // A fixed seed makes the thousand draws repeatable. One in seven gives about 143 lures with a
    // standard deviation near 11, so the bounds of 100 and 200 lie almost four deviations or more
    // away.
    Engine::Random::InitState(3);
    for (int i = 0; i < 1000; ++i) HideObjectsController::CheckHideObjects(LocationType::ChildsRoom);
    EXPECT_GT(lures.size(), 100u);
    EXPECT_LT(lures.size(), 200u);
    int onBed = 0;
    for (auto& l : lures) {
        // Fatal, because the target is dereferenced just below.
        ASSERT_TRUE(l.IsInteractive());
        EXPECT_FALSE(l.Loud);
        if (l.InteractiveTarget->name() == "Bed") ++onBed;
    }
    // Strictly between none and all: each of the two places was picked at least once.
    EXPECT_GT(onBed, 0);
    EXPECT_LT(onBed, static_cast<int>(lures.size()));
}

TEST_F(WorldRules, ABotThatMayNotSearchIsNeverLured) {
    Difficulty(DifficultyType::Easy, false);
    Load(kPlaces);
    // At one chance in seven, 200 calls would bring about 29 lures, so an empty list cannot be put
    // down to luck.
    for (int i = 0; i < 200; ++i) HideObjectsController::CheckHideObjects(LocationType::ChildsRoom);
    EXPECT_TRUE(lures.empty());
}

TEST_F(WorldRules, TheHiddenPlayersLookIsClampedToItsAngle) {
    GameObject* go = GameObject::Create("Adapter");
    auto* pad = go->AddComponent<UI::TouchPad>();
    auto* adapter = go->AddComponent<UI::Adapter::HideAndSeekAdapter>();
    adapter->_touchPad.Reset(pad);
    adapter->maxRotateAngle = 30;
    adapter->Prepare();
    // Reading does not use up the pad's value: each read offers 20 again. With a limit of 30 the
    // first read passes 20, the second only the 10 left, the third nothing. The vertical 5 is
    // dropped.
    pad->UpdateVirtualAxes({20, 5, 0});
    EXPECT_FLOAT_EQ(adapter->GetRotateInput().x, 20);
    EXPECT_FLOAT_EQ(adapter->GetRotateInput().x, 10) << "up to the limit";
    EXPECT_FLOAT_EQ(adapter->GetRotateInput().x, 0);
    EXPECT_EQ(adapter->GetRotateInput().y, 0) << "no pitch";
    // From a yaw of 30 the full -50 fits, ending at -20, inside the limit on the other side.
    pad->UpdateVirtualAxes({-50, 0, 0});
    EXPECT_FLOAT_EQ(adapter->GetRotateInput().x, -50);
    EXPECT_FLOAT_EQ(adapter->Yaw(), -20);
    EXPECT_EQ(adapter->GetMovementInput(), Vector3::zero);
}

// Far is 3 from the origin, Near and Tie both 1. Near is listed before Tie, so the choice must
// keep the first of equal distances.
TEST_F(WorldRules, APlaceWithSeveralEntriesStartsFromTheOneNearestThePlayer) {
    Load(R"(
      { "id": "places", "name": "HideObjectsController", "components": [{ "type": "GameCore.HideObjectsController" }] },
      { "id": "far", "name": "Far", "position": [3, 0, 0] },
      { "id": "near", "name": "Near", "position": [0, 0, 1] },
      { "id": "tie", "name": "Tie", "position": [0, 0, -1] },
      { "id": "many", "name": "Many", "components": [{ "type": "GameCore.ManyHideObject", "_enterAnimPositions": ["#far", "#near", "#tie"] }] },
      { "id": "none", "name": "None", "components": [{ "type": "GameCore.ManyHideObject" }] })");
    auto* many = GameObject::Find("Many")->GetComponent<HideObject>();
    many->PreAction();  // no match player: measured from the origin
    EXPECT_EQ(many->EnterState().StartAnimPoint.get(), GameObject::Find("Near")->transform())
        << "of equally near the first";
    auto* none = GameObject::Find("None")->GetComponent<HideObject>();
    // With no entry positions there is nothing to start from, so Action throws, and it must do so
    // before marking the player as inside.
    EXPECT_THROW(none->Action(nullptr), std::out_of_range);
    EXPECT_FALSE(none->PlayerInside()) << "stopped before any effect";
}

// The wait is 0.5 s: after 0.4 s nothing is raised, after 0.7 s one event, and another full second
// adds none. Glow starts inactive, while the highlight the item shows must be active and parented
// to its model.
TEST_F(WorldRules, ItemsGlowOnceThePlayerHasStoodStillLongEnough) {
    Load(R"(
      { "id": "glow", "name": "Glow", "active": false, "components": [{ "type": "GameCore.MeshHighlight" }] },
      { "id": "attention", "name": "Attention", "components": [{ "type": "GameCore.AttentionController", "timeBeforeHighlight": 0.5, "highlight": "#glow" }] },
      { "id": "model", "name": "Model", "components": [{ "type": "Engine.MeshFilter", "mesh": "Cube" }] },
      { "id": "item", "name": "Item", "components": [{ "type": "GameCore.AttentionHighlight", "modelRoot": "#model" }] },
      { "id": "bare", "name": "Bare", "components": [{ "type": "GameCore.AttentionHighlight" }] })");
    std::vector<bool> raised;
    SkillEventManager::OnAttentionHighlight.Subscribe(Action<bool>([&raised](bool on) { raised.push_back(on); }));
    auto* item = GameObject::Find("Item")->GetComponent<AttentionHighlight>();
    auto* bare = GameObject::Find("Bare")->GetComponent<AttentionHighlight>();
    h->StepSeconds(0.4f);
    EXPECT_TRUE(raised.empty());
    h->StepSeconds(0.3f);
    EXPECT_EQ(raised, std::vector<bool>{true});
    h->StepSeconds(1.0f);
    EXPECT_EQ(raised.size(), 1u) << "once";
    ASSERT_NE(item->Highlight(), nullptr);
    EXPECT_TRUE(item->Highlight()->gameObject()->activeSelf());
    EXPECT_EQ(item->Highlight()->transform()->parent(), GameObject::Find("Model")->transform());
    EXPECT_EQ(bare->Highlight(), nullptr) << "nothing shown without a model";
    // The handler holds a reference to the local vector, so it has to leave the static event
    // before the vector goes out of scope.
    for (auto& cb : SkillEventManager::OnAttentionHighlight.GetInvocationList())
        SkillEventManager::OnAttentionHighlight.UnSubscribe(cb);
}

// The name becomes part of the test's name, so it must be unique and made only of characters gtest
// accepts there.
struct SplitCase {
    const char* name;
    std::vector<Vector3> corners;
    size_t steps;
};

class SplitCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCases, StepsLieTheIntervalApartAlongThePathTheFirstAtTheStart) {
    auto points = HintPath::Split(GetParam().corners, 0.5f);
    ASSERT_EQ(points.size(), GetParam().steps);
    // The empty path has no first point or first corner to compare.
    if (!points.empty()) {
        EXPECT_EQ(points[0], GetParam().corners[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, SplitCases,
                         ::testing::Values(SplitCase{"None", {}, 0},
                                           SplitCase{"ShorterThanAStep", {{0, 0, 0}, {0.3f, 0, 0}}, 1},
                                           SplitCase{"Straight", {{0, 0, 0}, {2.2f, 0, 0}}, 5},
                                           SplitCase{"AroundACorner", {{0, 0, 0}, {0.7f, 0, 0}, {0.7f, 0, 0.8f}}, 4},
                                           SplitCase{"LandingOnTheLastCorner", {{0, 0, 0}, {1.0f, 0, 0}}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
