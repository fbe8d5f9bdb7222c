#pragma once
// The store's install-referrer service: the referrer text the app was installed with.
#include <functional>
#include <string>

namespace Engine {

struct InstallReferrerResult {
    // The service's response codes.
    static constexpr int kOk = 0;
    static constexpr int kServiceUnavailable = 1;
    static constexpr int kFeatureNotSupported = 2;
    static constexpr int kDeveloperError = 3;

    bool ok = false;
    std::string referrer;
    int responseCode = kOk;
    std::string exceptionMessage;  // of a failure that carried an exception; else empty
};

class IInstallReferrer {
public:
    virtual ~IInstallReferrer() = default;
    virtual void Request(std::function<void(const InstallReferrerResult&)> done) = 0;
};

}  // namespace Engine
