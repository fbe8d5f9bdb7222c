/*
 * Checks KeyValueStore from typed values and exact key matching to damaged files, the fallback to
 * memory and the default path. Most tests use a fixture that opens one store on a file in a
 * temporary folder at the first call of Store() and can close and reopen it, so the same checks
 * can run on the open connection and on what reached the disk. A test that needs a damaged or odd
 * file must therefore prepare it before that first call. Trouble met while opening is read from
 * Messages and LastError, and the store stays usable after it.
 */
#include "engine/storage/KeyValueStore.h"

#include "../common/TempDir.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include <unistd.h>

namespace fs = std::filesystem;
using Engine::KeyValueStore;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return dir_.path() / "prefs.db"; }
    // Opens the file at the first call and returns the same store afterwards. Creating it in the
    // constructor would leave no chance to put garbage at the path first.
    KeyValueStore& Store() {
        if (!store_) store_ = std::make_unique<KeyValueStore>(File());
        return *store_;
    }
    // Closes the connection and opens the file again, as the next run would.
    KeyValueStore& Reopen() {
        // The old connection has to close before the new one opens. References from earlier
        // Store() calls are dangling after this.
        store_.reset();
        return Store();
    }

    // Pass 0 checks the open store, pass 1 the file reopened.
    KeyValueStore* Session(int pass) { return pass == 0 ? &Store() : &Reopen(); }

    // Declared before store_, so it is destroyed after it: the store closes its file before the
    // temporary folder goes away.
    TempDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

// Compares the bytes because == calls 0.0f and -0.0f equal and would hide a lost sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// --- round trips -----------------------------------------------------------

TEST_F(KeyValueStoreTest, IntsRoundTripAndSurviveReopen) {
    const int values[] = {0, 1, -1, 42, -123456, INT_MAX, INT_MIN};
    for (int v : values) Store().SetInt("i" + std::to_string(v), v);
    // The default of 7 is not among the values, so a missing key cannot pass for a stored one.
    for (int pass = 0; pass < 2; ++pass) {
        KeyValueStore* s = Session(pass);
        for (int v : values) EXPECT_EQ(s->GetInt("i" + std::to_string(v), 7), v) << v;
    }
}

TEST_F(KeyValueStoreTest, FloatsRoundTripBitExactAndSurviveReopen) {
    // Covers the cases where a conversion would show: the sign of zero, a fraction with no exact
    // binary form, the largest and smallest normal values, a denormal and both infinities.
    const float values[] = {0.0f,
                            -0.0f,
                            1.5f,
                            -3.25f,
                            0.1f,
                            FLT_MAX,
                            -FLT_MAX,
                            FLT_MIN,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < std::size(values); ++i) Store().SetFloat("f" + std::to_string(i), values[i]);
    for (int pass = 0; pass < 2; ++pass) {
        KeyValueStore* s = Session(pass);
        for (size_t i = 0; i < std::size(values); ++i) {
            const float got = s->GetFloat("f" + std::to_string(i), 7.0f);
            EXPECT_TRUE(SameBits(got, values[i])) << "stored " << values[i] << " got " << got;
        }
    }
}

// A NaN is kept as what was set: the key exists and reads back as NaN, not
// as the default or a zero.
TEST_F(KeyValueStoreTest, NanIsStoredAndReadsBackAsNan) {
    Store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Store().SetFloat("negnan", -std::numeric_limits<float>::quiet_NaN());
    // NaN is unequal to itself, so isnan is used instead of a comparison. A missing key would give
    // 7.0f and fail.
    for (int pass = 0; pass < 2; ++pass) {
        KeyValueStore* s = Session(pass);
        for (const char* key : {"nan", "negnan"}) {
            EXPECT_TRUE(s->HasKey(key));
            EXPECT_TRUE(std::isnan(s->GetFloat(key, 7.0f))) << key;
        }
        // The NaN entry keeps its float type: reading it as an int or a string gives the default.
        EXPECT_EQ(s->GetInt("nan", 7), 7);
        EXPECT_EQ(s->GetString("nan", "d"), "d");
    }
    EXPECT_TRUE(Store().LastError().empty()) << Store().LastError();
}

