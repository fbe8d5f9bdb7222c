/*
 * Puts the kit's prefix before each line and hands it to the engine's debug output, once the
 * current mode has been checked.
 */
#include "MorvekKit/Tools/Logger.h"

#include <stdexcept>

#include "engine/core/Debug.h"

namespace MorvekKit {

LoggerMode Logger::Mode = LoggerMode::ErrorOnly;

namespace {
constexpr const char* kPrefix = "[MorvekKit] ";

// A cast can give the enum a value outside its two names; such a mode throws before anything is
// written, errors included.
void CheckMode() {
    if (Logger::Mode != LoggerMode::ErrorOnly && Logger::Mode != LoggerMode::Verbose)
        throw std::logic_error("Logger mode " + std::to_string(static_cast<int>(Logger::Mode)) + " is not implemented");
}
}  // namespace

void Logger::Log(const std::string& text) {
    CheckMode();
    if (Mode == LoggerMode::Verbose) Engine::Debug::Log(kPrefix + text);
}

void Logger::LogWarning(const std::string& text) {
    CheckMode();
    Engine::Debug::LogWarning(kPrefix + text);
}

void Logger::LogError(const std::string& text) {
    CheckMode();
    Engine::Debug::LogError(kPrefix + text);
}

}  // namespace MorvekKit
