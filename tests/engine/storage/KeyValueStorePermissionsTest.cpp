// The store holds identity tokens: its file and side files are the owner's only, and a folder
// it creates is too.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "../common/TempDir.h"
#include "engine/storage/KeyValueStore.h"

namespace {

mode_t Mode(const std::filesystem::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

TEST(KeyValueStorePermissions, FileSideFilesAndNewFolderAreOwnerOnly) {
    TempDir dir;
    const auto folder = dir.path() / "data";
    const auto file = folder / "prefs.db";
    {
        Engine::KeyValueStore store(file);
        store.SetString("token", "secret");
        EXPECT_EQ(Mode(folder), 0700u);
        EXPECT_EQ(Mode(file), 0600u);
        for (const char* side : {"-wal", "-shm"}) {
            auto p = file;
            p += side;
            if (std::filesystem::exists(p)) {
                EXPECT_EQ(Mode(p), 0600u) << side;
            }
        }
    }
    // An existing file opened with wider rights is narrowed.
    std::filesystem::permissions(file, std::filesystem::perms::all, std::filesystem::perm_options::replace);
    Engine::KeyValueStore again(file);
    EXPECT_EQ(again.GetString("token"), "secret");
    EXPECT_EQ(Mode(file), 0600u);
}

TEST(KeyValueStorePermissions, AnExistingFolderKeepsItsRights) {
    TempDir dir;
    std::filesystem::permissions(
        dir.path(),
        std::filesystem::perms::owner_all | std::filesystem::perms::group_read | std::filesystem::perms::group_exec,
        std::filesystem::perm_options::replace);
    Engine::KeyValueStore store(dir.path() / "prefs.db");
    EXPECT_EQ(Mode(dir.path()), 0750u);
    EXPECT_EQ(Mode(dir.path() / "prefs.db"), 0600u);
}

}  // namespace
