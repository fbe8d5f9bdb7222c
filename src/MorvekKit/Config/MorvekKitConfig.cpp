/*
 * Loads the configuration asset, checks that the enabled services have their keys, and maps the
 * sections to their authored names.
 */
#include "MorvekKit/Config/MorvekKitConfig.h"

#include <stdexcept>

namespace MorvekKit {

std::shared_ptr<MorvekKitConfig> MorvekKitConfig::Get() {
    auto config = Engine::Resources::Load<MorvekKitConfig>(kPath);
    if (!config)
        throw std::runtime_error(
            "MorvekKitConfig not found in Resources/MorvekKit/. Use \"Menu/MorvekKit/Create config file/\" menu item "
            "to create config file.");
    return config;
}

// Stops at the first problem, so error names one at a time and is untouched on success. Settings
// of a service that is switched off are not checked: an empty AppsFlyer key passes while
// EnableAppsflyer is false.
bool MorvekKitConfig::CheckConfigValid(std::string& error) const {
    // -1 is the default App ID and stands for "not set"; it matters in Stat Server mode only.
    if (Server.Mode == ServerMode::StatServer && Server.StatServerConfig.AppId == -1) {
        error = "App ID is not provided in Stat Server config";
        return false;
    }
    if (AppsFlyer.EnableAppsflyer && AppsFlyer.AppKey.empty()) {
        error = "App Key is not provided in AppsFlyer config";
        return false;
    }
    if (TenjinConfig.EnableTenjin && TenjinConfig.SDK_Key().empty()) {
        error = "SDK Key is not provided in Tenjin config";
        return false;
    }
    return true;
}

void MorvekKitConfig::Fields(Engine::FieldVisitor& f) {
    f("EditorColor", EditorColor);
    f("LogLevel", LogLevel);
    f("AppsFlyer", AppsFlyer);
    f("TenjinConfig", TenjinConfig);
    f("Purchasing", Purchasing);
    f("Server", Server);
    f("Stat", Stat);
    f("SessionTracking", SessionTracking);
    f("VersionConfig", VersionConfig);
}

}  // namespace MorvekKit
