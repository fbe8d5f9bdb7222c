/*
 * Records each ping and answers it from preset settings in the next Poll, without any network.
 */
#include "engine/net/FakeNetworkStatus.h"

namespace Engine {

void FakeNetworkStatus::Ping(const std::string& host, PingCallback done) {
    pingedHosts_.push_back(host);
    switch (pingAnswer) {
        case PingAnswer::Reply: queued_.push_back({std::move(done), pingMilliseconds}); break;
        case PingAnswer::NoReply: queued_.push_back({std::move(done), std::nullopt}); break;
        case PingAnswer::Silent: ++silent_; break;
    }
}

void FakeNetworkStatus::Poll() {
    // Taking the queue first lets a callback ping again; that answer waits for the next Poll.
    std::vector<Answer> answers;
    answers.swap(queued_);
    for (auto& a : answers)
        if (a.done) a.done(a.milliseconds);
}

}  // namespace Engine
