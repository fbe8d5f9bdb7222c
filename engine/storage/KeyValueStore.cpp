/*
 * Keeps typed preferences in one SQLite table through five prepared statements that live as long
 * as the connection. The constructor picks the store: the given file, a fresh file after a damaged
 * one was moved aside, or memory. Getters go through Find, setters through BeginSet and FinishSet,
 * and deletes through Exec; each use must end with the statement reset and its bindings cleared,
 * because keys and texts are bound without a copy. Failures never reach the caller as return
 * codes: they go to Report, and the call yields its default or changes nothing.
 */
#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Engine {
namespace {

// `value` has no declared type, so SQLite keeps each value's own storage
// class (no affinity conversion of floats with integral values).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, value"
    ") WITHOUT ROWID";

constexpr const char* kGet = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kSet =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kHas = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* kDel = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDelAll = "DELETE FROM prefs";

// Bounds the numbered names MoveAside tries before it gives up and the store falls back to memory.
constexpr int kMaxCorruptCopies = 10000;

// Resets a statement when leaving scope so it never holds a read
// transaction open (which would stall checkpoints).
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Errors that say nothing about the file's contents: the file is left
// alone and the store runs in memory instead of moving it aside.
bool IsEnvironmentError(int rc) {
    // The connection returns extended codes, whose low byte is the primary code:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff gives 5, SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
        return true;
    default:
        return false;
    }
}

// Looks at the link itself, so a dangling symlink counts as existing. A status that cannot be read
// counts as absent.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    // Appending with += adds no separator, so prefs.db becomes prefs.db-wal and not prefs.db/-wal.
    fs::path out = p;
    out += suffix;
    return out;
}

// The store holds the player's identity (tokens among it): owner-only, the file created so from
// the start, and the SQLite side files likewise.
void CreateOwnerOnly(const fs::path& p) {
    if (Exists(p)) return;
    // O_EXCL makes the call fail rather than open a file that appeared since the check. A failure
    // is left for TryOpen to report; an empty file is a valid new database to SQLite.
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

// Runs after a successful open, when the side files may exist too; it also tightens files left by
// an earlier run. Errors are ignored, since the store works without this.
void RestrictToOwner(const fs::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path p = WithSuffix(file, suffix);
        if (Exists(p)) fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    }
}

} // namespace

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) {
    if (file_.empty()) {
        Report("no store file given; running in memory, nothing will be kept");
        OpenInMemory();
        return;
    }

    std::error_code ec;
    // Must be asked before create_directories, which would make the answer false. Only a folder
    // created here gets owner-only rights; an existing one keeps its permissions.
    const bool folderIsNew = file_.has_parent_path() && !Exists(file_.parent_path());
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (!ec && folderIsNew) {
        std::error_code permEc;
        fs::permissions(file_.parent_path(), fs::perms::owner_all, fs::perm_options::replace, permEc);
    }
    if (ec) {
        Report("cannot create folder " + file_.parent_path().string() + ": " + ec.message() +
               "; running in memory, nothing will be kept");
        OpenInMemory();
        return;
    }

    std::string error;
    // Comes before TryOpen, because SQLite would otherwise create the file with its own default
    // mode.
    CreateOwnerOnly(file_);
    int rc = TryOpen(file_.string(), error);
    if (rc == SQLITE_OK) {
        RestrictToOwner(file_);
        return;
    }

    const std::string name = file_.string();
    // Moving aside is only for a regular file whose contents may be at fault. A directory at this
    // path, for instance, stays where it is.
    if (IsEnvironmentError(rc) || !fs::is_regular_file(file_, ec)) {
        Report("cannot open " + name + ": " + error + "; running in memory, nothing will be kept");
        OpenInMemory();
        return;
    }

    std::string movedTo, moveError;
    if (!MoveAside(movedTo, moveError)) {
        Report(name + " is unreadable (" + error + ") and could not be moved aside (" + moveError +
               "); running in memory, nothing will be kept");
        OpenInMemory();
        return;
    }
    Report(name + " is unreadable (" + error + "); moved it aside to " + movedTo +
           " and started with an empty store");

    // The old file was renamed away, so the owner-only creation has to be repeated. The fresh file
    // gets one attempt; a second failure ends in memory.
    CreateOwnerOnly(file_);
    rc = TryOpen(name, error);
    if (rc == SQLITE_OK) {
        RestrictToOwner(file_);
        return;
    }
    Report("cannot open a fresh " + name + ": " + error + "; running in memory, nothing will be kept");
    OpenInMemory();
}

