#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/services/CallbackQueue.h"
#include "engine/services/FakeBehaviour.h"
#include "engine/services/IProductAnalytics.h"

namespace Engine {

class FakeProductAnalytics final : public IProductAnalytics {
public:
    struct Script {
        FakeBehaviour flush = FakeBehaviour::Succeed;  // Fail: events stay buffered; Silent: also no answer
    };
    struct Event {
        std::string name;
        Json parameters;
    };

    explicit FakeProductAnalytics(std::shared_ptr<CallbackQueue> queue);
    ~FakeProductAnalytics() override;

    Script script;

    void ReportEvent(const std::string& name, const Json& parameters) override;
    void Flush(std::function<void(bool sent)> done = {}) override;

    // Every event reported, in order; those sent by a successful flush; those still buffered.
    const std::vector<Event>& reported() const { return reported_; }
    const std::vector<Event>& sent() const { return sent_; }
    const std::vector<Event>& buffered() const { return buffered_; }
    int flushes() const { return flushes_; }

private:
    std::shared_ptr<CallbackQueue> queue_;
    std::vector<Event> reported_, sent_, buffered_;
    int flushes_ = 0;
};

}  // namespace Engine
