/*
 * Holds one optional address per environment for a dedicated server; ServerConfig::GetCurrentUrl
 * picks among them and passes on an unset one as no URL.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit {

struct DedicatedServerConfig {
    std::optional<std::string> ProductionUrl;
    std::optional<std::string> DevelopUrl;
    std::optional<std::string> LocalInstanceUrl;
    void Fields(Engine::FieldVisitor& f) {
        f("ProductionUrl", ProductionUrl);
        f("DevelopUrl", DevelopUrl);
        f("LocalInstanceUrl", LocalInstanceUrl);
    }
};

}  // namespace MorvekKit
