// The level table, levels from experience at the table's edges, and the experience of events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/ExpTable.h"

using GameCore::DifficultyType;
using GameCore::Data::ExpTable;
using GameCore::Data::GameEventType;

namespace {

// factorList [0, 0, 0, 0.5, 0.5] with 100 for level 2: 0, 0, 100, 150, 225.
std::unique_ptr<ExpTable> SmallTable() {
    auto t = std::make_unique<ExpTable>();
    t->expFor2Level = 100;
    // The entry at a level's index is its growth over the level before: level 3 is 100 * 1.5 = 150
    // and level 4 is 150 * 1.5 = 225. Level 2 comes from expFor2Level, not from its factor.
    t->factorList = {0, 0, 0, 0.5f, 0.5f};
    return t;
}

TEST(ExpTable, BuildsTheLevelTableFromTheFactors) {
    auto tp = SmallTable();
    ExpTable& t = *tp;
    EXPECT_EQ(t.MaxLevel(), 4);
    const float expected[] = {0, 0, 100, 150, 225};
    for (int level = 1; level <= 4; ++level) EXPECT_FLOAT_EQ(t.GetExpForLevel(level), expected[level]) << level;
    EXPECT_FLOAT_EQ(t.GetExpForLevel(0), 0) << "0 and below read entry 1";
    EXPECT_FLOAT_EQ(t.GetExpForLevel(-5), 0);
    EXPECT_FLOAT_EQ(t.GetExpForLevel(99), 225) << "above the top reads the top";
    // The delta is the step from the level before, 225 - 150 = 75. Level 1 has nothing to climb
    // from and gives 0.
    EXPECT_FLOAT_EQ(t.GetExpDeltaForLevel(4), 75);
    EXPECT_FLOAT_EQ(t.GetExpDeltaForLevel(1), 0);
}

// Two factors would end the table at index 1, yet level 2 still exists and is reached at exactly
// 80. It is then the top level, where progress stays 0 however much experience there is.
TEST(ExpTable, FewerThanFourFactorsStillGiveLevelTwo) {
    ExpTable t;
    t.expFor2Level = 80;
    t.factorList = {0, 0};
    EXPECT_EQ(t.MaxLevel(), 2);
    EXPECT_EQ(t.GetLevelOnExp(79.9), 1);
    EXPECT_EQ(t.GetLevelOnExp(80), 2);
    EXPECT_FLOAT_EQ(t.GetProgressToNextLevel(1e6), 0);
}

// progress is the share of the way from the current level to the next, and delta is the experience
// gathered since the current level began.
struct LevelCase {
    double exp;
    int level;
    float progress;
    float delta;
};

class ExpTableLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ExpTableLevels, LevelProgressAndDeltaOnExperience) {
    auto tp = SmallTable();
    ExpTable& t = *tp;
    const auto& c = GetParam();
    EXPECT_EQ(t.GetLevelOnExp(c.exp), c.level);
    EXPECT_NEAR(t.GetProgressToNextLevel(c.exp), c.progress, 1e-5);
    EXPECT_NEAR(t.GetCurrentExpDelta(c.exp), c.delta, 1e-3);
}

// At 224 the level is 3, which began at 150 and ends at 225, so 74 of 75 are done. At the top,
// progress is 0 while the delta goes on growing: 10000 - 225 = 9775. Below zero the level and the
// progress stop at their lowest values, but the delta keeps its sign.
INSTANTIATE_TEST_SUITE_P(Edges, ExpTableLevels,
                         ::testing::Values(LevelCase{0, 1, 0, 0}, LevelCase{50, 1, 0.5f, 50}, LevelCase{99, 1, 0.99f, 99},
                                           LevelCase{99.999, 1, 0.99999f, 99.999f}, LevelCase{100, 2, 0, 0},
                                           LevelCase{125, 2, 0.5f, 25}, LevelCase{224, 3, 74.0f / 75.0f, 74},
                                           LevelCase{225, 4, 0, 0}, LevelCase{10000, 4, 0, 9775},
                                           LevelCase{-10, 1, 0, -10}),
                         [](const auto& info) {
                             // Scaling by 1000 keeps 99 and 99.999 apart once the number is whole.
                             // A minus sign is not allowed in a test name, so -10 becomes
                             // "Expm10000milli".
                             std::string n = std::to_string(static_cast<long long>(info.param.exp * 1000));
                             for (auto& ch : n)
                                 if (ch == '-') ch = 'm';
                             return "Exp" + n + "milli";
                         });

