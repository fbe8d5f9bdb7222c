#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// Persistent key-value store on one SQLite file (WAL). Every Set is committed
// at once, so nothing set is lost if the process is killed. A key holds one
// type: reading it as another type gives the caller's default.
//
// A corrupt or unusable file is moved aside to <file>.corrupt-<n> and the
// store starts empty; if no file can be used at all it runs in memory.
// Neither case throws: see Messages() / LastError().
//
// Not thread-safe: use it from the main thread, like the rest of the engine.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // $XDG_DATA_HOME/<app>/prefs.db, else ~/.local/share/<app>/prefs.db.
    // Throws std::invalid_argument for an empty app name or one that is not a
    // single path component.
    static std::filesystem::path DefaultPath(const std::string& appName);

    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, std::string defaultValue = "");

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Sets are already committed; this checkpoints the WAL into the main
    // file (with an fsync), which also makes them safe against power loss.
    void Save();

    // Called by the runtime.
    void OnApplicationPause() { Save(); }
    void OnApplicationQuit() { Save(); }

    const std::filesystem::path& File() const { return file_; }
    bool InMemory() const { return inMemory_; }

    // The most recent error ("" if none) and everything noteworthy since
    // construction (a file moved aside, falling back to memory, failed writes).
    const std::string& LastError() const { return lastError_; }
    std::vector<std::string> Messages() const { return messages_; }

private:
    enum class Kind : int { Int = 0, Float = 1, String = 2 };

    struct Statements {
        sqlite3_stmt* get = nullptr;
        sqlite3_stmt* set = nullptr;
        sqlite3_stmt* has = nullptr;
        sqlite3_stmt* del = nullptr;
        sqlite3_stmt* delAll = nullptr;
    };

    int TryOpen(const std::string& target, std::string& error);
    void OpenInMemory();
    void Close();
    bool MoveAside(std::string& movedTo, std::string& error);
    void Report(const std::string& message);
    void ReportSqlError(const std::string& what, int rc);

    // Looks the key up; true with the row ready in st_.get when it exists
    // and holds `kind`. The caller resets st_.get.
    bool Find(const std::string& key, Kind kind);
    // Binds key and kind to st_.set; the caller binds ?3 and calls FinishSet.
    bool BeginSet(const std::string& key, Kind kind);
    void FinishSet(const std::string& key);
    // Runs a statement that only takes the key (or nothing) and returns no rows.
    void Exec(sqlite3_stmt* stmt, const std::string* key, const char* what);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    Statements st_;
    bool inMemory_ = false;
    std::string lastError_;
    std::vector<std::string> messages_;
};

} // namespace Engine
