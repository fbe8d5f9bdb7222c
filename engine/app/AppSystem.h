#pragma once
// The application module of a runtime: what Application, Screen and SystemInfo report and the
// back end applies (frame rate, focus, screen settings), and the identity main() gives the app.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"

namespace Engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct AppInfo {
    std::string identifier = "com.company.game";
    std::string productName = "Game";
    std::string companyName = "Company";
    std::string version = "1.0";
    std::string persistentDataPath;  // empty: <user data folder>/<company>/<product>
    std::string systemLanguage;      // empty: from the environment's locale
};

class AppSystem final : public EngineModule {
public:
    explicit AppSystem(AppInfo info = {});
    const char* ModuleName() const override { return "app"; }

    // The current runtime's application module, or null.
    static AppSystem* Current();

    AppInfo& info() { return info_; }

    int targetFrameRate = -1;  // <= 0: the back end's default cap
    bool runInBackground = false;
    bool focused = true;
    float dpi = 96.0f;
    int sleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool fullScreen = false;
    std::string graphicsDeviceName = "Null Device";
    // Application.OpenURL calls; nothing is opened on this machine.
    std::vector<std::string> openedUrls;
    // Reads the operating system's device files (SystemInfo::ReadSystemFile); tests replace it.
    std::function<std::optional<std::string>(const std::string& path)> systemFileReader;

    // The folder for saved data, created on first use.
    const std::string& PersistentDataPath();
    // A random id made once and kept in the data folder.
    const std::string& DeviceUniqueIdentifier();

private:
    AppInfo info_;
    std::string dataPath_;
    std::string deviceId_;
};

}  // namespace Engine
