/*
 * Gathers the settings of each service into one asset, one member per section. Callers fetch it
 * through Get and read the sections directly; Fields fills them from the authored file. The
 * defaults below apply to what the asset leaves out.
 */
#pragma once
// The kit's configuration asset, loaded once from "config/MorvekKit/MorvekKitConfig.json".
#include <memory>
#include <string>

#include "MorvekKit/Config/AppsFlyerConfig.h"
#include "MorvekKit/Config/PurchasingConfig.h"
#include "MorvekKit/Config/ServerConfig.h"
#include "MorvekKit/Config/SessionTrackingConfig.h"
#include "MorvekKit/Config/StatConfig.h"
#include "MorvekKit/Config/TenjinConfig.h"
#include "MorvekKit/Config/VersionConfig.h"
#include "MorvekKit/Tools/Logger.h"
#include "engine/core/Asset.h"

namespace MorvekKit {

enum class ColorTheme { Light = 0, Dark = 1 };

class MorvekKitConfig : public Engine::Asset {
public:
    static constexpr const char* PluginsConfigAssetName = "MorvekKitConfig";
    static constexpr const char* kPath = "config/MorvekKit/MorvekKitConfig.json";

    ColorTheme EditorColor = ColorTheme::Dark;
    LoggerMode LogLevel = LoggerMode::ErrorOnly;
    AppsFlyerConfig AppsFlyer;
    // The type is qualified because the member has the same name, which hides the type inside the
    // class.
    MorvekKit::TenjinConfig TenjinConfig;
    PurchasingConfig Purchasing;
    ServerConfig Server;
    StatConfig Stat;
    SessionTrackingConfig SessionTracking;
    MorvekKit::VersionConfig VersionConfig;

    // Throws std::runtime_error when the asset is missing.
    static std::shared_ptr<MorvekKitConfig> Get();
    // Writes error only when it returns false.
    bool CheckConfigValid(std::string& error) const;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace MorvekKit