KeyValueStore::~KeyValueStore() {
    // The facade must never point at a dead store.
    if (PlayerPrefs::Current() == this) PlayerPrefs::SetCurrent(nullptr);
    // Finalizes the statements and closes the connection; after a successful open on a file, that
    // close can also fold the -wal into it.
    Close();
}

fs::path KeyValueStore::DefaultPath(const std::string& appName) {
    // The explicit length 2 puts the NUL character into the search set; a plain literal would end
    // before it. So "a/b" and a name with an embedded NUL are both refused.
    if (appName.empty() || appName == "." || appName == ".." ||
        appName.find_first_of(std::string("/\0", 2)) != std::string::npos)
        throw std::invalid_argument("KeyValueStore::DefaultPath: bad app name '" + appName +
                                    "' (must be one non-empty folder name)");

    fs::path base;
    // Relative values are invalid by the XDG rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            // Without a usable HOME the password database supplies the home folder; if that gives
            // nothing either, the path is relative to the working directory.
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : nullptr;
        }
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / appName / "prefs.db";
}

// On SQLITE_OK the connection and all five statements are ready. On any other code everything is
// closed again and error holds the text, so the caller can rename the file or try another target.
int KeyValueStore::TryOpen(const std::string& target, std::string& error) {
    Close();
    int rc = sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);

    auto fail = [&](int code, std::string text) {
        error = std::move(text);
        Close();
        return code;
    };
    // The message belongs to the connection, so it is copied into a string before fail closes it.
    // db_ can be null when SQLite could not allocate a handle; the generic text for the code is
    // used then.
    auto sqlFail = [&](int code) {
        return fail(code, db_ ? std::string(sqlite3_errmsg(db_)) : std::string(sqlite3_errstr(code)));
    };

    if (rc != SQLITE_OK) return sqlFail(rc);
    // Closing a connection deletes the -wal; if this file turns out to be
    // unusable, its -wal must survive to be moved aside with it.
    int persistWal = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    sqlite3_extended_result_codes(db_, 1);
    // A second instance of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db_, 1000);

    // journal_mode answers with a row, so step it rather than exec it.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        // The answer row is not examined: an in-memory database keeps its own journal mode and
        // still passes. With synchronous=NORMAL in WAL mode, commits are not synced one by one,
        // which is why Save matters for power loss.
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db_, pragma, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) return sqlFail(rc);
    }

    // Catches a file whose header is fine but whose pages are damaged, which
    // would otherwise only surface later as failing reads.
    {
        sqlite3_stmt* stmt = nullptr;
        // The argument 1 stops the check at the first problem. A healthy file answers with the
        // single row "ok"; other text is turned into SQLITE_CORRUPT, which leads to the file being
        // moved aside.
        rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
        std::string verdict;
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                // Copied now because the text belongs to the statement, which is finalized before
                // the verdict is compared.
                verdict = text ? reinterpret_cast<const char*>(text) : "";
                rc = SQLITE_OK;
            }
        }
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            return sqlFail(rc);
        }
        sqlite3_finalize(stmt);
        if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + verdict);
    }

    rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqlFail(rc);

    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {kGet, &st_.get}, {kSet, &st_.set}, {kHas, &st_.has}, {kDel, &st_.del}, {kDelAll, &st_.delAll},
    };
    for (const auto& [sql, out] : statements) {
        // Preparing also tests the table's shape: CREATE TABLE IF NOT EXISTS leaves an existing
        // prefs table as it is, and one without the expected columns fails here. The persistent
        // flag tells SQLite that these statements will be kept and reused.
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
        if (rc != SQLITE_OK) return sqlFail(rc);
    }

    // SQLite may open a file read-only although writing was asked for. SQLITE_READONLY counts as
    // an environment error, so the file is left in place.
    if (sqlite3_db_readonly(db_, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
    // The file has proved usable, so a normal close may remove the -wal again. The failing returns
    // above leave the flag set.
    persistWal = 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    return SQLITE_OK;
}

void KeyValueStore::OpenInMemory() {
    std::string error;
    if (TryOpen(":memory:", error) == SQLITE_OK) {
        // Makes Save a no-op, as there is no file to checkpoint into.
        inMemory_ = true;
        return;
    }
    // Nothing left to fall back on: every call answers with its default.
    Report("cannot open an in-memory store: " + error + "; values will not be kept at all");
}

// Can be called repeatedly or after a partial open: finalizing null does nothing, and the pointers
// are nulled. Statements go before the connection, which could not be fully released while they
// exist.
void KeyValueStore::Close() {
    for (sqlite3_stmt** stmt : {&st_.get, &st_.set, &st_.has, &st_.del, &st_.delAll}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool KeyValueStore::MoveAside(std::string& movedTo, std::string& error) {
    const std::string suffixes[] = {"-wal", "-shm"};
    for (int n = 1; n <= kMaxCorruptCopies; ++n) {
        // A number is free only if none of its three names exists, because rename would replace an
        // existing file. If only prefs.db.corrupt-1-wal is there, number 1 is taken and 2 is
        // tried.
        const fs::path target = WithSuffix(file_, ".corrupt-" + std::to_string(n));
        bool taken = Exists(target);
        for (const auto& s : suffixes) taken = taken || Exists(WithSuffix(target, s));
        if (taken) continue;

        // The -wal goes first: a stale one left beside a fresh file would be
        // replayed into it.
        std::error_code ec;
        for (const auto& s : suffixes) {
            const fs::path side = WithSuffix(file_, s);
            if (!Exists(side)) continue;
            // The suffix goes after the number, as in prefs.db.corrupt-2-wal, so SQLite still
            // finds the log beside the moved database.
            fs::rename(side, WithSuffix(target, s), ec);
            if (ec) {
                error = "cannot move " + side.string() + ": " + ec.message();
                return false;
            }
        }
        fs::rename(file_, target, ec);
        if (ec) {
            error = "cannot move " + file_.string() + ": " + ec.message();
            return false;
        }
        movedTo = target.string();
        return true;
    }
    error = "too many " + file_.string() + ".corrupt-<n> files";
    return false;
}

// Compares with the latest message only: A, A, B, A is recorded as A, B, A.
void KeyValueStore::Report(const std::string& message) {
    // A failing disk would fail every write; say it once, not every frame.
    if (message == lastError_) return;
    lastError_ = message;
    messages_.push_back(message);
    std::cerr << "[storage] " << message << '\n';
}

void KeyValueStore::ReportSqlError(const std::string& what, int rc) {
    // Call this before any other SQLite call on the connection, since sqlite3_errmsg describes the
    // most recent one.
    Report(what + " failed in " + file_.string() + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
}

// A missing key and a key of another kind both give false without a report; only a real read error
// is reported. The key is bound by pointer, so it must stay alive until the caller's reset.
bool KeyValueStore::Find(const std::string& key, Kind kind) {
    int rc = sqlite3_bind_text64(st_.get, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_step(st_.get);
    if (rc == SQLITE_ROW) return sqlite3_column_int(st_.get, 0) == static_cast<int>(kind);
    if (rc != SQLITE_DONE) ReportSqlError("reading '" + key + "'", rc);
    return false;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    if (!st_.get) return defaultValue;
    // Set up before Find so that each return below, early ones included, releases the row and the
    // key binding.
    ResetOnExit reset{st_.get};
    if (!Find(key, Kind::Int) || sqlite3_column_type(st_.get, 1) != SQLITE_INTEGER) return defaultValue;
    const sqlite3_int64 v = sqlite3_column_int64(st_.get, 1);
    // SQLite integers have 64 bits, so a stored 3000000000 gives the default instead of being cut
    // down to an int.
    if (v < INT_MIN || v > INT_MAX) return defaultValue;
    return static_cast<int>(v);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    if (!st_.get) return defaultValue;
    ResetOnExit reset{st_.get};
    if (!Find(key, Kind::Float)) return defaultValue;
    switch (sqlite3_column_type(st_.get, 1)) {
    case SQLITE_FLOAT:
        // SetFloat widened the value to double, so narrowing it back restores the same float.
        return static_cast<float>(sqlite3_column_double(st_.get, 1));
    case SQLITE_NULL: // SQLite has no NaN: it is stored as NULL.
        return std::numeric_limits<float>::quiet_NaN();
    default:
        return defaultValue;
    }
}

std::string KeyValueStore::GetString(const std::string& key, std::string defaultValue) {
    if (!st_.get) return defaultValue;
    ResetOnExit reset{st_.get};
    if (!Find(key, Kind::String) || sqlite3_column_type(st_.get, 1) != SQLITE_TEXT) return defaultValue;
    // The text is fetched before its byte count, the order SQLite advises. The count keeps
    // embedded NULs, and the string is copied out before the reset frees the column's memory.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st_.get, 1));
    const int size = sqlite3_column_bytes(st_.get, 1);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// After true, the caller must end with FinishSet or a reset, or the bindings would keep pointing
// at its key. After false nothing stays bound and the setter just returns.
bool KeyValueStore::BeginSet(const std::string& key, Kind kind) {
    if (!st_.set) return false;
    int rc = sqlite3_bind_text64(st_.set, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(st_.set, 2, static_cast<int>(kind));
    if (rc == SQLITE_OK) return true;
    ReportSqlError("writing '" + key + "'", rc);
    sqlite3_clear_bindings(st_.set);
    return false;
}

void KeyValueStore::FinishSet(const std::string& key) {
    ResetOnExit reset{st_.set};
    // No transaction is open, so this step commits by itself. If it fails, the key keeps its
    // former value.
    const int rc = sqlite3_step(st_.set);
    if (rc != SQLITE_DONE) ReportSqlError("writing '" + key + "'", rc);
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    if (!BeginSet(key, Kind::Int)) return;
    sqlite3_bind_int(st_.set, 3, value);
    FinishSet(key);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    if (!BeginSet(key, Kind::Float)) return;
    // NULL stands for NaN here; the row's kind is still Float, so GetFloat can turn it back into
    // NaN.
    if (std::isnan(value))
        sqlite3_bind_null(st_.set, 3);
    else
        sqlite3_bind_double(st_.set, 3, static_cast<double>(value));
    FinishSet(key);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    if (!BeginSet(key, Kind::String)) return;
    const int rc = sqlite3_bind_text64(st_.set, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    // Binding can fail, for example when the text exceeds SQLite's size limit. The statement is
    // never stepped then, so the old value remains, and the guard drops the key binding.
    if (rc != SQLITE_OK) {
        ReportSqlError("writing '" + key + "'", rc);
        ResetOnExit reset{st_.set};
        return;
    }
    FinishSet(key);
}

// Ignores the kind: for a key stored as a float this is true, while GetInt still returns its
// default.
bool KeyValueStore::HasKey(const std::string& key) {
    if (!st_.has) return false;
    ResetOnExit reset{st_.has};
    int rc = sqlite3_bind_text64(st_.has, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_step(st_.has);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) ReportSqlError("reading '" + key + "'", rc);
    return false;
}

// A null key means the statement has no parameter. Deleting a key that does not exist also ends in
// SQLITE_DONE and is no error; a failed bind skips the step and is reported.
void KeyValueStore::Exec(sqlite3_stmt* stmt, const std::string* key, const char* what) {
    if (!stmt) return;
    ResetOnExit reset{stmt};
    int rc = SQLITE_OK;
    if (key) rc = sqlite3_bind_text64(stmt, 1, key->data(), key->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) ReportSqlError(key ? std::string(what) + " '" + *key + "'" : std::string(what), rc);
}

void KeyValueStore::DeleteKey(const std::string& key) { Exec(st_.del, &key, "deleting"); }

void KeyValueStore::DeleteAll() { Exec(st_.delAll, nullptr, "deleting all keys"); }

void KeyValueStore::Save() {
    if (!db_ || inMemory_) return;
    // A passive checkpoint does not wait for other connections, so it may copy only part of the
    // log. The rest stays committed in the -wal for a later checkpoint.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) ReportSqlError("saving", rc);
}

} // namespace Engine
