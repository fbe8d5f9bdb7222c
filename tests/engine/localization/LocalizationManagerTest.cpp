/*
 * Drives LocalizationManager through its public calls: loading CSV tables, choosing a language,
 * looking up terms and notifying subscribers. Tests on the LocalizationManagerTest fixture start
 * from a fresh manager holding kMenuTable, while the others build their own, mostly because the
 * empty state or the first load is what matters. Rejected tables are loaded over a good one to
 * show that languages, texts and subscribers are left as they were. TableFile supplies a temporary
 * directory for loading from disk.
 */
#include <unistd.h>
#include "engine/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

using Engine::LocalizationManager;
using Strings = std::vector<std::string>;

namespace {

// The gaps matter to the tests: Menu.Empty has a Russian text but no English one, and
// Menu.Multiline needs its quotes because it holds both a comma and a newline.
constexpr std::string_view kMenuTable =
    "Key,English,Русский\n"
    "Menu.Play,Play,Играть\n"
    "Menu.Empty,,Пусто\n"
    "Menu.Multiline,\"Line one,\nline two\",\"Строка\"\n";

class LocalizationManagerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
    // half-loaded manager.
    void SetUp() override { ASSERT_TRUE(loc_.LoadTableFromString(kMenuTable, "menu.csv")) << loc_.LastError(); }

    LocalizationManager loc_;
};

TEST_F(LocalizationManagerTest, FirstLoadedLanguageIsCurrent) {
    EXPECT_EQ(loc_.Languages(), (Strings{"English", "Русский"}));
    EXPECT_EQ(loc_.EnabledLanguages(), (Strings{"English", "Русский"}));
    EXPECT_TRUE(loc_.HasLanguage("Русский"));
    // A language is known by the exact text of its header cell, so the English word for it does
    // not match.
    EXPECT_FALSE(loc_.HasLanguage("Russian"));
    EXPECT_EQ(loc_.CurrentLanguage(), "English");
    EXPECT_EQ(loc_.GetTranslation("Menu.Play"), "Play");
    EXPECT_EQ(loc_.GetTranslation("Menu.Multiline"), "Line one,\nline two");
    EXPECT_TRUE(loc_.LastError().empty());
}

TEST_F(LocalizationManagerTest, SwitchingLanguageChangesTranslations) {
    EXPECT_TRUE(loc_.SetCurrentLanguage("Русский"));
    EXPECT_EQ(loc_.CurrentLanguage(), "Русский");
    EXPECT_EQ(loc_.GetTranslation("Menu.Play"), "Играть");
    EXPECT_EQ(loc_.GetTranslation("Menu.Empty"), "Пусто");

    // A refused switch must keep the language chosen before, not fall back to the first one. The
    // lower-case "english" shows that the match is case-sensitive.
    for (const char* unknown : {"Klingon", "", "english", "Russian"}) {
        EXPECT_FALSE(loc_.SetCurrentLanguage(unknown)) << unknown;
        EXPECT_EQ(loc_.CurrentLanguage(), "Русский") << unknown;
    }
}

TEST_F(LocalizationManagerTest, MissingTermOrEmptyCellGivesEmptyAndTryGetFails) {
    // Menu.Empty exists, yet its empty English cell counts as no translation, and the Russian text
    // is not used in its place. Terms are case-sensitive too, hence "menu.play".
    for (const char* term : {"Menu.Nope", "Menu.Empty", "", "menu.play"}) {
        // The marker value shows that a failed lookup leaves the output argument unwritten.
        std::string out = "untouched";
        EXPECT_FALSE(loc_.TryGetTranslation(term, out)) << term;
        EXPECT_EQ(out, "untouched") << term;
        EXPECT_EQ(loc_.GetTranslation(term), "") << term;
    }
    std::string out;
    EXPECT_TRUE(loc_.TryGetTranslation("Menu.Play", out));
    EXPECT_EQ(out, "Play");
}

