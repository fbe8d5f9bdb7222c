/*
 * Tests the static key-value calls against real stores on disk: with no store set, with one set,
 * after switching between two, and after the set store has been destroyed. The current store is a
 * plain pointer kept by the runtime, so the fixture clears it before and after a test to keep one
 * from leaking into the next. The test bodies own the stores, which means they are destroyed
 * before the fixture's runtime and temporary folder.
 */
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/KeyValueStore.h"

#include "../common/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using Engine::KeyValueStore;
using Engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::SetCurrent(nullptr); }
    void TearDown() override { PlayerPrefs::SetCurrent(nullptr); }

    // Declared ahead of the runtime, so it is destroyed after it and the files outlive whatever
    // may still use them.
    TempDir dir_;
    Engine::Runtime rt_;  // the store is the current runtime's
};

TEST_F(PlayerPrefsTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
    ASSERT_EQ(PlayerPrefs::Current(), nullptr);
    PlayerPrefs::SetInt("i", 1);
    PlayerPrefs::SetFloat("f", 1.0f);
    PlayerPrefs::SetString("s", "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    EXPECT_EQ(PlayerPrefs::GetInt("i", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("f", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s", "dflt"), "dflt");
    // With no default passed, a missing int reads as 0 and a missing string, below, as empty.
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "");
    PlayerPrefs::DeleteKey("i");
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();

    // Nothing that was dropped shows up once a store is set.
    KeyValueStore store(dir_.path() / "prefs.db");
    PlayerPrefs::SetCurrent(&store);
    for (const char* k : {"i", "f", "s"}) EXPECT_FALSE(PlayerPrefs::HasKey(k)) << k;
}

TEST_F(PlayerPrefsTest, RoutesEveryCallToTheCurrentStore) {
    KeyValueStore store(dir_.path() / "prefs.db");
    PlayerPrefs::SetCurrent(&store);
    EXPECT_EQ(PlayerPrefs::Current(), &store);

    PlayerPrefs::SetInt("i", -3);
    PlayerPrefs::SetFloat("f", 0.5f);
    PlayerPrefs::SetString("s", "über");
    EXPECT_EQ(store.GetInt("i"), -3);
    EXPECT_EQ(store.GetFloat("f"), 0.5f);
    EXPECT_EQ(store.GetString("s"), "über");

    store.SetInt("fromStore", 8);
    EXPECT_TRUE(PlayerPrefs::HasKey("fromStore"));
    EXPECT_EQ(PlayerPrefs::GetInt("fromStore"), 8);
    // The key exists but holds an int: reading it as a string gives the caller's default, not
    // "-3".
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");

    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("s"));
    EXPECT_TRUE(store.LastError().empty()) << store.LastError();
}

TEST_F(PlayerPrefsTest, SwitchingTheCurrentStoreSwitchesWhatIsSeen) {
    KeyValueStore a(dir_.path() / "a.db");
    KeyValueStore b(dir_.path() / "b.db");
    PlayerPrefs::SetCurrent(&a);
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::SetCurrent(&b);
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::SetInt("k", 2);
    // Switching neither copies nor clears: the first store still holds 1 after 2 went to the
    // second.
    EXPECT_EQ(a.GetInt("k"), 1);
    EXPECT_EQ(b.GetInt("k"), 2);
}

TEST_F(PlayerPrefsTest, DestroyedCurrentStoreIsUnset) {
    auto store = std::make_unique<KeyValueStore>(dir_.path() / "prefs.db");
    PlayerPrefs::SetCurrent(store.get());
    store.reset();
    EXPECT_EQ(PlayerPrefs::Current(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 4), 4);
    // Must be dropped like a write made before a store was set, since the destroyed store can no
    // longer take it.
    PlayerPrefs::SetInt("k", 1);

    // Destroying a store that is not current leaves the current one alone.
    KeyValueStore current(dir_.path() / "current.db");
    PlayerPrefs::SetCurrent(&current);
    { KeyValueStore other(dir_.path() / "other.db"); }
    EXPECT_EQ(PlayerPrefs::Current(), &current);
}

} // namespace
