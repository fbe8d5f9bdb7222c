#pragma once
// The engine's error log. Messages are kept for tests and printed to stderr when asked.
#include <string>
#include <vector>

namespace Engine {

class Object;

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
};

class Debug {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void LogException(const std::string& where, const std::exception& e);
    static void LogException(const std::string& where);

    // Debug drawing is development only; the desktop back end may draw these for one frame.
    struct Line {
        float a[3], b[3], color[4];
    };

    static const std::vector<LogEntry>& Entries();
    static void Clear();
    static int ErrorCount();
    static void SetEcho(bool toStderr);
};

}  // namespace Engine