TEST_F(KeyValueStoreTest, StringsRoundTripAndSurviveReopen) {
    // The explicit length of 12 keeps the nul and the three letters after it, which a plain
    // literal would cut off. The SQL text must come back as ordinary data, and the last entry is
    // 200000 characters long to test a large value.
    const std::string values[] = {
        "",
        "hello",
        "héllo wörld",
        "日本語のテキスト",
        "emoji \xF0\x9F\x8E\xAE and \xE2\x9C\x93",
        "مرحبا",
        std::string("embedded\0nul", 12),
        "line1\nline2\ttab",
        "'; DROP TABLE prefs; --",
        std::string(200000, 'x'),
    };
    for (size_t i = 0; i < std::size(values); ++i) Store().SetString("s" + std::to_string(i), values[i]);
    for (int pass = 0; pass < 2; ++pass) {
        KeyValueStore* s = Session(pass);
        for (size_t i = 0; i < std::size(values); ++i)
            EXPECT_EQ(s->GetString("s" + std::to_string(i), "default"), values[i]) << i;
    }
}

TEST_F(KeyValueStoreTest, EmptyStringIsAValueNotAnAbsentKey) {
    Store().SetString("empty", "");
    // HasKey and the default tell the two states apart: a stored empty string wins over the
    // default, an absent key does not.
    EXPECT_TRUE(Store().HasKey("empty"));
    EXPECT_EQ(Store().GetString("empty", "default"), "");
    EXPECT_FALSE(Store().HasKey("absent"));
    EXPECT_EQ(Store().GetString("absent", "default"), "default");
}

TEST_F(KeyValueStoreTest, OverwriteKeepsTheLatestValue) {
    Store().SetInt("score", 1);
    Store().SetInt("score", 2);
    Store().SetString("name", "a");
    Store().SetString("name", "bb");
    // Reopens once; the Store() call in the next line then reads from the same reopened file.
    EXPECT_EQ(Reopen().GetInt("score"), 2);
    EXPECT_EQ(Store().GetString("name"), "bb");
}

// --- defaults and types -------------------------------------------------------

TEST_F(KeyValueStoreTest, AbsentKeysGiveTheDefault) {
    // The first three calls check the built-in defaults, the next three the ones the caller
    // passes. Reading must not create the key, which the last check confirms.
    EXPECT_EQ(Store().GetInt("nope"), 0);
    EXPECT_EQ(Store().GetFloat("nope"), 0.0f);
    EXPECT_EQ(Store().GetString("nope"), "");
    EXPECT_EQ(Store().GetInt("nope", -5), -5);
    EXPECT_EQ(Store().GetFloat("nope", 2.5f), 2.5f);
    EXPECT_EQ(Store().GetString("nope", "fallback"), "fallback");
    EXPECT_FALSE(Store().HasKey("nope"));
}

// Lets the tests below run over all pairs of written and read types.
enum class Type { Int, Float, String };

// The stored values 11, 2.5 and "text" differ from the defaults that ReadsAsDefault passes, so a
// result equal to the default can only mean that nothing was read.
void SetAs(KeyValueStore& s, Type t, const std::string& key) {
    switch (t) {
    case Type::Int: s.SetInt(key, 11); break;
    case Type::Float: s.SetFloat(key, 2.5f); break;
    case Type::String: s.SetString(key, "text"); break;
    }
}

// True when reading key as t gives the default rather than a stored value.
bool ReadsAsDefault(KeyValueStore& s, Type t, const std::string& key) {
    switch (t) {
    case Type::Int: return s.GetInt(key, -77) == -77;
    case Type::Float: return s.GetFloat(key, -77.0f) == -77.0f;
    case Type::String: return s.GetString(key, "dflt") == "dflt";
    }
    return false;
}

// Nine pairs are tried, and only the three with equal types return the stored value. No conversion
// takes place: an int 11 read as a float gives the default and not 11.0.
TEST_F(KeyValueStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    const Type all[] = {Type::Int, Type::Float, Type::String};
    for (Type set : all) {
        const std::string key = "k" + std::to_string(static_cast<int>(set));
        SetAs(Store(), set, key);
        for (Type get : all)
            EXPECT_EQ(ReadsAsDefault(Store(), get, key), get != set)
                << "set as " << static_cast<int>(set) << ", read as " << static_cast<int>(get);
    }
}

// A key holds one value of one type. After the string is set the int is gone, and after the float
// the string is gone, also once the file is reopened.
TEST_F(KeyValueStoreTest, SettingAnotherTypeReplacesTheValue) {
    Store().SetInt("k", 5);
    Store().SetString("k", "five");
    EXPECT_EQ(Store().GetInt("k", -1), -1);
    EXPECT_EQ(Store().GetString("k"), "five");
    Store().SetFloat("k", 5.5f);
    EXPECT_EQ(Reopen().GetString("k", "d"), "d");
    EXPECT_EQ(Store().GetFloat("k"), 5.5f);
}

// --- keys -------------------------------------------------------------------

