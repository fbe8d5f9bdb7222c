/*
 * Static access to the current runtime's AppSystem, looked up again on each call. Without that
 * module, getters fall back to defaults and setters do nothing, so callers need no check of their
 * own.
 */
#include "engine/app/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/localization/SystemLanguage.h"

namespace Engine {

namespace {
// The defaults are static because a reference to them is returned.
const AppInfo& Info() {
    static const AppInfo defaults;
    auto* a = AppSystem::Current();
    return a ? a->info() : defaults;
}
}  // namespace

int Application::targetFrameRate() {
    auto* a = AppSystem::Current();
    return a ? a->targetFrameRate : -1;
}
void Application::set_targetFrameRate(int fps) {
    if (auto* a = AppSystem::Current()) a->targetFrameRate = fps;
}
bool Application::runInBackground() {
    auto* a = AppSystem::Current();
    return a && a->runInBackground;
}
void Application::set_runInBackground(bool v) {
    if (auto* a = AppSystem::Current()) a->runInBackground = v;
}
bool Application::isFocused() {
    auto* a = AppSystem::Current();
    // Without a module the app counts as focused.
    return !a || a->focused;
}
std::string Application::systemLanguage() {
    const std::string& set = Info().systemLanguage;
    return set.empty() ? SystemLanguageFromEnvironment() : set;
}
// Fixed at compile time; any target that is neither Windows nor Apple reports Linux.
RuntimePlatform Application::platform() {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}
std::string Application::identifier() { return Info().identifier; }
std::string Application::version() { return Info().version; }
std::string Application::productName() { return Info().productName; }
std::string Application::companyName() { return Info().companyName; }
std::string Application::persistentDataPath() {
    auto* a = AppSystem::Current();
    if (a) return a->PersistentDataPath();
    // The path is returned by value, so it is copied before scratch is destroyed. Nothing is
    // cached here, so each such call works out the folder again.
    AppSystem scratch;  // no module: the same default folder
    return scratch.PersistentDataPath();
}
void Application::Quit() {
    if (auto* rt = Runtime::Current()) rt->RequestQuit();
}
// Only logs and records the address; without a module just the log line remains.
void Application::OpenURL(const std::string& url) {
    Debug::Log("Application.OpenURL: " + url);
    if (auto* a = AppSystem::Current()) a->openedUrls.push_back(url);
}

}  // namespace Engine
