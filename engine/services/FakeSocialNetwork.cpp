/*
 * Queues the outcome of Init, so IsInitialized turns true on delivery rather than when Init
 * returns.
 */
#include "engine/services/FakeSocialNetwork.h"

namespace Engine {

FakeSocialNetwork::FakeSocialNetwork(std::shared_ptr<CallbackQueue> queue) : queue_(std::move(queue)) {}

FakeSocialNetwork::~FakeSocialNetwork() { queue_->Cancel(this); }

void FakeSocialNetwork::Init(std::function<void()> done) {
    ++inits_;
    if (script.init == FakeBehaviour::Silent) return;
    bool succeeds = script.init == FakeBehaviour::Succeed;
    queue_->Post(this, [this, succeeds, done] {
        // Set before done, which carries no result and so must learn it from IsInitialized. A
        // failure leaves an earlier success in place.
        if (succeeds) initialized_ = true;
        if (done) done();
    });
}

}  // namespace Engine
