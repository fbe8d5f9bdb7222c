/*
 * Answers sign-in from the script: the outcome is fixed when SignIn is called, but signedIn_
 * changes only when the queued answer runs.
 */
#include "engine/services/FakeGameServices.h"

namespace Engine {

FakeGameServices::FakeGameServices(std::shared_ptr<CallbackQueue> queue) : queue_(std::move(queue)) {}

// The queued lambda captures this, so it has to be cancelled before the members go away.
FakeGameServices::~FakeGameServices() { queue_->Cancel(this); }

void FakeGameServices::SignIn(bool silent, std::function<void(SignInStatus)> done) {
    ++signIns_;
    lastSilent_ = silent;
    if (script.signIn == FakeBehaviour::Silent) return;
    SignInStatus status = script.signIn == FakeBehaviour::Succeed ? SignInStatus::Success : script.failure;
    queue_->Post(this, [this, status, done] {
        // Set before done runs, so the callback already sees the new IsSignedIn and LocalUserId; a
        // failed attempt also ends an earlier sign-in.
        signedIn_ = status == SignInStatus::Success;
        if (done) done(status);
    });
}

}  // namespace Engine
