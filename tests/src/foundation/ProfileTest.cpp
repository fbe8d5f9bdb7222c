// The profile: its start in order, the stored resources and level, and the text forms of
// doubles and dates under the device's culture.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Data/ExpTable.h"
#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/Settings/GameSettings.h"
#include "GameCore/User/ResPack.h"
#include "GameCore/User/SaveManager.h"
#include "GameCore/User/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/localization/LocalizationParameter.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineHarness.h"

using namespace GameCore;
using Engine::DateTimeParts;
using Engine::PlayerPrefs;

namespace {

// Placed before the profile: waits on the barrier for the profile and records what the
// profile had done by then.
struct StartRecord {
    // The defaults are what a barrier callback that did not run leaves behind; a coin amount of -1
    // can't be mistaken for a loaded one, not even for an empty purse.
    bool ran = false;
    bool levelCachedStored = false;
    float coins = -1;
    bool rollerMade = false;
    bool isRichAtMark = false;
};
// Global because the callback captures nothing and the test body reads the results once Start()
// has returned.
StartRecord gRecord;

class BarrierRecorder : public Engine::Behaviour {
protected:
    void Awake() override {
        // Cleared on each awake, so a second scene load can't pass on the findings of the first.
        gRecord = {};
        // Registering in Awake, from the object listed first in the scene, puts the callback in
        // the queue before the profile gets its turn. It waits for the UserData element alone.
        GameLoadManager::RegisterEvent(Action<>([] {
                                           gRecord.ran = true;
                                           gRecord.levelCachedStored = PlayerPrefs::HasKey("LevelCached");
                                           gRecord.coins =
                                               static_cast<float>(UserData::res()[Res::TypeEnum::COINS].Value);
                                           UserData* data = UserData::Instance();
                                           // The null check comes first, so a missing profile is
                                           // recorded as false instead of crashing inside the
                                           // callback.
                                           gRecord.rollerMade = data && data->OneGameSkillController != nullptr;
                                           gRecord.isRichAtMark = UserData::IsRich();
                                       }),
                                       {GameLoadManager::GameElements::UserData});
    }
};
// The name given here must match the "type" in kProfileScene, since the scene loader creates the
// component from that text.
ENGINE_REGISTER(BarrierRecorder, "Tests.BarrierRecorder").Base("Engine.Behaviour");

// The order of the two objects matters: with the recorder second, the profile could start before
// anyone waits on the barrier. The profile takes its real config files, so the expected amounts
// below follow their contents.
const char* const kProfileScene = R"({ "name": "Profile", "objects": [
    { "id": "recorder", "name": "Recorder", "components": [ { "type": "Tests.BarrierRecorder" } ] },
    { "id": "profile", "name": "Profile", "components": [ { "type": "GameCore.UserData",
        "expTable": "config/ExpTable.json", "startUserConfig": "config/StartUserConfig.json" } ] } ] })";

// Each test gets its own harness, while the resource pack is reached through statics. Tests may
// therefore fill the store or the pack before Start(), and may call Start() twice to play a
// restart.
class ProfileTest : public ::testing::Test {
protected:
    // A new run of the game on the same store.
    void Start() { h.LoadSceneJson(kProfileScene); }
    Res& Coins() { return UserData::res()[Res::TypeEnum::COINS]; }
    Res& Exp() { return UserData::res()[Res::TypeEnum::EXP]; }

    Engine::Testing::EngineHarness h;
};

// Start amounts live in memory until something changes. Adding 5 to 150 writes 155 under COINS,
// and HEARTS stays absent because a change stores just the resource it touched.
TEST_F(ProfileTest, AFreshInstallShowsTheStartAmountsAndStoresThemOnlyOnTheFirstChange) {
    Start();
    EXPECT_EQ(Coins().Value, 150);
    EXPECT_EQ(UserData::res()[Res::TypeEnum::HEARTS].Value, 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("COINS"));
    EXPECT_FALSE(PlayerPrefs::HasKey("HEARTS"));
    Coins().Add(5);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("COINS"), 155.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("HEARTS"));
}

