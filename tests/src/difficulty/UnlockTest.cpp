// Unlocking the difficulties in turn, the stored last unlocked one, and the completion flags.
#include <vector>

#include "DifficultyFixture.h"
#include "GameCore/Events/GameEventManager.h"

using namespace GameCore;

namespace DifficultyTests {
namespace {

// Checks how progress through the difficulties is kept in PlayerPrefs: the last unlocked
// difficulty, the mark for a newly opened one and a completion flag per row. Matches are ended by
// raising the finish event, which the controller listens to, so a test first prepares the stored
// text, then creates the controller, then raises the event. Other tests call the config and row
// objects directly, because their state lives in the store and needs no controller. Absent and
// unreadable stored texts are covered as separate cases.
struct UnlockCase {
    const char* name;
    const char* stored;  // nullptr: absent
    DifficultyType current;
    bool won;
    const char* expectStored;  // "<absent>" when nothing is stored
    bool expectNewOpened;
    const char* expectFinishedRow;  // the "{0}_Comp" key set, or nullptr
};

class Unlock : public DifficultyFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlock, AWinAtTheHighestUnlockedDifficultyUnlocksTheNext) {
    const auto& c = GetParam();
    // A null entry leaves the key unset, which is a different case from a text that cannot be
    // read.
    if (c.stored) Engine::PlayerPrefs::SetString("LastFailedType", c.stored);
    MakeController(nullptr, c.current);
    GameEventManager::onFinishGame.Invoke(c.won);
    EXPECT_EQ(Stored("LastFailedType"), c.expectStored);
    // Presence is tested apart from the value, since reading an absent number with a default would
    // hide the difference.
    EXPECT_EQ(Engine::PlayerPrefs::HasKey("NewOpenedDifficult"), c.expectNewOpened);
    if (c.expectNewOpened) {
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("NewOpenedDifficult"), 1);
    }
    // The four flags are all read, so a flag set on the wrong row fails the case too.
    for (const char* row : {"Ghost_Comp", "Easy_Comp", "Normal_Comp", "Hard_Comp"}) {
        // The null check has to come first, and the std::string makes this a comparison of text
        // rather than of pointers.
        bool expected = c.expectFinishedRow && std::string(row) == c.expectFinishedRow;
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(row, 0), expected ? 1 : 0) << row;
    }
}

