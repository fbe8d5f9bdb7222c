#pragma once
// The second install-attribution service: customer id, store type, connect, ad impressions.
#include <functional>
#include <map>
#include <string>

namespace Engine {

enum class AppStoreType { Unspecified, GooglePlay, Amazon, Other };

class IInstallTracker {
public:
    virtual ~IInstallTracker() = default;
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetAppStoreType(AppStoreType type) = 0;
    // Reports the session; done (optional) tells whether the service answered.
    virtual void Connect(std::function<void(bool connected)> done = {}) = 0;
    // Forwards the ad-mediation service's impression reports to this service.
    virtual void SubscribeAdImpressions() = 0;
    // The service's installation id; empty until a connect succeeded.
    virtual std::string InstallationId() const = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values = {}) = 0;
};

}  // namespace Engine