// 16777217 is 2^24 + 1, the first whole number a 32-bit float can't hold, so the stored value
// rounds to 16777216. Getting exactly that back shows the amount came through the store and not
// from memory.
TEST_F(ProfileTest, AnAmountComesBackAfterARestartAsAThirtyTwoBitFloat) {
    Start();
    Coins().Set(16777217);
    // A direct write to Value changes the memory alone, without the store write that Set makes.
    // Without it, an amount left over in the pack could hide a failed load.
    Coins().Value = 0;
    Start();
    EXPECT_EQ(Coins().Value, 16777216);
}

// Two starts must leave one store handler, not two. After one is removed a change has to go
// unwritten; a doubled subscription would still write COINS and fail the last check.
TEST_F(ProfileTest, ASecondRunTakesOverTheStoreWritesOfTheFirst) {
    Start();
    Start();
    // One subscription removed: none may be left to write.
    UserData::res().OnUpdate.UnSubscribe(ResPack::ResUpdatedHandler(&SaveManager::Pack_OnUpdate));
    // The key has to be gone first, otherwise HasKey would find the one from an earlier write.
    PlayerPrefs::DeleteKey("COINS");
    Coins().Add(1);
    EXPECT_FALSE(PlayerPrefs::HasKey("COINS"));
    // Puts back the handler taken off above, so the shared pack is left storing its changes again.
    SaveManager::SubscribeRes(UserData::res());
}

