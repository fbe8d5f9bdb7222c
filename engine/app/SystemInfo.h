#pragma once
// The machine the game runs on.
#include <optional>
#include <string>

namespace Engine {

class SystemInfo {
public:
    // Random, made once and kept in the application's data folder.
    static std::string deviceUniqueIdentifier();
    // The board's product name and maker when the system tells them, else "PC".
    static std::string deviceModel();
    // e.g. "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm) 64bit".
    static std::string operatingSystem();
    static int processorCount();
    // Physical memory in megabytes.
    static int systemMemorySize();
    // The GL renderer in the desktop back end; "Null Device" headless.
    static std::string graphicsDeviceName();
    // The whole text of a device file of the operating system (e.g. under /sys); nothing when it
    // cannot be read. Goes through the application module's reader when one is set.
    static std::optional<std::string> ReadSystemFile(const std::string& path);
};

}  // namespace Engine
