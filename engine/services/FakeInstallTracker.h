/*
 * Implements IInstallTracker as a recorder with a scripted connect result. Setters and SendEvent
 * store their arguments for the accessors, and none of them checks that Initialize or Connect came
 * first. Only a successful Connect changes what InstallationId returns, and no method here undoes
 * that.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/CallbackQueue.h"
#include "engine/services/FakeBehaviour.h"
#include "engine/services/IInstallTracker.h"

namespace Engine {

class FakeInstallTracker final : public IInstallTracker {
public:
    struct Script {
        FakeBehaviour connect = FakeBehaviour::Succeed;
        std::string installationId = "00000000-0000-0000-0000-000000000000";
    };

    explicit FakeInstallTracker(std::shared_ptr<CallbackQueue> queue);
    ~FakeInstallTracker() override;

    Script script;

    void Initialize(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
    // Keeps only the latest id; an earlier one is overwritten.
    void SetCustomerUserId(const std::string& userId) override { customerUserId_ = userId; }
    void SetAppStoreType(AppStoreType type) override { storeType_ = type; }
    // Succeed: connected at once (the installation id is known), done(true) later; Fail: done(false).
    void Connect(std::function<void(bool connected)> done = {}) override;
    void SubscribeAdImpressions() override { subscribedToImpressions_ = true; }
    // Takes the id from the script on each call, so it is not frozen at the moment of connecting.
    std::string InstallationId() const override { return connected_ ? script.installationId : std::string(); }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values = {}) override;

    const std::string& sdkKey() const { return sdkKey_; }
    const std::string& customerUserId() const { return customerUserId_; }
    AppStoreType storeType() const { return storeType_; }
    // Counts every Connect call, whether it is scripted to succeed, fail or stay silent.
    int connects() const { return connects_; }
    bool subscribedToImpressions() const { return subscribedToImpressions_; }
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>>& events() const { return events_; }

private:
    std::shared_ptr<CallbackQueue> queue_;
    std::string sdkKey_, customerUserId_;
    AppStoreType storeType_ = AppStoreType::Unspecified;
    bool connected_ = false;
    bool subscribedToImpressions_ = false;
    int connects_ = 0;
    // Name and value map of each event in the order sent; a call without values stores an empty
    // map.
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events_;
};

}  // namespace Engine