TEST_F(KeyValueStoreTest, KeysAreMatchedExactly) {
    // Near-equal keys differ by case, by a space at either end or by bytes after a nul. If keys
    // were cut at the nul, the entry at index 8 would overwrite "key" at index 1, and that read
    // would give 8.
    const std::string keys[] = {
        "Key", "key", "KEY", "ключ", "键", "", " key", "key ", std::string("key\0x", 5), "a'b\"c",
        "x'); DELETE FROM prefs; --",
    };
    for (size_t i = 0; i < std::size(keys); ++i) Store().SetInt(keys[i], static_cast<int>(i));
    for (int pass = 0; pass < 2; ++pass) {
        KeyValueStore* s = Session(pass);
        for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(s->GetInt(keys[i], -1), static_cast<int>(i)) << i;
    }
}

TEST_F(KeyValueStoreTest, DeleteKeyRemovesOnlyThatKey) {
    Store().SetInt("a", 1);
    Store().SetString("b", "2");
    Store().DeleteKey("a");
    // Deleting a key that was never set is not an error; LastError is checked for that at the end.
    Store().DeleteKey("never-set");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(Store().GetInt("a", -1), -1);
    EXPECT_TRUE(Reopen().HasKey("b"));
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_TRUE(Store().LastError().empty()) << Store().LastError();
}

TEST_F(KeyValueStoreTest, DeleteAllEmptiesTheStoreForGood) {
    Store().SetInt("a", 1);
    Store().SetFloat("b", 2.0f);
    Store().SetString("c", "3");
    Store().DeleteAll();
    for (const char* k : {"a", "b", "c"}) EXPECT_FALSE(Store().HasKey(k));
    // Each turn of this loop reopens the file, so a deletion that only reached memory would show
    // up here.
    for (const char* k : {"a", "b", "c"}) EXPECT_FALSE(Reopen().HasKey(k));
    // The store must still accept values after being emptied.
    Store().SetInt("a", 9);
    EXPECT_EQ(Store().GetInt("a"), 9);
}

// --- opening ----------------------------------------------------------------

TEST_F(KeyValueStoreTest, CleanOpenReportsNothing) {
    Store().SetInt("a", 1);
    EXPECT_TRUE(Reopen().Messages().empty());
    EXPECT_TRUE(Store().LastError().empty());
    EXPECT_FALSE(Store().InMemory());
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(KeyValueStoreTest, CreatesMissingParentFolders) {
    // Three folder levels are missing, so creating only the last one would not be enough.
    const fs::path file = dir_.path() / "a" / "b" / "c" / "prefs.db";
    {
        // The inner scope closes the store before the file is opened a second time.
        KeyValueStore s(file);
        s.SetInt("x", 3);
        EXPECT_FALSE(s.InMemory());
    }
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(KeyValueStore(file).GetInt("x"), 3);
}

// A zero-length file is what an interrupted first start leaves behind; it is a
// valid empty store, not a corrupt one.
TEST_F(KeyValueStoreTest, ZeroLengthFileOpensAsAnEmptyStore) {
    WriteBytes(File(), "");
    EXPECT_TRUE(Store().Messages().empty());
    Store().SetInt("a", 1);
    EXPECT_EQ(Reopen().GetInt("a"), 1);
    EXPECT_FALSE(fs::exists(dir_.path() / "prefs.db.corrupt-1"));
}

// Save and the pause/quit hooks fold the WAL into the main file, so the main
// file alone holds every value.
TEST_F(KeyValueStoreTest, SaveAndLifecycleHooksCheckpointIntoTheMainFile) {
    // Lambdas without captures convert to plain function pointers, so one loop can run the same
    // checks for all three hooks.
    const std::pair<const char*, void (*)(KeyValueStore&)> hooks[] = {
        {"Save", [](KeyValueStore& s) { s.Save(); }},
        {"OnApplicationPause", [](KeyValueStore& s) { s.OnApplicationPause(); }},
        {"OnApplicationQuit", [](KeyValueStore& s) { s.OnApplicationQuit(); }},
    };
    for (const auto& [name, hook] : hooks) {
        TempDir dir;
        // The store stays open while its file is copied. Closing the last connection makes SQLite
        // checkpoint by itself, which would hide a hook that did nothing.
        KeyValueStore s(dir.path() / "prefs.db");
        s.SetInt("level", 12);
        s.SetString("name", name);
        hook(s);
        EXPECT_TRUE(s.LastError().empty()) << s.LastError();

        const fs::path copy = dir.path() / "copy.db";
        // Only the main file is copied, without the -wal beside it. A value still held in the log
        // would be missing from the copy, and GetInt would not give 12.
        fs::copy_file(dir.path() / "prefs.db", copy);
        KeyValueStore fromMainFile(copy);
        EXPECT_EQ(fromMainFile.GetInt("level"), 12) << name;
        EXPECT_EQ(fromMainFile.GetString("name"), name);
    }
}

// --- damaged files ------------------------------------------------------------

std::string Garbage(size_t n) {
    // Produces the same bytes for the same length, starting 7, 138, 18, so a test can call it
    // again to get the expected content. The result does not begin with the header of an SQLite
    // file.
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 251);
    return bytes;
}

