#pragma once
// The install-attribution service that reports conversion data and app-open attribution.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {

// Conversion and app-open results, as JSON texts or error texts; unset handlers are skipped.
struct ConversionListener {
    std::function<void(const std::string& conversionData)> conversionDataSuccess;
    std::function<void(const std::string& error)> conversionDataFail;
    std::function<void(const std::string& attributionData)> appOpenAttribution;
    std::function<void(const std::string& error)> appOpenAttributionFailure;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void SetHost(const std::string& prefix, const std::string& host) = 0;
    virtual void Initialize(const std::string& appKey, const std::string& appId, ConversionListener listener) = 0;
    // Starts tracking; the conversion data then arrives through the listener.
    virtual void Start() = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetDebug(bool on) = 0;
    // The service's own id of this install; empty before Initialize.
    virtual std::string AttributionId() const = 0;
    // An in-app event with an optional text map.
    virtual void SendEvent(const std::string& name, const std::optional<std::map<std::string, std::string>>& values) = 0;
};

}  // namespace Engine
