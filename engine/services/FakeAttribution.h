/*
 * Implements IAttribution as a scripted fake whose answers come from the public script member. The
 * setters store what the caller passed and the accessors hand it back, so a test can compare the
 * two. Conversion results belong to Start, while app-open results come only when a test asks for
 * them through the two Deliver methods. AttributionId depends on initialized_, so the order of
 * Initialize and that query matters.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/CallbackQueue.h"
#include "engine/services/FakeBehaviour.h"
#include "engine/services/IAttribution.h"

namespace Engine {

class FakeAttribution final : public IAttribution {
public:
    struct Script {
        FakeBehaviour conversion = FakeBehaviour::Succeed;  // answer to each Start
        std::string conversionData = R"({"af_status":"Organic","is_first_launch":true})";
        std::string conversionError = "Conversion data is not available";
        std::string attributionId = "0000000000000-0000000";
    };
    struct Event {
        std::string name;
        // Keeps an event sent without a map (nullopt) distinct from one sent with an empty map.
        std::optional<std::map<std::string, std::string>> values;
    };

    explicit FakeAttribution(std::shared_ptr<CallbackQueue> queue);
    ~FakeAttribution() override;

    Script script;

    void SetHost(const std::string& prefix, const std::string& host) override;
    void Initialize(const std::string& appKey, const std::string& appId, ConversionListener listener) override;
    void Start() override;
    void SetCustomerUserId(const std::string& userId) override { customerUserId_ = userId; }
    void SetDebug(bool on) override { debug_ = on; }
    // Reads the script at call time, so changing script.attributionId shows in the next call;
    // until initialized_ is set the result is empty, as the interface requires.
    std::string AttributionId() const override { return initialized_ ? script.attributionId : std::string(); }
    void SendEvent(const std::string& name, const std::optional<std::map<std::string, std::string>>& values) override;

    // Tests trigger the app-open answers.
    void DeliverAppOpenAttribution(const std::string& attributionData);
    void DeliverAppOpenAttributionFailure(const std::string& error);

    // These accessors return references into the fake, so they must not outlive it.
    const std::string& appKey() const { return appKey_; }
    const std::string& appId() const { return appId_; }
    const std::string& hostPrefix() const { return hostPrefix_; }
    const std::string& host() const { return host_; }
    const std::string& customerUserId() const { return customerUserId_; }
    bool debug() const { return debug_; }
    int starts() const { return starts_; }
    const std::vector<Event>& events() const { return events_; }

private:
    std::shared_ptr<CallbackQueue> queue_;
    ConversionListener listener_;
    bool initialized_ = false;
    std::string appKey_, appId_, hostPrefix_, host_, customerUserId_;
    bool debug_ = false;
    int starts_ = 0;
    std::vector<Event> events_;
};

}  // namespace Engine
