#pragma once
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit {

// The first attribution service. The key is authored; the code carries none.
struct AppsFlyerConfig {
    bool EnableAppsflyer = false;
    std::optional<std::string> AppId;
    std::string AppKey;
    std::string Host = "attribution-sdk.local";
    bool Debug = false;
    void Fields(Engine::FieldVisitor& f) {
        f("EnableAppsflyer", EnableAppsflyer);
        f("AppId", AppId);
        f("AppKey", AppKey);
        f("Host", Host);
        f("Debug", Debug);
    }
};

}  // namespace MorvekKit
