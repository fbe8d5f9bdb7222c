// Coin amounts with the Luck bonus, and the records that sum them.
#include <gtest/gtest.h>

#include <string>

#include "Data/CoinHelper.h"
#include "Data/ItemGeneratorConfig.h"
#include "Data/NonChangeData.h"
#include "GameCore/Skills/SkillData.h"
#include "GameCore/Skills/Skill_LuckConfig.h"
#include "engine/core/Debug.h"

using GameCore::SkillData;
using GameCore::SkillId;
using GameCore::Skill_LuckConfig;
using namespace GameCore::Data;

namespace {

// hasLuck and hasSkill decide whether the test passes a real pointer or null. When hasSkill is
// false, the two level fields are never seen by the function under test.
struct CoinCase {
    const char* name;
    int amount;
    bool hasLuck;
    bool hasSkill;
    int level;
    int levelMax;
    int expected;
};

class CoinWithSkill : public ::testing::TestWithParam<CoinCase> {};

TEST_P(CoinWithSkill, BonusGrowsWithTheLuckLevel) {
    const auto& c = GetParam();
    Skill_LuckConfig luck;
    luck.minBonus = 0.1f;
    luck.maxBonus = 0.5f;
    SkillData skill{SkillId::Luck, c.level, c.levelMax};
    EXPECT_EQ(CoinHelper::GetCoinWithSkill(c.amount, c.hasLuck ? &luck : nullptr, c.hasSkill ? &skill : nullptr), c.expected);
}

// The level share stays within 0 to 1, so 25 of 10 counts as full, and a top level of zero or less
// counts as no share. For 7 coins at 0.3 the sum is 9.1, and the fraction is dropped.
INSTANTIATE_TEST_SUITE_P(
    Luck, CoinWithSkill,
    ::testing::Values(CoinCase{"ZeroStaysZero", 0, true, true, 10, 10, 0},
                      CoinCase{"HalfLevelGivesThirtyPercent", 100, true, true, 5, 10, 130},
                      CoinCase{"LevelZeroGivesTheMinimum", 100, true, true, 0, 10, 110},
                      CoinCase{"TopLevelGivesTheMaximum", 100, true, true, 10, 10, 150},
                      CoinCase{"AboveTheTopIsLimited", 100, true, true, 25, 10, 150},
                      CoinCase{"TopLevelZeroGivesTheMinimum", 100, true, true, 3, 0, 110},
                      CoinCase{"NegativeTopLevelGivesTheMinimum", 100, true, true, 3, -2, 110},
                      CoinCase{"NoSkillDataGivesTheMinimum", 100, true, false, 0, 0, 110},
                      CoinCase{"NoLuckTuningGivesNoBonus", 100, false, true, 5, 10, 100},
                      CoinCase{"TruncatedTowardZero", 7, true, true, 5, 10, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// The overload with the amount alone has to find the skills itself. None are loaded here, so no
// bonus is added.
TEST(CoinWithSkill, WithoutLoadedSkillsTheAmountStays) {
    EXPECT_EQ(CoinHelper::GetCoinWithSkill(0), 0);
    EXPECT_EQ(CoinHelper::GetCoinWithSkill(120), 120);
}

// The custom spots add up to 10 + 15 = 25, and the level's own 50 brings the total to 75. The
// escape reward stays at 200, as no bonus applies here.
TEST(CoinRecords, SumsAndTheEscapeReward) {
    ItemGeneratorConfig gen;
    gen.coinsAtlevel = 50;
    CustomCoinData broken, basement;
    broken.set_amount(10);
    broken.type = CustomCoinPosition::brokenRoom;
    basement.set_amount(15);
    basement.type = CustomCoinPosition::basement;
    gen.customCoinsConfig.customCoinDatas = {broken, basement};
    EXPECT_EQ(gen.CoinsAtlevel(), 50);
    EXPECT_EQ(gen.customCoinsConfig.AllCoins(), 25);
    EXPECT_EQ(gen.AllCointAtLevel(), 75);
    EXPECT_EQ(gen.customCoinsConfig.GetCountData(CustomCoinPosition::basement), 15);
    NonChangeData n;
    n.EscapeReward = 200;
    EXPECT_EQ(n.GetRewardEscapeWithBonus(), 200);
}

TEST(CoinRecords, AMissingSpotIsLoggedAndGivesNothing) {
    // These are plain tests with no fixture to empty the shared log, so the error count needs
    // clearing here first.
    Engine::Debug::Clear();
    CustomCoinsConfig coins;
    EXPECT_EQ(coins.GetCountData(CustomCoinPosition::basement), 0);
    ASSERT_EQ(Engine::Debug::ErrorCount(), 1);
    // The full text is compared, including the name of the spot at its end, so rewording the
    // message means changing this line too.
    EXPECT_EQ(Engine::Debug::Entries().back().message, "Не найдены данные в конфиге по значению basement");
    EXPECT_EQ(coins.AllCoins(), 0);
}

}  // namespace