TEST_F(ProfileTest, LevelDeltaReportsTheGainedLevelsOnce) {
    // Both the pack and the store are zeroed, so the level starts at 1 whichever of them is read.
    Exp().Value = 0;
    PlayerPrefs::SetFloat("EXP", 0);
    Start();
    EXPECT_EQ(UserData::Level(), 1);
    // The fallback of -1 tells an absent key from a stored level 1.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCached", -1), 1);
    const Data::ExpTable* table = UserData::ExpTable();
    ASSERT_NE(table, nullptr);
    // From zero, this lands exactly on the threshold of level 3, which must already count as level
    // 3. The first LevelDelta() gives 3 - 1 = 2 and stores 3 as the cached level, so the second
    // gives 0.
    Exp().Add(table->GetExpForLevel(3));
    EXPECT_EQ(UserData::Level(), 3);
    EXPECT_EQ(UserData::LevelDelta(), 2);
    EXPECT_EQ(UserData::LevelDelta(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCached", -1), 3);
}

// The store claims level 1 next to experience worth more. The start brings the cached level up to
// date, so the old gap is not reported as a level-up; the check for a level above 1 proves there
// was a gap.
TEST_F(ProfileTest, ANewRunStartsWithNoPendingLevelUp) {
    PlayerPrefs::SetFloat("EXP", 100000);
    PlayerPrefs::SetInt("LevelCached", 1);
    Start();
    EXPECT_GT(UserData::Level(), 1);
    EXPECT_EQ(UserData::LevelDelta(), 0);
}

TEST_F(ProfileTest, TheProfileStartsInOrder) {
    PlayerPrefs::SetFloat("COINS", 42);
    // Set before the start so that two moments can be told apart: the flag is still true when the
    // barrier opens and false once the start is over.
    UserData::set_IsRich(true);
    Start();
    ASSERT_TRUE(gRecord.ran);
    EXPECT_EQ(gRecord.coins, 42);            // 1: loaded before the mark
    EXPECT_TRUE(gRecord.levelCachedStored);  // 3
    EXPECT_TRUE(gRecord.rollerMade);         // 5
    EXPECT_TRUE(gRecord.isRichAtMark);       // 7 comes after the mark
    EXPECT_FALSE(UserData::IsRich());        // a user is poor until the country check
}

// ------------------------------------------------------------------ text forms

struct DoubleCase {
    const char* name;
    const char* stored;
    const char* culture;
    std::optional<double> expected;  // none: the default
};

class DoubleText : public ProfileTest, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(DoubleText, ReadsTheInvariantThenTheDeviceFormElseTheDefault) {
    const DoubleCase& c = GetParam();
    h.wallClock().SetCulture(c.culture);
    PlayerPrefs::SetString("UserExpBonus", c.stored);
    EXPECT_DOUBLE_EQ(UserData::ExpBonus(), c.expected.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(Cultures, DoubleText,
                         ::testing::Values(DoubleCase{"InvariantUnderGerman", "2.5", "de-DE", 2.5},
                                           DoubleCase{"InvariantUnderAmerican", "2.5", "en-US", 2.5},
                                           DoubleCase{"GermanUnderGerman", "2,5", "de-DE", 2.5},
                                           DoubleCase{"RussianNegative", "-0,75", "ru-RU", -0.75},
                                           DoubleCase{"GermanUnderAmerican", "2,5", "en-US", std::nullopt},
                                           DoubleCase{"GroupedGerman", "1.234,5", "de-DE", std::nullopt},
                                           DoubleCase{"Exponent", "1E-05", "en-US", 1e-05},
                                           DoubleCase{"NotANumber", "lots", "de-DE", std::nullopt},
                                           DoubleCase{"Empty", "", "en-US", std::nullopt},
                                           DoubleCase{"Infinite", "inf", "en-US", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text is written with a point even under de-DE, which is why a later change of culture can't
// spoil it. The default of 3 differs from zero, so it must be the caller's own.
TEST_F(ProfileTest, ABonusWrittenUnderOneCultureIsReadUnderAnother) {
    h.wallClock().SetCulture("de-DE");
    UserData::set_CoinsBonus(12.5);
    EXPECT_EQ(PlayerPrefs::GetString("UserCoinBonus"), "12.5");
    h.wallClock().SetCulture("en-US");
    EXPECT_DOUBLE_EQ(UserData::CoinsBonus(), 12.5);
    EXPECT_DOUBLE_EQ(SaveManager::GetDouble("absent", 3), 3);
}

struct TimeCase {
    const char* name;
    const char* stored;
    const char* culture;
    std::optional<DateTimeParts> expected;
};

class TimeText : public ProfileTest, public ::testing::WithParamInterface<TimeCase> {};

// No row below expects this date, so falling back to it can't pass for a successful read.
const DateTimeParts kDefault{2000, 1, 1, 0, 0, 0, 0};

TEST_P(TimeText, ReadsIsoThenTheDeviceFormElseTheDefault) {
    const TimeCase& c = GetParam();
    h.wallClock().SetCulture(c.culture);
    PlayerPrefs::SetString("firstTimeLaunch", c.stored);
    DateTimeParts want = c.expected.value_or(kDefault);
    DateTimeParts got = SaveManager::GetTime("firstTimeLaunch", kDefault);
    // Compared as text, which covers the fields down to the millisecond and prints readable dates
    // on failure.
    EXPECT_EQ(SaveManager::FormatTime(got), SaveManager::FormatTime(want));
}

// The same moment, 4 March, is spelled month first for en-US and day first for en-GB. 12 AM
// becomes hour 0 and 5 PM hour 17, while a "Z" leaves the hour at 17. Impossible values such as 31
// February or 13 PM give the default and are not rolled over.
INSTANTIATE_TEST_SUITE_P(
    Cultures, TimeText,
    ::testing::Values(
        TimeCase{"RoundTrip", "2026-03-04T17:06:07.1230000", "de-DE", DateTimeParts{2026, 3, 4, 17, 6, 7, 123}},
        TimeCase{"Utc", "2026-03-04T17:06:07Z", "en-US", DateTimeParts{2026, 3, 4, 17, 6, 7, 0}},
        TimeCase{"American", "3/4/2026 5:06:07 PM", "en-US", DateTimeParts{2026, 3, 4, 17, 6, 7, 0}},
        TimeCase{"AmericanMidnight", "3/4/2026 12:00:00 AM", "en-US", DateTimeParts{2026, 3, 4, 0, 0, 0, 0}},
        TimeCase{"German", "04.03.2026 17:06:07", "de-DE", DateTimeParts{2026, 3, 4, 17, 6, 7, 0}},
        TimeCase{"British", "04/03/2026 17:06:07", "en-GB", DateTimeParts{2026, 3, 4, 17, 6, 7, 0}},
        TimeCase{"Japanese", "2026/03/04 17:06:07", "ja-JP", DateTimeParts{2026, 3, 4, 17, 6, 7, 0}},
        TimeCase{"NoSuchDay", "31/02/2026 00:00:00", "fr-FR", std::nullopt},
        TimeCase{"ThirteenPm", "3/4/2026 13:00:00 PM", "en-US", std::nullopt},
        TimeCase{"Garbage", "yesterday", "en-US", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The fraction has seven digits, so 40 ms is written as .0400000; a missing zero would turn it
// into 400 ms.
TEST_F(ProfileTest, DatesAreWrittenAsRoundTripIso) {
    SaveManager::SetTime("RollUpTime", DateTimeParts{2026, 12, 27, 21, 5, 9, 40});
    EXPECT_EQ(PlayerPrefs::GetString("RollUpTime"), "2026-12-27T21:05:09.0400000");
    EXPECT_EQ(SaveManager::FormatTime(SaveManager::GetTime("absent", kDefault)), SaveManager::FormatTime(kDefault));
}

// ------------------------------------------------------------------ keys

struct KeyCase {
    const char* key;
    // May be empty and is tested before the call; readOwner is called unconditionally, so each row
    // must supply it.
    std::function<void()> write;             // the raw store value, or nothing for absent
    std::function<std::string()> readOwner;  // the owner's reading, as text
    const char* expected;
};

class KeyTable : public ProfileTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, OwnersReadTheirKeysInTheirForms) {
    const KeyCase& c = GetParam();
    // Several rows share a key, and a row without a write needs it truly absent.
    PlayerPrefs::DeleteKey(c.key);
    if (c.write) c.write();
    EXPECT_EQ(c.readOwner(), c.expected) << c.key;
}

std::string B(bool v) { return v ? "true" : "false"; }
std::string N(double v) { return SaveManager::FormatDouble(v); }
// Formats the float as a float: widened to double, 0.27f would show its rounding error and not
// match "0.27".
std::string F(float v) { return Engine::FormatNumber(v); }

// The premium flag is true for the exact text "is" and false for "yes", whereas the tutorial flag
// accepts 2 as true.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"UserIsPremium", nullptr, [] { return B(UserData::IsPremium()); }, "false"},
        KeyCase{"UserIsPremium", [] { PlayerPrefs::SetString("UserIsPremium", "is"); },
                [] { return B(UserData::IsPremium()); }, "true"},
        KeyCase{"UserIsPremium", [] { PlayerPrefs::SetString("UserIsPremium", "yes"); },
                [] { return B(UserData::IsPremium()); }, "false"},
        KeyCase{"UserExpBonus", nullptr, [] { return N(UserData::ExpBonus()); }, "0"},
        KeyCase{"UserCoinBonus", [] { PlayerPrefs::SetString("UserCoinBonus", "7.5"); },
                [] { return N(UserData::CoinsBonus()); }, "7.5"},
        KeyCase{"PlayerName", nullptr, [] { return UserData::Name(); }, "Zovode Zivedid"},
        KeyCase{"LevelCached", nullptr, [] { return std::to_string(UserData::LevelCached()); }, "1"},
        KeyCase{"IsFinishAllTutor", [] { PlayerPrefs::SetInt("IsFinishAllTutor", 2); },
                [] { return B(SaveManager::IsFinishAllTutorial()); }, "true"},
        KeyCase{"IsFinishGameTutor", nullptr, [] { return B(SaveManager::IsFinishGameTutorial()); }, "false"},
        KeyCase{"IsFinishMenuTutor", nullptr, [] { return B(SaveManager::IsFinishMenuTutorial()); }, "false"},
        KeyCase{"ActiveOffer", nullptr, [] { return SaveManager::GetActiveOffer(); }, ""},
        KeyCase{"ActiveOffer", [] { SaveManager::SaveActiveOffer("offer_1"); },
                [] { return SaveManager::GetActiveOffer(); }, "offer_1"},
        KeyCase{"Sensitivity", nullptr,
                [] {
                    // Reset comes before the read, so that settings held from an earlier row can't
                    // answer in place of the store.
                    GameSettings::Reset();
                    return F(GameSettings::Sensitivity().value());
                },
                "0.27"},
        KeyCase{"Sensitivity", [] { PlayerPrefs::SetFloat("Sensitivity", 0.5f); },
                [] {
                    GameSettings::Reset();
                    return F(GameSettings::Sensitivity().value());
                },
                "0.5"}));

}  // namespace
