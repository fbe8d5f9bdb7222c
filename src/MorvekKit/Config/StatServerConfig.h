/*
 * Holds the Stat Server's app id and one address per environment.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit {

struct StatServerConfig {
    // -1 means not set, which CheckConfigValid rejects in Stat Server mode.
    int AppId = -1;
    // Has no default, so the local environment yields no URL until one is authored.
    std::optional<std::string> LocalStatServerUrl;
    std::optional<std::string> DevelopStatServerUrl = std::string("https://stat-dev.morvek.games");
    std::optional<std::string> ProductionStatServerUrl = std::string("https://stat.morvek.games");
    void Fields(Engine::FieldVisitor& f) {
        f("AppId", AppId);
        f("LocalStatServerUrl", LocalStatServerUrl);
        f("DevelopStatServerUrl", DevelopStatServerUrl);
        f("ProductionStatServerUrl", ProductionStatServerUrl);
    }
};

}  // namespace MorvekKit