TEST_F(LocalizationManagerTest, TablesMergeByLanguageAndTerm) {
    // The second table shares Русский, adds German and leaves out English, so each way of merging
    // a cell comes up: replace, add, keep because the cell is empty, and keep because the column
    // is absent.
    ASSERT_TRUE(loc_.LoadTableFromString("Key,Русский,German\n"
                                         "Menu.Play,Начать,Spielen\n"
                                         "Menu.Empty,,Leer\n"
                                         "Menu.New,Новый,Neu\n",
                                         "more.csv"))
        << loc_.LastError();
    // Languages already known keep their places and new ones go to the end.
    EXPECT_EQ(loc_.Languages(), (Strings{"English", "Русский", "German"}));
    EXPECT_EQ(loc_.CurrentLanguage(), "English");  // a later table does not switch

    EXPECT_EQ(loc_.GetTranslation("Menu.Play"), "Play");  // a language the table lacks is kept
    // Menu.New arrived without an English column, and a term known only in other languages reads
    // as empty.
    EXPECT_EQ(loc_.GetTranslation("Menu.New"), "");
    ASSERT_TRUE(loc_.SetCurrentLanguage("Русский"));
    EXPECT_EQ(loc_.GetTranslation("Menu.Play"), "Начать");  // later text replaces
    EXPECT_EQ(loc_.GetTranslation("Menu.Empty"), "Пусто");  // an empty cell does not erase
    EXPECT_EQ(loc_.GetTranslation("Menu.New"), "Новый");
    ASSERT_TRUE(loc_.SetCurrentLanguage("German"));
    EXPECT_EQ(loc_.GetTranslation("Menu.Empty"), "Leer");
    EXPECT_EQ(loc_.GetTranslation("Menu.Multiline"), "");
}

TEST(LocalizationManager, ToleratesBomCrlfBlankLinesTrailingCommasAndPaddedNames) {
    LocalizationManager loc;
    // The BOM, the padded lower-case key and the trailing comma must still yield one language
    // named English. The third column has no name, which is accepted because its cells are empty
    // as well; the TextUnderAnUnnamedColumn case shows text in such a column being refused. The
    // blank line and the row of bare commas count as no row at all.
    ASSERT_TRUE(loc.LoadTableFromString("\xEF\xBB\xBF key , English ,\r\n"
                                        " A ,a,\r\n"
                                        "\r\n"
                                        ",,\r\n"
                                        "B,b",
                                        "t.csv"))
        << loc.LastError();
    EXPECT_EQ(loc.Languages(), (Strings{"English"}));
    EXPECT_EQ(loc.GetTranslation("A"), "a");
    EXPECT_EQ(loc.GetTranslation("B"), "b");
}

TEST(LocalizationManager, ADuplicateKeyTakesTheLaterRow) {
    LocalizationManager loc;
    ASSERT_TRUE(loc.LoadTableFromString("Key,English\nA,first\nA,second\n"));
    EXPECT_EQ(loc.GetTranslation("A"), "second");
}

TEST(LocalizationManager, NoTableNoLanguage) {
    LocalizationManager loc;
    EXPECT_TRUE(loc.Languages().empty());
    EXPECT_EQ(loc.CurrentLanguage(), "");
    EXPECT_EQ(loc.GetTranslation("A"), "");
    EXPECT_FALSE(loc.SetCurrentLanguage("English"));
}

struct BadTable {
    const char* name;
    std::string_view text;
    const char* messagePart;  // includes the line
};

void PrintTo(const BadTable& c, std::ostream* os) { *os << c.name; }

class LocalizationManagerBadTables : public ::testing::TestWithParam<BadTable> {};

