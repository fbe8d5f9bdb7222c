/*
 * Separates the connection state, which changes inside Connect, from the answer, which goes
 * through the queue. Events are only recorded, whatever the connection state.
 */
#include "engine/services/FakeInstallTracker.h"

namespace Engine {

FakeInstallTracker::FakeInstallTracker(std::shared_ptr<CallbackQueue> queue) : queue_(std::move(queue)) {}

FakeInstallTracker::~FakeInstallTracker() { queue_->Cancel(this); }

void FakeInstallTracker::Connect(std::function<void(bool connected)> done) {
    ++connects_;
    switch (script.connect) {
        case FakeBehaviour::Succeed:
            // Set even without a callback, so InstallationId works right after Connect returns. A
            // later Fail or Silent leaves it true.
            connected_ = true;
            if (done) queue_->Post(this, [done] { done(true); });
            break;
        case FakeBehaviour::Fail:
            if (done) queue_->Post(this, [done] { done(false); });
            break;
        case FakeBehaviour::Silent: break;
    }
}

void FakeInstallTracker::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    events_.emplace_back(name, values);
}

}  // namespace Engine
