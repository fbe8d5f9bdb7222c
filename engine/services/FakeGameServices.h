/*
 * Implements IGameServices as a scripted fake with one simulated player. SignIn counts the attempt
 * and posts its answer through the shared queue, while SignOut takes effect at once. LocalUserId
 * follows signedIn_, so it is empty until a successful answer has been delivered.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/services/CallbackQueue.h"
#include "engine/services/FakeBehaviour.h"
#include "engine/services/IGameServices.h"

namespace Engine {

class FakeGameServices final : public IGameServices {
public:
    struct Script {
        FakeBehaviour signIn = FakeBehaviour::Succeed;
        // Used only when signIn is Fail; Succeed reports Success whatever this holds.
        SignInStatus failure = SignInStatus::Canceled;
        std::string userId = "desktop-player";
    };

    explicit FakeGameServices(std::shared_ptr<CallbackQueue> queue);
    ~FakeGameServices() override;

    Script script;

    void Activate() override { activated_ = true; }
    void SignIn(bool silent, std::function<void(SignInStatus)> done) override;
    void SignOut() override { signedIn_ = false; }
    bool IsSignedIn() const override { return signedIn_; }
    std::string LocalUserId() const override { return signedIn_ ? script.userId : std::string(); }

    bool activated() const { return activated_; }
    int signIns() const { return signIns_; }
    // Describes the latest SignIn call, including one scripted as Silent that gets no answer.
    bool lastSignInSilent() const { return lastSilent_; }

private:
    std::shared_ptr<CallbackQueue> queue_;
    bool activated_ = false;
    bool signedIn_ = false;
    bool lastSilent_ = false;
    int signIns_ = 0;
};

}  // namespace Engine
