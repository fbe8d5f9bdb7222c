/*
 * Keeps each reported event twice: once in a permanent record and once in a buffer that a
 * successful Flush moves to the sent list. Flush changes the lists at once and only its answer
 * waits in the queue.
 */
#include "engine/services/FakeProductAnalytics.h"

#include "engine/core/Debug.h"

namespace Engine {

FakeProductAnalytics::FakeProductAnalytics(std::shared_ptr<CallbackQueue> queue) : queue_(std::move(queue)) {}

FakeProductAnalytics::~FakeProductAnalytics() { queue_->Cancel(this); }

void FakeProductAnalytics::ReportEvent(const std::string& name, const Json& parameters) {
    // One log line per event, so a desktop run shows what would have gone out.
    Debug::Log("Analytics event " + name + " " + parameters.Dump());
    reported_.push_back({name, parameters});
    buffered_.push_back({name, parameters});
}

void FakeProductAnalytics::Flush(std::function<void(bool sent)> done) {
    ++flushes_;
    switch (script.flush) {
        case FakeBehaviour::Succeed:
            // Appended before the buffer is cleared, so order is kept across flushes. With two
            // events, a failed flush leaves both buffered and a following successful one sends
            // both.
            sent_.insert(sent_.end(), buffered_.begin(), buffered_.end());
            buffered_.clear();
            if (done) queue_->Post(this, [done] { done(true); });
            break;
        case FakeBehaviour::Fail:
            if (done) queue_->Post(this, [done] { done(false); });
            break;
        case FakeBehaviour::Silent: break;
    }
}

}  // namespace Engine
