#pragma once
// Starts the first attribution service and receives its conversion callbacks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace MorvekKit {

class AppsFlyerController : public Engine::Behaviour {
public:
    static constexpr float kConversionWaitSeconds = 180;

    // Throws std::invalid_argument for an empty key; waits up to 180 s (unscaled) for the conversion data.
    Engine::Routine Init(std::string appKey, std::string appId, std::string host, bool isDebug, std::string customerId);

    void onConversionDataSuccess(const std::string& data);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& data);
    void onAppOpenAttributionFailure(const std::string& error);

    // The install source in the conversion data: "media_source", else "agency", else "af_prt".
    static std::string GetInstalledFrom(const std::string& conversionData);
};

}  // namespace MorvekKit
