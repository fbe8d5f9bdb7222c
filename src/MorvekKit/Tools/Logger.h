#pragma once
// The kit's logger: "[MorvekKit] " before every line; plain lines only in Verbose mode, warnings
// and errors always.
#include <string>

namespace MorvekKit {

enum class LoggerMode { ErrorOnly = 0, Verbose = 1 };

class Logger {
public:
    Logger() = delete;

    static LoggerMode Mode;

    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
};

}  // namespace MorvekKit
