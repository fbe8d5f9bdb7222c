/*
 * Imitates an attribution service in memory: events are logged and recorded, and conversion
 * answers come from the script through the callback queue. Initialize stores the listener, and
 * Start then queues an answer. The two Deliver methods inject app-open results. Listener members
 * are looked up on delivery, so a later Initialize also redirects answers already queued.
 */
#include "engine/services/FakeAttribution.h"

#include "engine/core/Debug.h"

namespace Engine {

FakeAttribution::FakeAttribution(std::shared_ptr<CallbackQueue> queue) : queue_(std::move(queue)) {}

// Queued callbacks capture this and must not outlive it.
FakeAttribution::~FakeAttribution() { queue_->Cancel(this); }

void FakeAttribution::SetHost(const std::string& prefix, const std::string& host) {
    hostPrefix_ = prefix;
    host_ = host;
}

void FakeAttribution::Initialize(const std::string& appKey, const std::string& appId, ConversionListener listener) {
    appKey_ = appKey;
    appId_ = appId;
    listener_ = std::move(listener);
    initialized_ = true;
}

void FakeAttribution::Start() {
    // Counted even before Initialize, though no answer is queued then. Each later Start queues a
    // fresh one with a copy of the current script data.
    ++starts_;
    if (!initialized_) return;
    switch (script.conversion) {
        case FakeBehaviour::Succeed:
            queue_->Post(this, [this, data = script.conversionData] {
                if (listener_.conversionDataSuccess) listener_.conversionDataSuccess(data);
            });
            break;
        case FakeBehaviour::Fail:
            queue_->Post(this, [this, error = script.conversionError] {
                if (listener_.conversionDataFail) listener_.conversionDataFail(error);
            });
            break;
        case FakeBehaviour::Silent: break;
    }
}

void FakeAttribution::SendEvent(const std::string& name, const std::optional<std::map<std::string, std::string>>& values) {
    // One log line per event, so a desktop run shows what would have gone out.
    std::string line = "Marketing event \"" + name + "\"";
    // Absent values print no braces and an empty map prints {}; a=1 and b=2 print {a: 1, b: 2}, in
    // key order.
    if (values) {
        line += " {";
        bool first = true;
        for (const auto& [k, v] : *values) {
            line += (first ? "" : ", ") + k + ": " + v;
            first = false;
        }
        line += "}";
    }
    Debug::Log(line);
    events_.push_back({name, values});
}

void FakeAttribution::DeliverAppOpenAttribution(const std::string& attributionData) {
    // Does not depend on Start; an unset handler drops the data silently.
    queue_->Post(this, [this, attributionData] {
        if (listener_.appOpenAttribution) listener_.appOpenAttribution(attributionData);
    });
}

void FakeAttribution::DeliverAppOpenAttributionFailure(const std::string& error) {
    queue_->Post(this, [this, error] {
        if (listener_.appOpenAttributionFailure) listener_.appOpenAttributionFailure(error);
    });
}

}  // namespace Engine
