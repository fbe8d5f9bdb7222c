// Every authored configuration file loads without an error, and holds what the game expects.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "Data/BuffsConfig.h"
#include "Data/BuildConfig.h"
#include "Data/DialogsConfig.h"
#include "Data/EssentialItemsDifficultyLevel.h"
#include "Data/ExpTable.h"
#include "Data/QuestRelationshipsConfig.h"
#include "Data/QuestsConfig.h"
#include "Data/ShopConfig.h"
#include "Data/StartUserConfig.h"
#include "GameCore/Buffs/BuffConfig_Lighter.h"
#include "GameCore/Difficulty/DifficultyConfig.h"
#include "engine/core/Debug.h"
#include "engine/testing/EngineHarness.h"

using namespace GameCore;
using namespace GameCore::Data;

namespace {

// Pairs a path with a loader of one common signature, since the test body is shared while each
// file needs its own record type.
struct FileCase {
    const char* path;
    std::function<std::shared_ptr<Engine::Asset>(const std::string&)> load;
};

// Hides T behind the common signature by loading as T and casting up to Asset. A failed load stays
// null through the cast, so the test can still see it.
template <class T>
std::function<std::shared_ptr<Engine::Asset>(const std::string&)> As() {
    return [](const std::string& p) { return std::static_pointer_cast<Engine::Asset>(Engine::Resources::Load<T>(p)); };
}

class AuthoredFiles : public ::testing::TestWithParam<FileCase> {
protected:
    // An empty cache makes each test read its file afresh instead of getting an object loaded by
    // an earlier one. Clearing the log also drops anything written while the harness was
    // constructed, because members are built before SetUp runs.
    void SetUp() override {
        Engine::Resources::ClearCache();
        Engine::Debug::Clear();
    }
    Engine::Testing::EngineHarness h;
};

// Both conditions are needed: a record may come back non-null and still have logged an error on
// the way. The collected messages are shown when either check fails.
TEST_P(AuthoredFiles, LoadsWithoutError) {
    auto asset = GetParam().load(GetParam().path);
    std::string errors;
    for (const auto& e : Engine::Debug::Entries()) errors += e.message + "\n";
    EXPECT_NE(asset, nullptr) << errors;
    EXPECT_EQ(Engine::Debug::ErrorCount(), 0) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Config, AuthoredFiles,
    ::testing::Values(FileCase{"config/ExpTable.json", As<ExpTable>()},
                      FileCase{"config/StartUserConfig.json", As<StartUserConfig>()},
                      FileCase{"config/BuildConfig.json", As<BuildConfig>()},
                      FileCase{"config/BuffsConfig.json", As<BuffsConfig>()},
                      FileCase{"config/buffs/BuffConfig_Lighter.json", As<BuffConfig_Lighter>()},
                      FileCase{"config/ShopConfig.json", As<ShopConfig>()},
                      FileCase{"config/DialogsConfig.json", As<DialogsConfig>()},
                      FileCase{"config/quests/QuestsEasy.json", As<QuestsConfig>()},
                      FileCase{"config/quests/QuestsNormal.json", As<QuestsConfig>()},
                      FileCase{"config/quests/QuestsHard.json", As<QuestsConfig>()},
                      FileCase{"config/items/EssentialItemsEasy.json", As<EssentialItemsDifficultyLevel>()},
                      FileCase{"config/items/EssentialItemsNormal.json", As<EssentialItemsDifficultyLevel>()},
                      FileCase{"config/items/EssentialItemsHard.json", As<EssentialItemsDifficultyLevel>()},
                      FileCase{"config/QuestRelationshipsConfig.json", As<QuestRelationshipsConfig>()},
                      FileCase{"config/DifficultyConfig.json", As<DifficultyConfig>()}),
    [](const auto& info) {
        // Test names may not hold slashes or dots, so the part up to the first slash is cut and
        // the rest keeps just letters and digits: "config/quests/QuestsEasy.json" becomes
        // "questsQuestsEasyjson". Two paths that shrink to the same text would clash.
        std::string n = info.param.path;
        n = n.substr(n.find('/') + 1);
        std::string out;
        for (char c : n)
            if (std::isalnum(static_cast<unsigned char>(c))) out += c;
        return out;
    });

// Borrows the clean setup for tests without a parameter. GetParam() must not be called in them, as
// no value is set.
class AuthoredContent : public AuthoredFiles {};

TEST_F(AuthoredContent, DifficultyRowsOnePerDifficultyInOrderWithTheirData) {
    auto config = Engine::Resources::Load<DifficultyConfig>("config/DifficultyConfig.json");
    ASSERT_NE(config, nullptr);
    auto& rows = config->Config();
    ASSERT_EQ(rows.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(DifficultyTypeName(row.type));
        // The row's index has to equal the number of its type. The comparison of rows 1 and 3
        // after the loop relies on that order.
        EXPECT_EQ(static_cast<int>(row.type), i);
        EXPECT_TRUE(row.difficulty.gameConfig.InteractiveTemplate);
        EXPECT_TRUE(row.difficulty.gameConfig.FurnitureTemplate);
        ASSERT_NE(row.difficulty.questsConfig, nullptr);
        EXPECT_FALSE(row.difficulty.questsConfig->questList.empty());
        ASSERT_NE(row.ItemGeneratorConfig.ItemConfig, nullptr);
        EXPECT_FALSE(row.ItemGeneratorConfig.ItemConfig->VisibleItemTypes().empty());
        EXPECT_GE(row.difficulty.gameConfig.InGameLife, 1);
        EXPECT_FALSE(row.DifficultDescription.Descriptions.empty());
        // Ghost is let off the bot speeds and the escape reward, but the checks above on quests,
        // items and lives still hold for it.
        if (row.type != DifficultyType::Ghost) {
            EXPECT_GT(row.difficulty.botConfig.PatruleSpeed, 0);
            EXPECT_GT(row.difficulty.botConfig.PursuitSpeed, row.difficulty.botConfig.PatruleSpeed);
            EXPECT_GT(row.NonChangeData.EscapeReward, 0);
        }
    }
    // Harder difficulties give fewer tries and a bigger reward.
    EXPECT_GE(rows[1].difficulty.gameConfig.InGameLife, rows[3].difficulty.gameConfig.InGameLife);
    // Lives may be equal between the two rows, while the reward must be strictly larger. Row 2
    // takes no part in either comparison.
    EXPECT_LT(rows[1].NonChangeData.EscapeReward, rows[3].NonChangeData.EscapeReward);
}

TEST_F(AuthoredContent, EveryDifficultyHasAnExperienceTableAndTheLevelsClimb) {
    auto table = Engine::Resources::Load<ExpTable>("config/ExpTable.json");
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->MaxLevel(), 10);
    // The first pair compared is level 3 against level 2. From there each level must cost strictly
    // more than the one before, so two equal entries fail.
    for (int level = 3; level <= table->MaxLevel(); ++level)
        EXPECT_GT(table->GetExpForLevel(level), table->GetExpForLevel(level - 1)) << level;
    // Ghost has no turn here because the table answers it from the Easy rows, as the ExpTable
    // tests check.
    for (auto d : {DifficultyType::Easy, DifficultyType::Normal, DifficultyType::Hard}) {
        EXPECT_GT(table->GetCumulativeExp(d), 0) << DifficultyTypeName(d);
        EXPECT_GT(table->GetGameEventExp(GameEventType::FinalDoor_OpenedDoor, d), 0) << DifficultyTypeName(d);
    }
}

