// KeyValueStore writes and reads next to the same statements on a bare SQLite
// connection (same schema and pragmas), so the store's own overhead shows as
// the ratio between each pair.
#include "engine/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every benchmark cycles through the same 256 keys, so in the write benchmarks only the first 256
// iterations insert a row and later ones update: iteration 300 writes key 44 again.
constexpr int kKeys = 256;

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so the template has to be a writable
        // string, and the same string then holds the real directory name.
        std::string tmpl = (fs::temp_directory_path() / "bench_storage_XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        // The error_code overload reports a failed removal without throwing, which matters inside
        // a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("Level" + std::to_string(i) + ".BestScore");
    return keys;
}

// The table has to exist before the two statements are prepared, because SQLite compiles them
// against the schema. Both are then reused for every call, so the timed loops pay for bind, step
// and reset but not for parsing SQL.
class RawDb {
public:
    explicit RawDb(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("open failed");
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, value)"
             " WITHOUT ROWID");
        Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                &set_);
        Prepare("SELECT kind, value FROM prefs WHERE key = ?1", &get_);
    }
    ~RawDb() {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized statements.
        sqlite3_finalize(set_);
        sqlite3_finalize(get_);
        sqlite3_close(db_);
    }
    void SetInt(const std::string& key, int value) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the key must
        // stay unchanged until the step is done.
        sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // Kind 0 marks an integer, and GetInt accepts no other kind.
        sqlite3_bind_int(set_, 2, 0);
        sqlite3_bind_int(set_, 3, value);
        if (sqlite3_step(set_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        // A stepped statement must be reset before the next call can bind to it.
        sqlite3_reset(set_);
    }
    int GetInt(const std::string& key) {
        sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        int v = 0;
        // A missing key and a row of another kind both give 0.
        if (sqlite3_step(get_) == SQLITE_ROW && sqlite3_column_int(get_, 0) == 0) v = sqlite3_column_int(get_, 1);
        sqlite3_reset(get_);
        return v;
    }

private:
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    void Prepare(const char* sql, sqlite3_stmt** out) {
        if (sqlite3_prepare_v2(db_, sql, -1, out, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
};

void BM_StoreSetInt(benchmark::State& state) {
    // Declared before the store so that it is destroyed after it: the database is closed by the
    // time its directory is removed.
    TempDir dir;
    Engine::KeyValueStore store(dir.path() / "prefs.db");
    const auto keys = Keys();
    int i = 0;
    for (auto _ : state) {
        // The value grows with the iteration, so a rewritten key gets a new value: the first key
        // receives 0, then 256, then 512.
        store.SetInt(keys[i % kKeys], i);
        ++i;
    }
    // Checked once after the loop, which keeps the check out of the measured time.
    if (!store.LastError().empty()) state.SkipWithError(store.LastError().c_str());
}
BENCHMARK(BM_StoreSetInt);

void BM_RawSqliteSetInt(benchmark::State& state) {
    TempDir dir;
    RawDb db(dir.path() / "prefs.db");
    const auto keys = Keys();
    int i = 0;
    for (auto _ : state) {
        db.SetInt(keys[i % kKeys], i);
        ++i;
    }
}
BENCHMARK(BM_RawSqliteSetInt);

void BM_StoreGetInt(benchmark::State& state) {
    TempDir dir;
    Engine::KeyValueStore store(dir.path() / "prefs.db");
    const auto keys = Keys();
    // Filled ahead of the timed loop, so the reads look up keys that were already written.
    for (int k = 0; k < kKeys; ++k) store.SetInt(keys[k], k);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % kKeys]));
}
BENCHMARK(BM_StoreGetInt);

void BM_RawSqliteGetInt(benchmark::State& state) {
    TempDir dir;
    RawDb db(dir.path() / "prefs.db");
    const auto keys = Keys();
    for (int k = 0; k < kKeys; ++k) db.SetInt(keys[k], k);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(db.GetInt(keys[i++ % kKeys]));
}
BENCHMARK(BM_RawSqliteGetInt);

} // namespace