std::unique_ptr<ExpTable> WithEvents() {
    auto tp = SmallTable();
    ExpTable& t = *tp;
    GameCore::Data::GameExpTable easy;
    easy.difficultyType = DifficultyType::Easy;
    easy.CumulativeExp = 1000;
    easy.GameEventExpCollection = {{"kitchen", GameEventType::OpenedKitchen, 30}, {"tv", GameEventType::OnTV, 33}};
    GameCore::Data::GameExpTable hard;
    hard.difficultyType = DifficultyType::Hard;
    hard.CumulativeExp = 50;
    // The same event stands twice so that the first row has to win: 33 % of 50 is 16.5, cut to 16,
    // while the second row would give 45.
    hard.GameEventExpCollection = {{"tv", GameEventType::OnTV, 33}, {"tv again", GameEventType::OnTV, 90}};
    t.gameExpTables = {easy, hard};
    return tp;
}

TEST(ExpTable, EventExperienceIsAShareOfTheMatchTruncated) {
    auto tp = WithEvents();
    ExpTable& t = *tp;
    EXPECT_EQ(t.GetGameEventExp(GameEventType::OpenedKitchen, DifficultyType::Easy), 300);
    EXPECT_EQ(t.GetGameEventExp(GameEventType::OnTV, DifficultyType::Easy), 330);
    EXPECT_EQ(t.GetGameEventExp(GameEventType::OnTV, DifficultyType::Hard), 16) << "33 % of 50, the first row of the event";
    EXPECT_EQ(t.GetCumulativeExp(DifficultyType::Hard), 50);
}

// WithEvents builds no table for Ghost, so 300 and 1000 can come from nowhere but the Easy one.
TEST(ExpTable, GhostReadsTheEasyTable) {
    auto tp = WithEvents();
    ExpTable& t = *tp;
    EXPECT_EQ(t.GetGameEventExp(GameEventType::OpenedKitchen, DifficultyType::Ghost), 300);
    EXPECT_EQ(t.GetCumulativeExp(DifficultyType::Ghost), 1000);
}

// Covers a difficulty without a table, a table without the event, and an ExpTable with no tables
// at all. Each gives 0 experience.
TEST(ExpTable, AMissingRowGivesNoExperience) {
    auto tp = WithEvents();
    ExpTable& t = *tp;
    EXPECT_EQ(t.GetGameEventExp(GameEventType::OpenedKitchen, DifficultyType::Normal), 0) << "no Normal table";
    EXPECT_EQ(t.GetCumulativeExp(DifficultyType::Normal), 0);
    EXPECT_EQ(t.GetGameEventExp(GameEventType::FinalDoor_OpenedDoor, DifficultyType::Easy), 0) << "no such event";
    EXPECT_EQ(ExpTable().GetGameEventExp(GameEventType::OnTV, DifficultyType::Easy), 0);
}

// The overloads without a difficulty must give the same 300 and 1000 as asking for Easy by name.
TEST(ExpTable, WithoutADifficultyServiceTheCurrentDifficultyIsEasy) {
    auto tp = WithEvents();
    ExpTable& t = *tp;
    EXPECT_EQ(t.GetGameEventExp(GameEventType::OpenedKitchen), 300);
    EXPECT_EQ(t.GetCumulativeExp(), 1000);
}

}  // namespace