TEST_F(AuthoredContent, EveryBuffHasOneRowAndTheProfileStartsWithCoinsAndHearts) {
    auto buffs = Engine::Resources::Load<BuffsConfig>("config/BuffsConfig.json");
    ASSERT_NE(buffs, nullptr);
    // Walks the ids by number up to and including CoinsReward. Each number in that range needs a
    // row, and an id placed after CoinsReward is not reached until this bound moves.
    for (int id = 0; id <= static_cast<int>(BuffId::CoinsReward); ++id)
        EXPECT_NE(buffs->GetInfo(static_cast<BuffId>(id)), nullptr) << id;
    ASSERT_NE(buffs->GetInfo(BuffId::Lighter), nullptr);
    // The extra record is held through a base pointer, so the cast gives null both when it is
    // missing and when it is of another type.
    EXPECT_NE(std::dynamic_pointer_cast<BuffConfig_Lighter>(buffs->GetInfo(BuffId::Lighter)->additionalConfig), nullptr);
    auto start = Engine::Resources::Load<StartUserConfig>("config/StartUserConfig.json");
    ASSERT_NE(start, nullptr);
    EXPECT_GT(start->GetStartResValue(Res::TypeEnum::COINS), 0);
    EXPECT_GT(start->GetStartResValue(Res::TypeEnum::HEARTS), 0);
}

