/*
 * Builds the whole referrer answer when Request is called and posts a copy, so later script
 * changes do not affect an answer already queued.
 */
#include "engine/services/FakeInstallReferrer.h"

namespace Engine {

FakeInstallReferrer::FakeInstallReferrer(std::shared_ptr<CallbackQueue> queue) : queue_(std::move(queue)) {}

FakeInstallReferrer::~FakeInstallReferrer() { queue_->Cancel(this); }

void FakeInstallReferrer::Request(std::function<void(const InstallReferrerResult&)> done) {
    ++requests_;
    // The request is counted before this check, so requests() includes calls that get no answer.
    if (!done || script.answer == FakeBehaviour::Silent) return;
    InstallReferrerResult result;
    if (script.answer == FakeBehaviour::Succeed) {
        // responseCode keeps its default kOk on this path.
        result.ok = true;
        result.referrer = script.referrer;
    } else {
        result.responseCode = script.failureCode;
        result.exceptionMessage = script.failureException;
    }
    queue_->Post(this, [done, result] { done(result); });
}

}  // namespace Engine
