/*
 * Counts every request and queues an answer built from the script, holding either the identifier
 * and tracking flag or an error; with no callback or a silent script nothing is queued.
 */
#include "engine/services/FakeAdvertisingId.h"

namespace Engine {

FakeAdvertisingId::FakeAdvertisingId(std::shared_ptr<CallbackQueue> queue) : queue_(std::move(queue)) {}

FakeAdvertisingId::~FakeAdvertisingId() { queue_->Cancel(this); }

void FakeAdvertisingId::Request(std::function<void(const AdvertisingIdAnswer&)> done) {
    ++requests_;
    if (!done || script.answer == FakeBehaviour::Silent) return;
    AdvertisingIdAnswer answer;
    if (script.answer == FakeBehaviour::Succeed) {
        answer.identifier = script.identifier;
        answer.trackingAllowed = script.trackingAllowed;
    } else {
        answer.error = script.failure;
    }
    // Captured by value, so later script changes do not alter this answer.
    queue_->Post(this, [done, answer] { done(answer); });
}

}  // namespace Engine
