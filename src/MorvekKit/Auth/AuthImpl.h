#pragma once
// Authorisation: checks a stored token with "launch", else logs in by device id, else starts a new
// game, until a token is accepted. From the second pass in a row that ends without a token, each
// pass waits first (1 s doubling to 60 s, real time).
#include <memory>
#include <optional>
#include <string>

#include "MorvekKit/RestAPI/Data/BaseUserResponse.h"
#include "engine/core/Routine.h"

namespace MorvekKit::RestAPI {
class MorvekRestAPI;
}

namespace MorvekKit {

class AuthImpl {
public:
    AuthImpl() = delete;

    static inline bool _tokenTestSuccess = false;
    static inline std::shared_ptr<RestAPI::MorvekRestAPI> _restApi;

    static constexpr double kFirstRetryPause = 1.0;
    static constexpr double kLongestRetryPause = 60.0;

    static Engine::Routine Authorize(std::shared_ptr<RestAPI::MorvekRestAPI> restApi, std::string appVersion,
                                     std::string pluginVersion, std::optional<std::string> appId);
    static void ResetToken();
    // Throws std::runtime_error for a reply whose user has no token.
    static void ApplyUserDataFromResponse(const RestAPI::BaseUserResponse& response);
    static void Reset() {
        _tokenTestSuccess = false;
        _restApi.reset();
    }
};

}  // namespace MorvekKit
