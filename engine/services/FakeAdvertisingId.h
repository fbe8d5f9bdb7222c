#pragma once
// By default answers as the desktop does: no identifier, tracking not allowed.
#include <memory>
#include <string>

#include "engine/services/CallbackQueue.h"
#include "engine/services/FakeBehaviour.h"
#include "engine/services/IAdvertisingId.h"

namespace Engine {

class FakeAdvertisingId final : public IAdvertisingId {
public:
    struct Script {
        FakeBehaviour answer = FakeBehaviour::Succeed;
        std::string identifier;  // Succeed answers this (empty: no identifier)
        bool trackingAllowed = false;
        std::string failure = "The advertising identifier is not available";
    };

    explicit FakeAdvertisingId(std::shared_ptr<CallbackQueue> queue);
    ~FakeAdvertisingId() override;

    Script script;
    void Request(std::function<void(const AdvertisingIdAnswer&)> done) override;
    int requests() const { return requests_; }

private:
    std::shared_ptr<CallbackQueue> queue_;
    int requests_ = 0;
};

}  // namespace Engine
