#pragma once
// The running application (static front over the current runtime's application module).
#include <string>

#include "engine/app/AppSystem.h"

namespace Engine {

enum class RuntimePlatform {
    OSXPlayer = 1,
    WindowsPlayer = 2,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
};

class Application {
public:
    // <= 0: the back end's default cap.
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
    // Off: the desktop loop pauses while the window has no focus.
    static bool runInBackground();
    static void set_runInBackground(bool v);
    static bool isFocused();
    // The engine's language name ("English", "Russian", ...; "Unknown" when the locale says none).
    static std::string systemLanguage();
    static RuntimePlatform platform();
    static bool isMobilePlatform() { return false; }
    static bool isEditor() { return false; }
    static std::string identifier();
    static std::string version();
    static std::string productName();
    static std::string companyName();
    static std::string persistentDataPath();
    // Asks the runtime to stop after this frame.
    static void Quit();
    // Opens nothing here: the address is logged and kept (AppSystem::openedUrls).
    static void OpenURL(const std::string& url);
};

}  // namespace Engine
