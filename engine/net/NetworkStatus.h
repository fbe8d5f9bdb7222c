#pragma once
// Network reachability and ping, behind an interface tests can switch (see FakeNetworkStatus).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class WebRequest;
class WebRequestSystem;

enum class ReachabilityKind {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class INetworkStatus {
public:
    // The round trip in milliseconds, or nothing when the host did not answer.
    using PingCallback = std::function<void(std::optional<int> milliseconds)>;

    virtual ~INetworkStatus() = default;
    virtual ReachabilityKind Reachability() const = 0;
    // Answers once, inside a later WebRequestSystem::Poll, never inside this call.
    virtual void Ping(const std::string& host, PingCallback done) = 0;
    // Called by WebRequestSystem::Poll once per frame.
    virtual void Poll() {}
};

// The real status: reachable unless set otherwise; a ping is a TCP connect to the host (port 80
// unless "host:port" names one), timed by the connect.
class NetworkStatus final : public INetworkStatus {
public:
    explicit NetworkStatus(WebRequestSystem& system);
    ~NetworkStatus() override;

    void SetReachability(ReachabilityKind kind) { reachability_ = kind; }
    ReachabilityKind Reachability() const override { return reachability_; }
    // While not reachable, pings fail without a connect.
    void Ping(const std::string& host, PingCallback done) override;
    void Poll() override;

    int pingTimeoutSeconds = 5;

private:
    WebRequestSystem& system_;
    ReachabilityKind reachability_ = ReachabilityKind::ReachableViaLocalAreaNetwork;
    std::vector<std::unique_ptr<WebRequest>> pings_;
    std::vector<PingCallback> failedPings_;
};

}  // namespace Engine
