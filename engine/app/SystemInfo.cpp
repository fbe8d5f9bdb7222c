/*
 * Describes the machine from Linux sources: text files under /sys and /etc, uname and sysconf. A
 * source that cannot be read leads to a plain fallback value or an empty result, not to an error.
 * What the application module knows comes from there when one is current.
 */
#include "engine/app/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "engine/app/AppSystem.h"

namespace Engine {

namespace {
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

std::string PrettyOsName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of "PRETTY_NAME=". One pair of quotes around the value is taken
            // off; the size check keeps a lone quote from counting as both ends.
            std::string v = line.substr(12);
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            return v;
        }
    return {};
}
}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    if (auto* a = AppSystem::Current()) return a->DeviceUniqueIdentifier();
    AppSystem scratch;  // no module: the same file in the default data folder
    return scratch.DeviceUniqueIdentifier();
}

std::optional<std::string> SystemInfo::ReadSystemFile(const std::string& path) {
    // A reader that is set answers alone; its empty result does not fall back to the file.
    if (auto* a = AppSystem::Current(); a && a->systemFileReader) return a->systemFileReader(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end is normal, so only a real read error counts; an empty file gives an empty
    // text, not nothing.
    if (in.bad()) return std::nullopt;
    return text;
}

std::string SystemInfo::deviceModel() {
    std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    if (product.empty()) return "PC";
    return vendor.empty() ? product : product + " (" + vendor + ")";
}

std::string SystemInfo::operatingSystem() {
    struct utsname u {};
    std::string os = "Linux";
    if (uname(&u) == 0) os = std::string(u.sysname) + " " + u.release;
    std::string pretty = PrettyOsName();
    if (!pretty.empty()) os += " " + pretty;
    // The pointer size tells how the program was built, not what the kernel is.
    return os + (sizeof(void*) == 8 ? " 64bit" : " 32bit");
}

int SystemInfo::processorCount() {
    // The standard library gives 0 when it cannot tell.
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

int SystemInfo::systemMemorySize() {
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Multiplied as long long before dividing, as the byte count can exceed 32 bits: 4194304 pages
    // of 4096 bytes give 16384.
    return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

std::string SystemInfo::graphicsDeviceName() {
    auto* a = AppSystem::Current();
    return a ? a->graphicsDeviceName : "Null Device";
}

}  // namespace Engine
