/*
 * Implements ISocialNetwork as a scripted fake for start-up. Init counts the call and, unless
 * scripted Silent, posts an answer through the shared queue; callers tell success from failure by
 * asking IsInitialized.
 */
#pragma once
#include <memory>

#include "engine/services/CallbackQueue.h"
#include "engine/services/FakeBehaviour.h"
#include "engine/services/ISocialNetwork.h"

namespace Engine {

class FakeSocialNetwork final : public ISocialNetwork {
public:
    struct Script {
        FakeBehaviour init = FakeBehaviour::Succeed;  // Fail: done runs, IsInitialized stays false
    };

    explicit FakeSocialNetwork(std::shared_ptr<CallbackQueue> queue);
    ~FakeSocialNetwork() override;

    Script script;

    void Init(std::function<void()> done = {}) override;
    bool IsInitialized() const override { return initialized_; }
    // Counts calls to Init, not successful starts.
    int inits() const { return inits_; }

private:
    std::shared_ptr<CallbackQueue> queue_;
    bool initialized_ = false;
    int inits_ = 0;
};

}  // namespace Engine
