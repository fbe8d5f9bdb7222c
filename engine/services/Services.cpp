/*
 * Wires up the outside services: one callback queue is shared by the queue-based fakes, and each
 * service slot points at either an installed implementation or its fake. The current set lives in
 * the runtime's context, so without a runtime there is none and setting it does nothing.
 * References handed out by the accessors stay good only until that slot is set again.
 */
#include "engine/services/Services.h"

#include "engine/core/Runtime.h"

namespace Engine {


FakeServices::FakeServices(const std::shared_ptr<CallbackQueue>& queue)
    : ads(queue),
      attribution(queue),
      installTracker(queue),
      analytics(queue),
      social(queue),
      purchasing(queue),
      installReferrer(queue),
      gameServices(queue),
      advertisingId(queue) {}

// The nullptr calls aim each slot at its fake; until then its active pointer is null and the
// accessor would dereference it. The queue is declared before the fakes, so it exists when they
// are built.
Services::Services() : queue_(std::make_shared<CallbackQueue>()), fakes_(std::make_unique<FakeServices>(queue_)) {
    SetAds(nullptr);
    SetAttribution(nullptr);
    SetInstallTracker(nullptr);
    SetAnalytics(nullptr);
    SetSocial(nullptr);
    SetPurchasing(nullptr);
    SetInstallReferrer(nullptr);
    SetGameServices(nullptr);
    SetAdvertisingId(nullptr);
    SetAndroid(nullptr);
}

// Clears the pointer only if it is still this set, so a newer one stays registered.
Services::~Services() {
    if (Current() == this) SetCurrent(nullptr);
}

Services* Services::Current() {
    auto* rt = Runtime::Current();
    return rt ? rt->context().services : nullptr;
}
void Services::SetCurrent(Services* services) {
    if (auto* rt = Runtime::Current()) rt->context().services = services;
}

void Services::SetAds(std::unique_ptr<IAdvertisements> s) { ads_.Set(std::move(s), fakes_->ads); }
void Services::SetAttribution(std::unique_ptr<IAttribution> s) { attribution_.Set(std::move(s), fakes_->attribution); }
void Services::SetInstallTracker(std::unique_ptr<IInstallTracker> s) { installTracker_.Set(std::move(s), fakes_->installTracker); }
void Services::SetAnalytics(std::unique_ptr<IProductAnalytics> s) { analytics_.Set(std::move(s), fakes_->analytics); }
void Services::SetSocial(std::unique_ptr<ISocialNetwork> s) { social_.Set(std::move(s), fakes_->social); }
void Services::SetPurchasing(std::unique_ptr<IPurchasing> s) { purchasing_.Set(std::move(s), fakes_->purchasing); }
void Services::SetInstallReferrer(std::unique_ptr<IInstallReferrer> s) { installReferrer_.Set(std::move(s), fakes_->installReferrer); }
void Services::SetGameServices(std::unique_ptr<IGameServices> s) { gameServices_.Set(std::move(s), fakes_->gameServices); }
void Services::SetAdvertisingId(std::unique_ptr<IAdvertisingId> s) { advertisingId_.Set(std::move(s), fakes_->advertisingId); }
void Services::SetAndroid(std::unique_ptr<IAndroidBridge> s) { android_.Set(std::move(s), fakes_->android); }

}  // namespace Engine