// Searches for a part of a message, so the tests depend on the facts it names and not on its full
// wording.
bool Mentions(const std::vector<std::string>& messages, const std::string& text) {
    for (const auto& m : messages)
        if (m.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(KeyValueStoreTest, GarbageFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string bytes = Garbage(8192);
    WriteBytes(File(), bytes);
    const fs::path aside = dir_.path() / "prefs.db.corrupt-1";

    // This first Store() call opens the garbage file and moves it aside. The replacement must be a
    // real file and not the memory fallback.
    EXPECT_FALSE(Store().InMemory());
    ASSERT_EQ(Store().Messages().size(), 1u);
    EXPECT_EQ(Store().LastError(), Store().Messages()[0]);
    EXPECT_TRUE(Mentions(Store().Messages(), aside.string())) << Store().LastError();
    // The damaged file is kept byte for byte, so its content can still be examined or recovered.
    EXPECT_EQ(ReadBytes(aside), bytes);
    EXPECT_FALSE(Store().HasKey("anything"));

    Store().SetInt("fresh", 1);
    EXPECT_EQ(Reopen().GetInt("fresh"), 1);
    // The report belongs to the opening that found the damage; the next one finds a healthy file
    // and has nothing to say.
    EXPECT_TRUE(Store().Messages().empty());
}

TEST_F(KeyValueStoreTest, WalAndShmTravelWithTheCorruptFile) {
    WriteBytes(File(), Garbage(4096));
    WriteBytes(dir_.path() / "prefs.db-wal", "old wal");
    WriteBytes(dir_.path() / "prefs.db-shm", "old shm");
    // Opening the store here triggers the move. Side files left under the old names would sit next
    // to the new database, which SQLite would take as belonging to it.
    Store().SetInt("fresh", 1);
    EXPECT_EQ(ReadBytes(dir_.path() / "prefs.db.corrupt-1-wal"), "old wal");
    // The -shm is only an index SQLite rebuilds; it just must not stay behind.
    EXPECT_TRUE(fs::exists(dir_.path() / "prefs.db.corrupt-1-shm"));
    EXPECT_EQ(Reopen().GetInt("fresh"), 1);
}

TEST_F(KeyValueStoreTest, EachCorruptionGetsItsOwnNumber) {
    for (int n = 1; n <= 3; ++n) {
        // Closes the store before its file is overwritten, so the garbage is found by a new
        // opening and not written under a live connection.
        store_.reset();
        WriteBytes(File(), "garbage #" + std::to_string(n) + Garbage(2000));
        EXPECT_TRUE(Mentions(Store().Messages(), ".corrupt-" + std::to_string(n))) << Store().LastError();
    }
    // Checks at the end that a later move did not overwrite an earlier file. The marker "garbage
    // #2" is ten characters long, hence the length in substr.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(ReadBytes(dir_.path() / ("prefs.db.corrupt-" + std::to_string(n))).substr(0, 10),
                  "garbage #" + std::to_string(n));
}

// A file with a valid header but damaged pages would fail only later, on reads.
TEST_F(KeyValueStoreTest, DamagedPagesAreCaughtOnOpen) {
    // About 30000 bytes of values make the file larger than the 16384 bytes that the size check
    // below requires.
    for (int i = 0; i < 300; ++i) Store().SetString("key" + std::to_string(i), std::string(100, 'v'));
    // Moves the values into the main file, since that is the file damaged below.
    Store().Save();
    store_.reset();
    std::string bytes = ReadBytes(File());
    ASSERT_GT(bytes.size(), 4u * 4096);
    // Overwrites bytes 4096 to 16383 and leaves the first 4096, with the header, intact. A check
    // of the header alone would accept this file.
    bytes.replace(4096, 3 * 4096, Garbage(3 * 4096));
    WriteBytes(File(), bytes);

    EXPECT_TRUE(Mentions(Store().Messages(), "corrupt-1")) << Store().LastError();
    EXPECT_FALSE(Store().HasKey("key1"));
    Store().SetInt("fresh", 1);
    EXPECT_EQ(Reopen().GetInt("fresh"), 1);
}

// --- no usable file -------------------------------------------------------------

TEST_F(KeyValueStoreTest, UnusableFolderFallsBackToMemory) {
    // A regular file stands where the parent folder should be, so neither the folder nor the
    // database can be created.
    WriteBytes(dir_.path() / "not-a-folder", "x");
    KeyValueStore s(dir_.path() / "not-a-folder" / "prefs.db");
    EXPECT_TRUE(s.InMemory());
    EXPECT_TRUE(Mentions(s.Messages(), "memory")) << s.LastError();
    s.SetInt("a", 4);
    s.SetString("b", "text");
    // Saving with no file behind the store must not drop the values it holds in memory.
    s.Save();
    EXPECT_EQ(s.GetInt("a"), 4);
    EXPECT_EQ(s.GetString("b"), "text");
    EXPECT_EQ(ReadBytes(dir_.path() / "not-a-folder"), "x");
}

// A folder where the file should be is not ours to move.
TEST_F(KeyValueStoreTest, FolderAtTheFilePathIsLeftAloneAndTheStoreRunsInMemory) {
    // Creates a folder named prefs.db with another one in it; the inner folder shows later that
    // nothing was moved or removed.
    fs::create_directories(File() / "inside");
    EXPECT_TRUE(Store().InMemory());
    EXPECT_TRUE(Mentions(Store().Messages(), "memory")) << Store().LastError();
    EXPECT_TRUE(fs::is_directory(File() / "inside"));
    EXPECT_FALSE(fs::exists(dir_.path() / "prefs.db.corrupt-1"));
    Store().SetInt("a", 1);
    EXPECT_EQ(Store().GetInt("a"), 1);
}

TEST_F(KeyValueStoreTest, CorruptFileInReadOnlyFolderStaysAndTheStoreRunsInMemory) {
    WriteBytes(File(), Garbage(4096));
    // Without write permission on the folder the damaged file cannot be renamed and no new one can
    // be created.
    fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // A privileged user can write here despite the permissions, so the situation under test would
    // not arise.
    if (access(dir_.path().c_str(), W_OK) == 0) GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_TRUE(Store().InMemory());
    EXPECT_TRUE(Mentions(Store().Messages(), "memory")) << Store().LastError();
    EXPECT_EQ(ReadBytes(File()), Garbage(4096));
    Store().SetInt("a", 1);
    EXPECT_EQ(Store().GetInt("a"), 1);
}

TEST_F(KeyValueStoreTest, EmptyPathRunsInMemory) {
    // The braces matter: with round brackets this line would declare a function and not a store.
    KeyValueStore s{fs::path()};
    EXPECT_TRUE(s.InMemory());
    // Running without a file is reported even when the path was empty, so a caller can learn that
    // values will not last.
    EXPECT_FALSE(s.LastError().empty());
    s.SetFloat("f", 1.25f);
    EXPECT_EQ(s.GetFloat("f"), 1.25f);
}

// --- default location -------------------------------------------------------------

class EnvOverride {
public:
    // Sets the variable for the lifetime of the object; a null value removes it instead. The old
    // value is copied into a string because the pointer from getenv may not survive the change.
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is removed again. A variable
    // that was set but empty is restored as empty.
    ~EnvOverride() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used
    // below do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(KeyValueStoreDefaultPath, FollowsXdgDataHomeThenHome) {
    // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all lead to
    // .local/share under HOME, so "relative/dir" leaves no trace in the result.
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/MyGame/prefs.db"},
        {nullptr, "/home/u", "/home/u/.local/share/MyGame/prefs.db"},
        {"", "/home/u", "/home/u/.local/share/MyGame/prefs.db"},
        {"relative/dir", "/home/u", "/home/u/.local/share/MyGame/prefs.db"},
    };
    for (const auto& c : cases) {
        // Both overrides end with each turn of the loop, so the next case starts from the real
        // environment.
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(KeyValueStore::DefaultPath("MyGame"), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(KeyValueStoreDefaultPath, RejectsNamesThatAreNotOneFolder) {
    // The name becomes one folder in the path, so an empty name, the dot names, anything with a
    // slash and an embedded nul are refused. The length of 3 keeps the nul and the "b" in the last
    // string.
    for (const std::string& bad : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                   std::string("/abs"), std::string("a\0b", 3)})
        EXPECT_THROW(KeyValueStore::DefaultPath(bad), std::invalid_argument) << bad;
    // Spaces and a colon are valid in a folder name and must not be refused.
    EXPECT_NO_THROW(KeyValueStore::DefaultPath("Game 2: The Return"));
}

} // namespace
