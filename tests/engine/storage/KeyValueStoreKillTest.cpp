/*
 * Checks that values written to a KeyValueStore outlive a SIGKILL of the writing process. A forked
 * child writes numbered keys and sends each number through a pipe once its writes succeeded; the
 * parent kills it after 500 reports, drains the pipe, reopens the file and reads every reported
 * value back.
 */
#include "engine/storage/KeyValueStore.h"

#include "../common/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Engine::KeyValueStore;

namespace {

// Both processes can compute it from the number alone: 205 gives "value-205" and five '#'.
std::string Payload(uint32_t i) { return "value-" + std::to_string(i) + std::string(i % 200, '#'); }

// Child: write keys in a loop, reporting each through the pipe only after its
// Set returned without error. Never returns.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int reportFd) {
    KeyValueStore store(file);
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // process.
    if (!store.LastError().empty()) _exit(3);
    for (uint32_t i = 0; i < 10'000'000; ++i) {
        store.SetInt("int." + std::to_string(i), static_cast<int>(i));
        store.SetString("str." + std::to_string(i), Payload(i));
        store.SetInt("counter", static_cast<int>(i));
        if (!store.LastError().empty()) _exit(2);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

// Reads one report; false at end of file.
bool ReadReport(int fd, uint32_t& out) {
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&out);
    while (got < sizeof out) {
        const ssize_t n = read(fd, bytes + got, sizeof out - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

TEST(KeyValueStoreKill, EveryReportedSetSurvivesSigkill) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(file, fds[1]);
    }
    // The parent must drop its own write end, or the draining loop below would never see end of
    // file.
    close(fds[1]);

    // Let it get well into its writes, then kill it wherever it is.
    std::vector<uint32_t> reported;
    uint32_t i = 0;
    while (reported.size() < 500 && ReadReport(fds[0], i)) reported.push_back(i);
    ASSERT_EQ(reported.size(), 500u) << "the writer stopped early";
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    while (ReadReport(fds[0], i)) reported.push_back(i);
    close(fds[0]);

    KeyValueStore store(file);
    EXPECT_TRUE(store.Messages().empty()) << store.LastError();
    for (uint32_t r : reported) {
        ASSERT_EQ(store.GetInt("int." + std::to_string(r), -1), static_cast<int>(r));
        ASSERT_EQ(store.GetString("str." + std::to_string(r)), Payload(r));
    }
    // The kill may fall between a Set and its report, so with 612 reported last the counter may
    // already be 613.
    EXPECT_GE(store.GetInt("counter", -1), static_cast<int>(reported.back()));
}

} // namespace