TEST_P(LocalizationManagerBadTables, AreRejectedWholeWithTheLineAndChangeNothing) {
    LocalizationManager loc;
    // A good table goes in first so that there is a language and a text for a bad load to disturb.
    ASSERT_TRUE(loc.LoadTableFromString("Key,English\nA,a\n", "good.csv"));
    int calls = 0;
    // Subscribing after the good load keeps that load's own change, from no language to English,
    // out of the count.
    loc.Subscribe([&] { ++calls; });

    EXPECT_FALSE(loc.LoadTableFromString(GetParam().text, "bad.csv"));
    EXPECT_NE(loc.LastError().find(GetParam().messagePart), std::string::npos) << loc.LastError();
    // Each bad table that names a language names Russian, so a partly applied table would show up
    // here as a second entry.
    EXPECT_EQ(loc.Languages(), (Strings{"English"}));
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    EXPECT_EQ(loc.GetTranslation("A"), "a");
    EXPECT_EQ(loc.GetTranslation("B"), "");
    EXPECT_EQ(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, LocalizationManagerBadTables,
    ::testing::Values(
        BadTable{"Empty", "", "bad.csv:1: empty table"},
        BadTable{"UnterminatedQuote", "Key,Russian\nA,\"b\nB,c\n", "bad.csv:2: unterminated"},
        BadTable{"HeaderWithoutKey", "Term,Russian\nA,b\n", "bad.csv:1: the first header cell must be \"Key\""},
        BadTable{"HeaderWithoutLanguage", "Key,\nB,\n", "bad.csv:1: the header names no language"},
        BadTable{"DuplicateLanguage", "Key,Russian, Russian\nB,b,c\n", "bad.csv:1: language \"Russian\" has two"},
        BadTable{"TextBeyondTheHeader", "Key,Russian\nB,1,5\nC,c\n", "bad.csv:2: text in column 3"},
        BadTable{"TextUnderAnUnnamedColumn", "Key,,Russian\nB,x,b\n", "bad.csv:2: text in column 2"},
        BadTable{"TranslationWithoutKey", "Key,Russian\nB,b\n\n ,c\n", "bad.csv:4: a row with translations but no key"}),
    [](const ::testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

// Gives each test its own directory, created before the test body and deleted with its contents
// afterwards.
class TableFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart, and the clock tick
        // separates tests within one process. With a shared directory, one test's TearDown could
        // delete another's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("hh_loc_" + std::to_string(::getpid()) + "_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Write(const char* name, std::string_view text) {
        const auto path = dir_ / name;
        // Binary mode keeps the line endings exactly as given. The temporary stream is destroyed
        // at the end of this statement, which flushes and closes the file before the caller can
        // load it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(TableFile, LoadsFromDiskAndNamesTheFileInErrors) {
    LocalizationManager loc;
    ASSERT_TRUE(loc.LoadTable(Write("ok.csv", "Key,English\r\nA,\"a, b\"\r\n"))) << loc.LastError();
    EXPECT_EQ(loc.GetTranslation("A"), "a, b");

    const auto bad = Write("bad.csv", "Key,English\nB,\"x\n");
    EXPECT_FALSE(loc.LoadTable(bad));
    EXPECT_NE(loc.LastError().find(bad.string() + ":2:"), std::string::npos) << loc.LastError();

    const auto missing = dir_ / "missing.csv";
    EXPECT_FALSE(loc.LoadTable(missing));
    EXPECT_NE(loc.LastError().find("cannot open"), std::string::npos) << loc.LastError();
    EXPECT_NE(loc.LastError().find(missing.string()), std::string::npos) << loc.LastError();
    // Neither the malformed file nor the missing one may take away what the first load brought in.
    EXPECT_EQ(loc.GetTranslation("A"), "a, b");
}

TEST_F(LocalizationManagerTest, DisabledLanguagesAreListedButNotSelectable) {
    EXPECT_TRUE(loc_.SetLanguageEnabled("Русский", false));
    // An unknown name is reported as a failure and must not be added to the list, which the next
    // check confirms.
    EXPECT_FALSE(loc_.SetLanguageEnabled("Klingon", false));
    EXPECT_EQ(loc_.Languages(), (Strings{"English", "Русский"}));
    EXPECT_EQ(loc_.EnabledLanguages(), (Strings{"English"}));
    EXPECT_FALSE(loc_.SetCurrentLanguage("Русский"));
    EXPECT_EQ(loc_.CurrentLanguage(), "English");
    EXPECT_TRUE(loc_.SetLanguageEnabled("Русский", true));
    EXPECT_TRUE(loc_.SetCurrentLanguage("Русский"));
}

TEST_F(LocalizationManagerTest, ChangeSignalFiresOncePerActualChange) {
    std::vector<std::string> seen;
    // The handler looks a term up instead of just counting, so the recorded text shows which
    // language was in force when it ran.
    const int id = loc_.Subscribe([&] { seen.push_back(loc_.GetTranslation("Menu.Play")); });
    EXPECT_GT(id, 0);

    loc_.SetCurrentLanguage("English");  // already current
    loc_.SetCurrentLanguage("Klingon");  // unknown
    EXPECT_TRUE(seen.empty());

    loc_.SetCurrentLanguage("Русский");
    EXPECT_EQ(seen, (Strings{"Играть"}));  // handlers see the new language
    loc_.LoadTableFromString("Key,German\nMenu.Play,Spielen\n", "de.csv");
    EXPECT_EQ(seen.size(), 1u);  // loading more does not switch

    loc_.Unsubscribe(id);
    // A repeated id and an id that was never handed out must both be tolerated without disturbing
    // the manager.
    loc_.Unsubscribe(id);
    loc_.Unsubscribe(12345);
    loc_.SetCurrentLanguage("German");
    EXPECT_EQ(seen.size(), 1u);
}

TEST(LocalizationManager, TheFirstTableRaisesTheChangeOnce) {
    LocalizationManager loc;
    int calls = 0;
    loc.Subscribe([&] { ++calls; });
    ASSERT_TRUE(loc.LoadTableFromString("Key,English\nA,a\n"));
    ASSERT_TRUE(loc.LoadTableFromString("Key,German\nA,b\n"));
    // The first load moves the manager from no language to English, which counts as a change. The
    // second only adds German, so the count stays at 1.
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationManagerTest, HandlersMayUnsubscribeAndSubscribeWhileCalled) {
    std::vector<std::string> order;
    // Both ids are declared ahead of the handlers that capture them by reference. They get their
    // values when Subscribe returns, well before the first change runs a handler.
    int second = 0;
    int self = 0;
    loc_.Subscribe([&] { order.push_back("first"); });
    self = loc_.Subscribe([&] {
        order.push_back("self");
        // The following lines still use this closure's captures, so the closure has to survive its
        // own removal until the call returns.
        loc_.Unsubscribe(self);  // this handler goes away while it runs
        // The handler removed here has not had its turn yet in this round, and it must be skipped,
        // not called from a list copied beforehand.
        loc_.Unsubscribe(second);
        loc_.Subscribe([&] { order.push_back("late"); });
    });
    second = loc_.Subscribe([&] { order.push_back("second"); });
    loc_.Subscribe([&] { order.push_back("last"); });

    loc_.SetCurrentLanguage("Русский");
    EXPECT_EQ(order, (Strings{"first", "self", "last"}));  // late ones wait for the next change

    order.clear();
    loc_.SetCurrentLanguage("English");
    // The self handler ran only once, so there is exactly one late handler, and it comes after
    // last because calls follow the order of subscription.
    EXPECT_EQ(order, (Strings{"first", "last", "late"}));
}

TEST(LocalizationManager, AnEmptyHandlerIsIgnored) {
    LocalizationManager loc;
    // The load below raises a change, so a null handler that had been stored would be called
    // there.
    loc.Subscribe(nullptr);
    EXPECT_TRUE(loc.LoadTableFromString("Key,English\nA,a\n"));
}

TEST(LocalizationManager, CurrentIsSetExplicitlyAndUnsetOnDestruction) {
    // Declared before the managers so that it is destroyed after them: a manager that goes away
    // may still have to clear the runtime's current pointer.
    Engine::Runtime rt;  // the current manager is the current runtime's
    LocalizationManager::SetCurrent(nullptr);
    EXPECT_EQ(LocalizationManager::Current(), nullptr);
    LocalizationManager kept;
    {
        auto temporary = std::make_unique<LocalizationManager>();
        LocalizationManager::SetCurrent(temporary.get());
        EXPECT_EQ(LocalizationManager::Current(), temporary.get());
    }
    // Destroying the current manager resets the pointer to null, so it is not left pointing at
    // freed memory.
    EXPECT_EQ(LocalizationManager::Current(), nullptr);

    LocalizationManager::SetCurrent(&kept);
    { LocalizationManager other; }  // another one going away leaves it alone
    EXPECT_EQ(LocalizationManager::Current(), &kept);
    LocalizationManager::SetCurrent(nullptr);
}

} // namespace