// An absent entry counts as Easy, so an Easy win stores Normal. The unreadable text counts as
// Normal, so a Normal win stores Hard. A Normal win with Hard already unlocked leaves even
// Normal_Comp unset, while a Hard win sets its flag but has no further difficulty to announce.
INSTANTIATE_TEST_SUITE_P(
    Matches, Unlock,
    ::testing::Values(
        UnlockCase{"FirstEasyWinOpensNormal", nullptr, DifficultyType::Easy, true, "Normal", true, "Easy_Comp"},
        UnlockCase{"NormalWinOpensHard", "Normal", DifficultyType::Normal, true, "Hard", true, "Normal_Comp"},
        UnlockCase{"WinBelowTheLastUnlockedChangesNothing", "Hard", DifficultyType::Normal, true, "Hard", false, nullptr},
        UnlockCase{"HardWinKeepsHardAndAnnouncesNothing", "Hard", DifficultyType::Hard, true, "Hard", false, "Hard_Comp"},
        UnlockCase{"ALossChangesNothing", nullptr, DifficultyType::Easy, false, "<absent>", false, nullptr},
        UnlockCase{"AGhostWinUnlocksNothing", nullptr, DifficultyType::Ghost, true, "<absent>", false, nullptr},
        UnlockCase{"UnreadableStoredTextCountsAsNormal", "garbage", DifficultyType::Normal, true, "Hard", true,
                   "Normal_Comp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DifficultyFixture, AnUnreadableStoredDifficultyLetsTheLaterListenersOfTheMatchEndRun) {
    Engine::PlayerPrefs::SetString("LastFailedType", "garbage");
    MakeController(nullptr, DifficultyType::Normal);
    std::vector<bool> later;  // the game-over screen subscribes after the persistent service
    // Subscribed after the controller, so it stands later in the event; an exception from the
    // controller's handler would keep it from being reached.
    auto handler = Action<bool>([&later](bool won) { later.push_back(won); });
    GameEventManager::onFinishGame.Subscribe(handler);
    EXPECT_NO_THROW(GameEventManager::onFinishGame.Invoke(true));
    // The event is static and the handler refers to a local vector, so it must be removed before
    // the test returns.
    GameEventManager::onFinishGame.UnSubscribe(handler);
    EXPECT_EQ(later, (std::vector<bool>{true}));
    EXPECT_EQ(Stored("LastFailedType"), "Hard");
}

struct WriteCase {
    const char* name;
    const char* stored;
    DifficultyType written;
    const char* expectStored;
};

class LastOpenWrite : public DifficultyFixture, public ::testing::WithParamInterface<WriteCase> {};

// The setter is called on a config of its own, without a controller; the result is visible only in
// the store.
TEST_P(LastOpenWrite, OnlyRisesAndNeverThrows) {
    const auto& c = GetParam();
    if (c.stored) Engine::PlayerPrefs::SetString("LastFailedType", c.stored);
    DifficultyConfig config;
    EXPECT_NO_THROW(config.set_LastOpenType(c.written));
    EXPECT_EQ(Stored("LastFailedType"), c.expectStored);
}

// A write goes through only if it is higher than what the stored text reads as. Easy over an
// absent key is equal, so nothing is stored. Normal over the unreadable text is equal too, so that
// text stays, while Hard is higher and replaces it.
INSTANTIATE_TEST_SUITE_P(
    Writes, LastOpenWrite,
    ::testing::Values(WriteCase{"EasyBelowHardLeavesHard", "Hard", DifficultyType::Easy, "Hard"},
                      WriteCase{"EasyOverAbsentStoresNothing", nullptr, DifficultyType::Easy, "<absent>"},
                      WriteCase{"NormalOverAbsentStoresIt", nullptr, DifficultyType::Normal, "Normal"},
                      WriteCase{"NormalOverGarbageLeavesIt", "garbage", DifficultyType::Normal, "garbage"},
                      WriteCase{"HardOverGarbageStoresIt", "garbage", DifficultyType::Hard, "Hard"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DifficultyFixture, LastOpenTypeReadsEasyWhenAbsentAndNormalWhenUnreadable) {
    DifficultyConfig config;
    EXPECT_EQ(config.LastOpenType(), DifficultyType::Easy);
    // The same config object gives a new answer after this, so the store is read at the call and
    // not remembered from before.
    Engine::PlayerPrefs::SetString("LastFailedType", "Hard");
    EXPECT_EQ(config.LastOpenType(), DifficultyType::Hard);
    Engine::PlayerPrefs::SetString("LastFailedType", "hard");  // names are exact
    EXPECT_EQ(config.LastOpenType(), DifficultyType::Normal);
}

// Numbers past either end fall back to the last unlocked row, here Normal, while 0 is a valid
// number and gives Ghost. A lookup by id has no such fallback: once the Hard row is removed it
// answers nullptr.
TEST_F(DifficultyFixture, ARowNumberOutsideTheDifficultiesAnswersTheLastUnlockedRow) {
    Engine::PlayerPrefs::SetString("LastFailedType", "Normal");
    DifficultyConfig config;
    for (int value : {4, -1, 100}) {
        ASSERT_NE(config.GetDataByInt(value), nullptr);
        EXPECT_EQ(config.GetDataByInt(value)->type, DifficultyType::Normal) << value;
    }
    EXPECT_EQ(config.GetDataByInt(0)->type, DifficultyType::Ghost);
    config.config.pop_back();
    EXPECT_EQ(config.GetDataById(DifficultyType::Hard), nullptr);
}

// The result is read through the static query, which reports what the controller's call has
// stored.
TEST_F(DifficultyFixture, OpenAllUnlocksHard) {
    auto* c = MakeController();
    c->OpenAllDifficults();
    EXPECT_EQ(DifficultyController::LastOpenData(), DifficultyType::Hard);
}

// The key is the row's _devName plus "_Comp", and the constructor takes that name from the type.
// Changing the name would therefore lose flags already stored.
TEST_F(DifficultyFixture, TheRowsFinishFlagIsStoredUnderItsName) {
    DifficultyData normal(DifficultyType::Normal);
    EXPECT_EQ(normal._devName, "Normal");
    EXPECT_FALSE(normal.isFinish());
    normal.set_isFinish(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Normal_Comp"), 1);
    EXPECT_TRUE(normal.isFinish());
}

}  // namespace
}  // namespace DifficultyTests
