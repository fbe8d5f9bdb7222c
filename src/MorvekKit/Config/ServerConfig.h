#pragma once
// Which backend the kit talks to, and at which address for each environment.
#include <optional>
#include <string>

#include "MorvekKit/Config/DedicatedServerConfig.h"
#include "MorvekKit/Config/StatServerConfig.h"

namespace MorvekKit {

enum class ServerMode { None = 0, StatServer = 1, DedicatedServer = 2 };
enum class Environment { Local = 0, Develop = 1, Production = 2 };

struct ServerConfig {
    ServerMode Mode = ServerMode::None;
    MorvekKit::StatServerConfig StatServerConfig;
    MorvekKit::DedicatedServerConfig DedicatedServerConfig;
    int EnvironmentId = 1;

    Environment GetEnvironment() const { return static_cast<Environment>(EnvironmentId); }
    void SetEnvironment(Environment e) { EnvironmentId = static_cast<int>(e); }
    // None: no URL; an unknown mode throws; an unknown environment warns and gives no URL.
    std::optional<std::string> GetCurrentUrl() const;
    std::string TargetEnvironment() const { return GetEnvironment() == Environment::Production ? "prod" : "test"; }

    void Fields(Engine::FieldVisitor& f) {
        f("Mode", Mode);
        f("StatServerConfig", StatServerConfig);
        f("DedicatedServerConfig", DedicatedServerConfig);
        f("EnvironmentId", EnvironmentId);
    }
};

}  // namespace MorvekKit
