/*
 * Keeps the engine's messages in one list for the whole process. The public calls all work on that
 * store, and Add is the single place where entries are appended, trimmed and printed.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <exception>

namespace Engine {

namespace {
struct LogStore {
    std::vector<LogEntry> entries;
    bool echo = false;
};
LogStore& Store() {
    static LogStore s;  // the process's engine log
    return s;
}
void Add(LogType t, const std::string& m) {
    auto& s = Store();
    // Limits memory in a long run: at 10001 entries the oldest 5000 go, leaving 5001 before the
    // new one is added. References and iterators into Entries() do not survive this.
    if (s.entries.size() > 10000) s.entries.erase(s.entries.begin(), s.entries.begin() + 5000);
    s.entries.push_back({t, m});
    // Exceptions reach stderr even when echo is off.
    if (s.echo || t == LogType::Exception) {
        const char* tag = t == LogType::Log ? "" : t == LogType::Warning ? "warning: " : "error: ";
        std::fprintf(stderr, "%s%s\n", tag, m.c_str());
    }
}
}  // namespace

void Debug::Log(const std::string& m) { Add(LogType::Log, m); }
void Debug::LogWarning(const std::string& m) { Add(LogType::Warning, m); }
void Debug::LogError(const std::string& m) { Add(LogType::Error, m); }
void Debug::LogException(const std::string& where, const std::exception& e) {
    Add(LogType::Exception, "exception in " + where + ": " + e.what());
}
void Debug::LogException(const std::string& where) { Add(LogType::Exception, "exception in " + where); }
const std::vector<LogEntry>& Debug::Entries() { return Store().entries; }
void Debug::Clear() { Store().entries.clear(); }
// Counts the kept entries only, so trimming or Clear() can lower the result.
int Debug::ErrorCount() {
    int n = 0;
    for (auto& e : Store().entries)
        if (e.type == LogType::Error || e.type == LogType::Exception) ++n;
    return n;
}
void Debug::SetEcho(bool toStderr) { Store().echo = toStderr; }

}  // namespace Engine
