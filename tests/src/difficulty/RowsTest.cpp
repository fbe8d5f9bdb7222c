// The Ghost row rebuilt from Easy's, the merged quest and item lists, and the service itself.
#include <string>
#include <vector>

#include "DifficultyFixture.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Difficulty/DifficultyDisable.h"
#include "GameCore/Difficulty/DifficultyRule.h"

using namespace GameCore;

namespace DifficultyTests {
namespace {

// Covers how difficulty rows are combined and served: quest and item lists merged upwards from the
// asked row, the Ghost row rebuilt from Easy, and the controller's static queries with one, two or
// no controllers present. Small builders fill the rows in code, and Describe flattens a merged
// list into text so that order and source difficulty are compared at once. The last group checks
// objects and cells that follow the current difficulty. Rows are indexed 0 to 3 as Ghost, Easy,
// Normal, Hard.
std::shared_ptr<Data::QuestsConfig> Quests(std::vector<std::string> ids) {
    auto q = std::make_shared<Data::QuestsConfig>();
    for (auto& id : ids) {
        Data::QuestConfig c;
        c.questId = id;
        q->questList.push_back(c);
    }
    return q;
}

// The flag marks only the last kind as an Easter egg. The check for an empty list guards back(),
// which is undefined on an empty vector.
std::shared_ptr<Data::EssentialItemsDifficultyLevel> Items(std::vector<Item::ItemType> kinds, bool lastIsEgg = false) {
    auto items = std::make_shared<Data::EssentialItemsDifficultyLevel>();
    for (auto k : kinds) {
        Item::NecessaryItem n;
        n._itemType = k;
        items->ItemsToSpawn.push_back(n);
    }
    if (lastIsEgg && !items->ItemsToSpawn.empty()) items->ItemsToSpawn.back().isEasterEgg = true;
    return items;
}

// Easy {a, b}, Normal {b, c}, Hard {c, d}; items likewise.
std::shared_ptr<DifficultyConfig> Merged() {
    // Neighbouring rows overlap by one entry, so a merge that failed to drop duplicates would show
    // it. Row 0 is left unfilled, because Ghost takes its lists from Easy.
    auto config = std::make_shared<DifficultyConfig>();
    auto& rows = config->config;
    rows[1].difficulty.questsConfig = Quests({"a", "b"});
    rows[2].difficulty.questsConfig = Quests({"b", "c"});
    rows[3].difficulty.questsConfig = Quests({"c", "d"});
    rows[1].ItemGeneratorConfig.ItemConfig = Items({Item::ItemType::Ball, Item::ItemType::Valve, Item::ItemType::HintEgg}, true);
    rows[2].ItemGeneratorConfig.ItemConfig = Items({Item::ItemType::Valve, Item::ItemType::Scrap});
    rows[3].ItemGeneratorConfig.ItemConfig = Items({Item::ItemType::Scrap, Item::ItemType::KeyBox});
    return config;
}

// Writes an entry as value:difficulty followed by a space, for example "a:Easy b:Easy ", which is
// why the expected texts end in a space. Callers name T themselves, since it cannot be deduced
// from a plain function passed as a std::function.
template <class T>
std::string Describe(const std::vector<DifficultyWrapper<T>>& list, const std::function<std::string(const T&)>& name) {
    std::string out;
    for (const auto& e : list) out += name(e.Value) + ":" + DifficultyTypeName(e.DifficultyType) + " ";
    return out;
}
std::string Quest(const Data::QuestConfig& q) { return q.questId; }
std::string Kind(const Item::ItemType& k) { return std::string(Item::ItemTypeName(k)); }

// Both texts are in the format produced by Describe.
struct MergeCase {
    DifficultyType asked;
    const char* quests;
    const char* items;
};

class MergedLists : public DifficultyFixture, public ::testing::WithParamInterface<MergeCase> {};

// The controller is needed because the list queries are static and read the rows it publishes.
TEST_P(MergedLists, OwnEntriesThenTheNewOnesOfTheHarderRows) {
    MakeController(Merged());
    const auto& c = GetParam();
    EXPECT_EQ(Describe<Data::QuestConfig>(DifficultyController::GetQuestsConfig(c.asked), Quest), c.quests);
    EXPECT_EQ(Describe<Item::ItemType>(DifficultyController::GetItemConfig(c.asked), Kind), c.items);
}

// Asked for Easy, the list starts with a and b; Normal adds only c because b is known, and Hard
// adds only d. An entry keeps the tag of the row that first supplied it, and easier rows are not
// consulted, so Normal has no a. Ghost gives Easy's entries under its own tag. HintEgg is missing
// from the item texts because it is flagged as an Easter egg.
INSTANTIATE_TEST_SUITE_P(
    Rows, MergedLists,
    ::testing::Values(
        MergeCase{DifficultyType::Easy, "a:Easy b:Easy c:Normal d:Hard ", "Ball:Easy Valve:Easy Scrap:Normal KeyBox:Hard "},
        MergeCase{DifficultyType::Ghost, "a:Ghost b:Ghost c:Normal d:Hard ",
                  "Ball:Ghost Valve:Ghost Scrap:Normal KeyBox:Hard "},
        MergeCase{DifficultyType::Normal, "b:Normal c:Normal d:Hard ", "Valve:Normal Scrap:Normal KeyBox:Hard "},
        MergeCase{DifficultyType::Hard, "c:Hard d:Hard ", "Scrap:Hard KeyBox:Hard "}),
    [](const auto& info) { return DifficultyTypeName(info.param.asked); });

// 1 is already present and skipped. 2 and 3 go to the front in their given order, making 2, 3, 1;
// inserting them one at a time at the front would give 3, 2, 1. The comparison decides on the
// value alone, so the differing difficulty tag does not make 1 a new entry.
TEST_F(DifficultyFixture, AddUnickItemInsertsAtTheFrontWhenAsked) {
    std::vector<DifficultyWrapper<int>> list{{DifficultyType::Hard, 1}};
    DifficultyController::AddUnickItem<int>(
        list, {1, 2, 3}, [](const DifficultyWrapper<int>& e, const int& v) { return e.Value == v; }, true, DifficultyType::Easy);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Value, 2);
    EXPECT_EQ(list[1].Value, 3);
    EXPECT_EQ(list[2].Value, 1);
    EXPECT_EQ(list[0].DifficultyType, DifficultyType::Easy);
}

TEST_F(DifficultyFixture, TheGhostRowIsRebuiltFromEasyOnEveryRead) {
    auto config = Merged();
    // References into the row list, valid only while no row is added or removed.
    auto& ghost = config->config[0];
    auto& easy = config->config[1];
    ghost.DifficultDescription.Name = "GhostName";
    ghost.DifficultDescription.Descriptions = {"Ghost.Line"};
    // Ghost's own values differ from Easy's below, so the checks can tell a copied field from a
    // kept one: 5 against 100 for the reward, 99 against 3.2 for the speed.
    ghost.NonChangeData.EscapeReward = 5;
    ghost.difficulty.botConfig.PursuitSpeed = 99;
    ghost.ItemGeneratorConfig.coinsAtlevel = 1;
    easy.DifficultDescription.OpenedRooms = 12;
    // Filled by position: reordering the fields of the bot config would silently change what these
    // numbers mean.
    easy.difficulty.botConfig = {true, true, true, true, 3.2f, 1.6f, 1, 1.2f, 5, 1, 30, 0.5f};
    easy.difficulty.gameConfig.InGameLife = 3;
    easy.difficulty.gameConfig.DoorCreakChance = 20;
    easy.difficulty.gameConfig.FloorCreakChanceStand = 10;
    easy.ItemGeneratorConfig.coinsAtlevel = 50;
    easy.ItemGeneratorConfig.HeartsSpawnChance = 30;
    easy.NonChangeData.EscapeReward = 100;

    // The read itself rebuilds row 0, and the returned rows are the live ones, not a copy.
    auto& rows = config->Config();
    const auto& g = rows[0];
    EXPECT_EQ(g.DifficultDescription.Name, "GhostName") << "keeps its own texts";
    EXPECT_EQ(g.DifficultDescription.Descriptions, (std::vector<std::string>{"Ghost.Line"}));
    EXPECT_EQ(g.DifficultDescription.OpenedRooms, 12);
    EXPECT_EQ(g.NonChangeData.EscapeReward, 5) << "the escape reward is not copied";
    EXPECT_FLOAT_EQ(g.difficulty.botConfig.PursuitSpeed, 3.2f);
    EXPECT_EQ(g.difficulty.gameConfig.InGameLife, 3);
    EXPECT_EQ(g.difficulty.gameConfig.FloorCreakChanceStand, 10);
    EXPECT_EQ(g.difficulty.questsConfig, easy.difficulty.questsConfig);
    EXPECT_EQ(g.ItemGeneratorConfig.coinsAtlevel, 50);
    EXPECT_EQ(g.ItemGeneratorConfig.ItemConfig, easy.ItemGeneratorConfig.ItemConfig);
    // The practice mode's own changes.
    EXPECT_EQ(g.difficulty.botConfig.CheckCreakChance, 0);
    EXPECT_EQ(g.difficulty.gameConfig.DoorCreakChance, 0);
    EXPECT_FALSE(g.difficulty.botConfig.CanCheckHideObject);
    EXPECT_EQ(g.ItemGeneratorConfig.HeartsSpawnChance, 0);
    EXPECT_EQ(easy.difficulty.gameConfig.DoorCreakChance, 20) << "Easy itself is untouched";
    EXPECT_TRUE(easy.difficulty.botConfig.CanCheckHideObject);

    rows[0].difficulty.botConfig.PursuitSpeed = 1;  // a hand-made change does not survive a read
    // Asking for the rows again and looking one up by id both refresh Ghost first, so the 1
    // written above is replaced by Easy's 3.2.
    EXPECT_FLOAT_EQ(config->Config()[0].difficulty.botConfig.PursuitSpeed, 3.2f);
    EXPECT_FLOAT_EQ(config->GetDataById(DifficultyType::Ghost)->difficulty.botConfig.PursuitSpeed, 3.2f);
}

// Index 1 is Easy, the source of the Ghost row. Without it the rebuild throws instead of leaving
// Ghost as it was.
TEST_F(DifficultyFixture, AMissingEasyRowFailsTheRefresh) {
    DifficultyConfig config;
    config.config.erase(config.config.begin() + 1);
    EXPECT_THROW(config.Config(), std::out_of_range);
}

TEST_F(DifficultyFixture, TheServiceAnswersForTheCurrentDifficulty) {
    auto* c = MakeController(Merged(), DifficultyType::Normal);
    EXPECT_EQ(DifficultyController::Instance(), c);
    EXPECT_EQ(DifficultyController::Config, c->config);
    EXPECT_EQ(DifficultyController::CurrentType(), DifficultyType::Normal);
    // The static call changes the type on the live controller, and the current row follows it.
    DifficultyController::ApplyDifficulty(DifficultyType::Hard);
    EXPECT_EQ(c->currentType, DifficultyType::Hard);
    // Fatal, because the row is dereferenced right after.
    ASSERT_NE(c->GetCurrentDifficultyData(), nullptr);
    EXPECT_EQ(c->GetCurrentDifficultyData()->type, DifficultyType::Hard);
    auto copy = DifficultyController::GetDataByType(DifficultyType::Hard);
    copy.gameConfig.InGameLife = 42;  // a copy: the row stays
    EXPECT_EQ(c->GetCurrentDifficultyData()->difficulty.gameConfig.InGameLife, 0);
    EXPECT_EQ(c->GetDifficultyData().size(), 4u);
}

// Two things go different ways here: the instance stays with the first controller, while the
// static rows are overwritten by the later one. The current type still comes from the first, hence
// Easy and not Hard.
TEST_F(DifficultyFixture, ALaterControllerRemovesItselfButItsRowsAreTheStaticOnes) {
    auto* first = MakeController();
    auto laterRows = std::make_shared<DifficultyConfig>();
    auto* second = MakeController(laterRows, DifficultyType::Hard);
    // Taken before the step because the second controller is destroyed during it; the reference
    // then tests as false, where the raw pointer would dangle.
    Engine::Ref<DifficultyController> secondRef(second);
    h.Step();
    EXPECT_FALSE(secondRef) << "the copy is gone";
    EXPECT_EQ(DifficultyController::Instance(), first);
    EXPECT_EQ(DifficultyController::Config, laterRows) << "the last created controller's rows";
    EXPECT_EQ(DifficultyController::CurrentType(), DifficultyType::Easy);
}

// No controller is created. A choice made now is dropped with one logged error and the type stays
// Easy, but asking for a row's data throws.
TEST_F(DifficultyFixture, WithoutAServiceTheDifficultyIsEasyAndAChoiceIsLogged) {
    EXPECT_EQ(DifficultyController::Instance(), nullptr);
    EXPECT_EQ(DifficultyController::CurrentType(), DifficultyType::Easy);
    DifficultyController::ApplyDifficulty(DifficultyType::Hard);
    EXPECT_EQ(DifficultyController::CurrentType(), DifficultyType::Easy);
    EXPECT_EQ(Engine::Debug::ErrorCount(), 1);
    EXPECT_THROW(DifficultyController::GetDataByType(DifficultyType::Easy), std::out_of_range);
}

// The expected visibility is (current == difficulty) != isInverse. With Hard inverted, a Hard
// match gives true != true, hidden, and an Easy match gives false != true, shown.
struct ShowCase {
    DifficultyType difficulty;
    bool isInverse;
    DifficultyType current;
    bool shown;
};

class DifficultyBound : public DifficultyFixture, public ::testing::WithParamInterface<ShowCase> {};

// One setting is tried through two components: DifficultyDisable switches its own object,
// DifficultyRule writes the same answer into a cell.
TEST_P(DifficultyBound, ObjectsAndCellsFollowTheMatchsDifficulty) {
    const auto& c = GetParam();
    MakeController(nullptr, c.current);
    auto* shown = Engine::GameObject::Create("Shown");
    // Kept inactive until the fields are set, so that the component does not start with default
    // values.
    shown->SetActive(false);
    auto* disable = shown->AddComponent<DifficultyDisable>();
    disable->difficulty = c.difficulty;
    disable->isInverse = c.isInverse;
    shown->SetActive(true);

    auto* cellGo = Engine::GameObject::Create("Cell");
    cellGo->SetActive(false);
    auto* cell = cellGo->AddComponent<BoolCellContainer>();
    auto* rule = cellGo->AddComponent<DifficultyRule>();
    rule->difficulty = c.difficulty;
    rule->isInverse = c.isInverse;
    rule->targetCell.Reset(cell);
    cellGo->SetActive(true);
    // The results are read after one frame, not straight after activation.
    h.Step();
    EXPECT_EQ(shown->activeSelf(), c.shown);
    EXPECT_EQ(cell->Cell.value(), c.shown);
    EXPECT_EQ(cell->Value, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Matches, DifficultyBound,
    ::testing::Values(ShowCase{DifficultyType::Hard, true, DifficultyType::Hard, false},
                      ShowCase{DifficultyType::Hard, true, DifficultyType::Easy, true},
                      ShowCase{DifficultyType::Hard, false, DifficultyType::Hard, true},
                      ShowCase{DifficultyType::Hard, false, DifficultyType::Normal, false}),
    [](const auto& info) {
        // Builds names such as HardInverseInEasy. gtest requires them to be unique, so a new case
        // must differ in at least one of these three parts.
        return DifficultyTypeName(info.param.difficulty) + (info.param.isInverse ? "Inverse" : "") + "In" +
               DifficultyTypeName(info.param.current);
    });

}  // namespace
}  // namespace DifficultyTests
