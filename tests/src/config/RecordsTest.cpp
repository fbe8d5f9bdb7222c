// The small queries of the records: start amounts, buff rows, item lists, relationship errors.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Data/BuffsConfig.h"
#include "Data/EssentialItemsDifficultyLevel.h"
#include "Data/QuestRelationshipsConfig.h"
#include "Data/StartUserConfig.h"

using GameCore::BuffId;
using GameCore::DifficultyType;
using GameCore::Res;
using GameCore::Item::ItemType;
using GameCore::Item::NecessaryItem;
using namespace GameCore::Data;

namespace {

// Checks the lookup helpers of the config records on objects filled in by hand, with no engine
// harness and no loaded asset. The tests put duplicates, empty rows and absent keys into a record,
// query it and pin down what a miss gives: 0 for a start amount, nullptr for a buff,
// std::out_of_range for a quest relationship. Relationship tests share one small config from
// Relationships and read the exception text through ErrorOf.
TEST(StartUserConfig, FindsATypeWhereverItStands) {
    StartUserConfig c;
    c.startRes = {{Res::TypeEnum::HEARTS, 3}, {Res::TypeEnum::COINS, 150}, {Res::TypeEnum::PREMIUM, 7},
                  {Res::TypeEnum::COINS, 999}};
    EXPECT_EQ(c.GetStartResValue(Res::TypeEnum::HEARTS), 3) << "first";
    EXPECT_EQ(c.GetStartResValue(Res::TypeEnum::COINS), 150) << "middle, the first row of the type";
    EXPECT_EQ(c.GetStartResValue(Res::TypeEnum::PREMIUM), 7) << "last";
    EXPECT_EQ(c.GetStartResValue(Res::TypeEnum::EXP), 0) << "not listed";
}

// Two rows carry Ring and only the earlier one has a buffCode, so the text shows which of them was
// answered.
TEST(BuffsConfig, TheFirstRowOfABuffOrNone) {
    BuffsConfig c;
    c.list.resize(3);
    c.list[0].id = BuffId::Bag;
    c.list[1].id = BuffId::Ring;
    c.list[1].buffCode = "first";
    c.list[2].id = BuffId::Ring;
    // A fatal assertion, because the next check dereferences the result.
    ASSERT_NE(c.GetInfo(BuffId::Ring), nullptr);
    EXPECT_EQ(c.GetInfo(BuffId::Ring)->buffCode, "first");
    EXPECT_EQ(c.GetInfo(BuffId::Weapon), nullptr);
}

NecessaryItem Row(ItemType type, int count, bool egg = false) {
    NecessaryItem n;
    n._itemType = type;
    n._count = count;
    n.isEasterEgg = egg;
    return n;
}

// Key_Hall stands twice with counts 1 and 2 and is reported once, Coin drops out for its count of
// 0. HintEgg stays in ItemTypes but not in VisibleItemTypes, because its row is flagged as an
// Easter egg.
TEST(EssentialItems, KindsOnceEachWithoutEmptyRowsAndEasterEggsHidden) {
    EssentialItemsDifficultyLevel items;
    items.ItemsToSpawn = {Row(ItemType::Key_Hall, 1), Row(ItemType::Key_Hall, 2), Row(ItemType::Coin, 0),
                          Row(ItemType::HintEgg, 1, true)};
    EXPECT_EQ(items.ItemTypes(), (std::vector<ItemType>{ItemType::Key_Hall, ItemType::HintEgg}));
    EXPECT_EQ(items.VisibleItemTypes(), (std::vector<ItemType>{ItemType::Key_Hall}));
    EXPECT_EQ(NecessaryItem().Amount(), 1) << "a row places one by default";
}

// Holds a single Easy group with a single link, Valve to OpenValve. A query can therefore fail in
// two ways: no group for the difficulty, or a group without the link.
std::unique_ptr<QuestRelationshipsConfig> Relationships() {
    auto cp = std::make_unique<QuestRelationshipsConfig>();
    auto& c = *cp;
    GameCore::QuestRelationshipGroup easy;
    easy.difficulty = DifficultyType::Easy;
    GameCore::QuestRelationship r;
    r.itemData.ItemType = ItemType::Valve;
    r.questId = "OpenValve";
    easy.questRelationships = {r};
    c.relationshipGroups = {easy};
    return cp;
}

// Only std::out_of_range is turned into its text; another exception type passes through and fails
// the calling test.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "";
}

// Whole messages are compared, so rewording one in the config breaks this test. Asking for Hard
// fails on the missing group before the item matters, while the Easy queries reach the group and
// fail on the link.
TEST(QuestRelationshipsConfig, MissingLinksAreOutOfRangeWithTheirTexts) {
    auto cp = Relationships();
    auto& c = *cp;
    EXPECT_EQ(ErrorOf([&] { c.GetRelationshipByItem(ItemType::Valve, DifficultyType::Hard); }),
              "Нет сложности Hard в конфиге QuestRelationshipsConfig");
    EXPECT_EQ(ErrorOf([&] { c.GetRelationshipByItem(ItemType::BoltCutter, DifficultyType::Easy); }),
              "Нет связи предмета BoltCutter в сложности Easy в конфиге QuestRelationshipsConfig");
    EXPECT_EQ(ErrorOf([&] { c.GetRelationshipByQuest("FinalDoor", DifficultyType::Easy); }),
              "Нет связи Квеста FinalDoor в сложности Easy в конфиге QuestRelationshipsConfig");
}

TEST(QuestRelationshipsConfig, ExistingLinksPassAndTheShortFormsUseTheCurrentDifficulty) {
    auto cp = Relationships();
    auto& c = *cp;
    EXPECT_NO_THROW(c.GetRelationshipByItem(ItemType::Valve, DifficultyType::Easy));
    EXPECT_NO_THROW(c.GetRelationshipByQuest("OpenValve", DifficultyType::Easy));
    // Without a difficulty service the current difficulty is Easy.
    EXPECT_NO_THROW(c.GetRelationshipByItem(ItemType::Valve));
    // The short form throws the same exception type as the full one when the link is missing.
    EXPECT_THROW(c.GetRelationshipByQuest("Nothing"), std::out_of_range);
}

}  // namespace
