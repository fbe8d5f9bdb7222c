#pragma once
// A network status tests switch by hand: reachability, and how pings answer.
#include <string>
#include <vector>

#include "engine/net/NetworkStatus.h"

namespace Engine {

class FakeNetworkStatus final : public INetworkStatus {
public:
    enum class PingAnswer {
        Reply,    // answers pingMilliseconds
        NoReply,  // answers "no answer"
        Silent,   // never answers
    };

    ReachabilityKind reachability = ReachabilityKind::ReachableViaLocalAreaNetwork;
    PingAnswer pingAnswer = PingAnswer::Reply;
    int pingMilliseconds = 20;

    ReachabilityKind Reachability() const override { return reachability; }
    // The answer is taken from the settings at the time of the call and given in the next Poll.
    void Ping(const std::string& host, PingCallback done) override;
    void Poll() override;

    // Every host pinged, in order.
    const std::vector<std::string>& pingedHosts() const { return pingedHosts_; }
    // Pings asked and not answered yet (silent ones included).
    size_t pendingPings() const { return queued_.size() + silent_; }

private:
    struct Answer {
        PingCallback done;
        std::optional<int> milliseconds;
    };
    std::vector<Answer> queued_;
    std::vector<std::string> pingedHosts_;
    size_t silent_ = 0;
};

}  // namespace Engine
