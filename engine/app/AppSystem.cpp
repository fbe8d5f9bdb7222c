/*
 * Works out where the app keeps its data and which id stands for this device. Both are computed on
 * first use and then cached, so changes made to info() after the first PersistentDataPath call do
 * not move the folder. The id is a file in that folder, so asking for it also creates the folder.
 */
#include "engine/app/AppSystem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Company and product names become folder names.
std::string FolderName(const std::string& s) {
    std::string out;
    // The cast keeps UTF-8 bytes above 127, which a signed char would hold as negative, from being
    // taken for control characters. "A/B:C" becomes "A_B_C".
    for (char c : s) out += (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) ? '_' : c;
    // An empty name or a dot name would add no folder of its own or climb to the parent.
    if (out.empty() || out == "." || out == "..") out = "_";
    return out;
}

bool IsDeviceId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

AppSystem::AppSystem(AppInfo info) : info_(std::move(info)) {}

AppSystem* AppSystem::Current() {
    auto* rt = Runtime::Current();
    return rt ? rt->GetModule<AppSystem>() : nullptr;
}

const std::string& AppSystem::PersistentDataPath() {
    if (!dataPath_.empty()) return dataPath_;
    std::filesystem::path p;
    if (!info_.persistentDataPath.empty()) {
        p = info_.persistentDataPath;
    } else {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg)
                                   : home && *home ? std::filesystem::path(home) / ".local" / "share"
                                                   : std::filesystem::temp_directory_path();
        p = base / FolderName(info_.companyName) / FolderName(info_.productName);
    }
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    // The path is cached and returned even when the folder could not be created.
    if (ec) Debug::LogError("Application.persistentDataPath: cannot create '" + p.string() + "': " + ec.message());
    dataPath_ = p.string();
    return dataPath_;
}

const std::string& AppSystem::DeviceUniqueIdentifier() {
    if (!deviceId_.empty()) return deviceId_;
    std::filesystem::path file = std::filesystem::path(PersistentDataPath()) / "device_id";
    {
        // The enclosing block closes the file before it is opened again for writing. A missing or
        // malformed id falls through to a new one.
        std::ifstream in(file);
        std::string stored;
        if (in && std::getline(in, stored) && IsDeviceId(stored)) return deviceId_ = stored;
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    std::ofstream out(file, std::ios::trunc);
    out << id << "\n";
    // The new id still holds for this run.
    if (!out) Debug::LogWarning("SystemInfo.deviceUniqueIdentifier: cannot keep the id in '" + file.string() + "'");
    return deviceId_ = id;
}

}  // namespace Engine