// Records written for one test into an assets folder of their own.
class RecordErrors : public ::testing::Test {
protected:
    RecordErrors() : root_(MakeRoot()), h(Engine::Testing::HarnessOptions{.assetsRoot = root_.string()}) {}
    // The error_code overload keeps a failed removal from throwing out of the destructor. This
    // body runs before the members are destroyed, so the harness is still alive while its folder
    // goes.
    ~RecordErrors() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void SetUp() override {
        Engine::Resources::ClearCache();
        Engine::Debug::Clear();
    }
    // Gives back the name relative to the assets root, so a call can stand directly inside Load.
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the name is returned.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / name) << text;
        return name;
    }
    static std::filesystem::path MakeRoot() {
        static int counter = 0;
        // The process id separates test processes running side by side, and the counter separates
        // the tests within one process.
        auto p = std::filesystem::temp_directory_path() /
                 ("config-records-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(p);
        return p;
    }
    // Must stay declared above h: members are initialised in declaration order, and h takes its
    // assets root from this path.
    std::filesystem::path root_;
    Engine::Testing::EngineHarness h;
};

// The second key is misspelled on purpose. One bad field fails the whole record, with exactly one
// error logged.
TEST_F(RecordErrors, AnUnknownFieldIsALoadErrorNamingTheFileAndTheField) {
    EXPECT_EQ(Engine::Resources::Load<StartUserConfig>(Write("Bad.json", R"({ "startRes": [ { "Type": 0, "valeu": 5 } ] })")),
              nullptr);
    ASSERT_EQ(Engine::Debug::ErrorCount(), 1);
    const std::string& message = Engine::Debug::Entries().back().message;
    EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
    EXPECT_NE(message.find("valeu"), std::string::npos) << message;
}

TEST_F(RecordErrors, ADifficultyIsNamedOrNumberedAndAnythingElseIsAnError) {
    auto named = Engine::Resources::Load<QuestRelationshipsConfig>(
        Write("Named.json", R"({ "relationshipGroups": [ { "difficulty": "Hard" }, { "difficulty": 2 } ] })"));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->relationshipGroups[0].difficulty, DifficultyType::Hard);
    EXPECT_EQ(named->relationshipGroups[1].difficulty, DifficultyType::Normal);
    EXPECT_EQ(Engine::Resources::Load<QuestRelationshipsConfig>(
                  Write("Wrong.json", R"({ "relationshipGroups": [ { "difficulty": "Hardest" } ] })")),
              nullptr);
    EXPECT_EQ(Engine::Resources::Load<QuestRelationshipsConfig>(
                  Write("Number.json", R"({ "relationshipGroups": [ { "difficulty": 7 } ] })")),
              nullptr);
    // The unknown name and the number 7 each log one error. A total of two also shows that the
    // first file, with "Hard" and 2, loaded without any.
    EXPECT_EQ(Engine::Debug::ErrorCount(), 2);
}

TEST_F(RecordErrors, ABuffWithoutATuningTypeCannotCarryATuningRecord) {
    // Written first because the list below refers to this file by name, and the reference is
    // followed while the list loads.
    Write("Lighter.json", R"({ "time": 3 })");
    auto buffs = Engine::Resources::Load<BuffsConfig>(Write("Buffs.json", R"({ "list": [
        { "id": 8, "buffCode": "Lighter", "additionalConfig": "Lighter.json" },
        { "id": 2, "buffCode": "Compass", "additionalConfig": "" } ] })"));
    ASSERT_NE(buffs, nullptr);
    auto lighter = std::dynamic_pointer_cast<BuffConfig_Lighter>(buffs->GetInfo(BuffId::Lighter)->additionalConfig);
    ASSERT_NE(lighter, nullptr);
    EXPECT_FLOAT_EQ(lighter->time, 3);
    EXPECT_EQ(buffs->GetInfo(BuffId::Compass)->additionalConfig, nullptr);
    // Points at the same file that has just loaded well for the Lighter row, so it is the pairing
    // with id 2 that fails. The whole list comes back null, not just the one row.
    EXPECT_EQ(Engine::Resources::Load<BuffsConfig>(
                  Write("Wrong.json", R"({ "list": [ { "id": 2, "additionalConfig": "Lighter.json" } ] })")),
              nullptr);
}

}  // namespace
