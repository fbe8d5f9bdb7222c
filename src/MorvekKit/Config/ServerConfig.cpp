/*
 * Chooses the backend address from the server mode and the environment.
 */
#include "MorvekKit/Config/ServerConfig.h"

#include <stdexcept>

#include "MorvekKit/Tools/Logger.h"

namespace MorvekKit {

std::optional<std::string> ServerConfig::GetCurrentUrl() const {
    // The mode is settled first, so None returns without looking at the environment, and an
    // unknown mode throws whatever the environment is.
    switch (Mode) {
        case ServerMode::None:
            return std::nullopt;
        case ServerMode::StatServer:
        case ServerMode::DedicatedServer:
            break;
        default:
            throw std::runtime_error("Unexpected server mode " + std::to_string(static_cast<int>(Mode)));
    }
    const bool stat = Mode == ServerMode::StatServer;
    switch (GetEnvironment()) {
        case Environment::Local:
            return stat ? StatServerConfig.LocalStatServerUrl : DedicatedServerConfig.LocalInstanceUrl;
        case Environment::Develop:
            return stat ? StatServerConfig.DevelopStatServerUrl : DedicatedServerConfig.DevelopUrl;
        case Environment::Production:
            return stat ? StatServerConfig.ProductionStatServerUrl : DedicatedServerConfig.ProductionUrl;
    }
    // Reached when EnvironmentId is outside 0 to 2, as GetEnvironment casts the authored number
    // unchecked; 7, for example, ends here.
    Logger::LogWarning("Unexpected server mode: " + std::to_string(EnvironmentId));
    return std::nullopt;
}

}  // namespace MorvekKit
