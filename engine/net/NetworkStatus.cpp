/*
 * Times a ping as a connect-only WebRequest on the shared system. pings_ owns that request until
 * its completion erases it. Pings refused up front wait in failedPings_ for Poll, so callbacks do
 * not run inside Ping.
 */
#include "engine/net/NetworkStatus.h"

#include <algorithm>
#include <cmath>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"

namespace Engine {

NetworkStatus::NetworkStatus(WebRequestSystem& system) : system_(system) {}

NetworkStatus::~NetworkStatus() = default;

void NetworkStatus::Ping(const std::string& host, PingCallback done) {
    if (reachability_ == ReachabilityKind::NotReachable || host.empty()) {
        failedPings_.push_back(std::move(done));
        return;
    }
    std::string target = host.find(':') == std::string::npos ? host + ":80" : host;
    auto request = std::make_unique<WebRequest>("GET", "http://" + target + "/");
    request->connectOnly_ = true;
    request->timeout = pingTimeoutSeconds;
    WebRequest* raw = request.get();
    request->SetCompletion([this, raw, done = std::move(done)](WebRequest& r) {
        std::optional<int> ms;
        if (r.result() == WebRequestResult::Success)
            ms = std::max(0, static_cast<int>(std::lround(r.connectSeconds_ * 1000.0)));
        // The system's Poll has moved this callback out of the request, so raw and done outlive
        // the erase; r must not be touched after it.
        std::erase_if(pings_, [raw](auto& p) { return p.get() == raw; });  // destroys r
        done(ms);
    });
    pings_.push_back(std::move(request));
    raw->SendWebRequest(&system_);
}

void NetworkStatus::Poll() {
    std::vector<PingCallback> failed;
    // A callback that pings again adds to the emptied member, not to the list being walked.
    failed.swap(failedPings_);
    for (auto& done : failed) done(std::nullopt);
}

}  // namespace Engine
