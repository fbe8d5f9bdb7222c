/*
 * Implements IInstallReferrer as a scripted fake that counts requests and answers through the
 * shared queue. It keeps no referrer state between calls, so repeated requests each follow the
 * script as it stands at that moment.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/services/CallbackQueue.h"
#include "engine/services/FakeBehaviour.h"
#include "engine/services/IInstallReferrer.h"

namespace Engine {

class FakeInstallReferrer final : public IInstallReferrer {
public:
    struct Script {
        FakeBehaviour answer = FakeBehaviour::Succeed;
        std::string referrer = "utm_source=desktop&utm_medium=organic";
        // Sent together with failureException only when answer is Fail; the referrer text then
        // stays empty.
        int failureCode = InstallReferrerResult::kFeatureNotSupported;
        std::string failureException;
    };

    explicit FakeInstallReferrer(std::shared_ptr<CallbackQueue> queue);
    ~FakeInstallReferrer() override;

    Script script;
    void Request(std::function<void(const InstallReferrerResult&)> done) override;
    int requests() const { return requests_; }

private:
    std::shared_ptr<CallbackQueue> queue_;
    int requests_ = 0;
};

}  // namespace Engine
