#pragma once
// The outside services the game talks to. By default every one is an in-process fake that
// succeeds (the desktop build); tests script the fakes through fakes(), a platform build installs
// its own implementations. Callbacks reach the game only inside Poll, once per frame.
#include <memory>

#include "engine/services/CallbackQueue.h"
#include "engine/services/DesktopAndroidBridge.h"
#include "engine/services/FakeAdvertisements.h"
#include "engine/services/FakeAdvertisingId.h"
#include "engine/services/FakeAttribution.h"
#include "engine/services/FakeGameServices.h"
#include "engine/services/FakeInstallReferrer.h"
#include "engine/services/FakeInstallTracker.h"
#include "engine/services/FakeProductAnalytics.h"
#include "engine/services/FakePurchasing.h"
#include "engine/services/FakeSocialNetwork.h"

namespace Engine {

// The fakes, each answering through the shared callback queue.
struct FakeServices {
    explicit FakeServices(const std::shared_ptr<CallbackQueue>& queue);

    FakeAdvertisements ads;
    FakeAttribution attribution;
    FakeInstallTracker installTracker;
    FakeProductAnalytics analytics;
    FakeSocialNetwork social;
    FakePurchasing purchasing;
    FakeInstallReferrer installReferrer;
    FakeGameServices gameServices;
    FakeAdvertisingId advertisingId;
    DesktopAndroidBridge android;
};

class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The set the game uses: the current runtime's (its services module sets it); nullptr when
    // none. Cleared when it ends.
    static Services* Current();
    static void SetCurrent(Services* services);

    IAdvertisements& ads() { return *ads_; }
    IAttribution& attribution() { return *attribution_; }
    IInstallTracker& installTracker() { return *installTracker_; }
    IProductAnalytics& analytics() { return *analytics_; }
    ISocialNetwork& social() { return *social_; }
    IPurchasing& purchasing() { return *purchasing_; }
    IInstallReferrer& installReferrer() { return *installReferrer_; }
    IGameServices& gameServices() { return *gameServices_; }
    IAdvertisingId& advertisingId() { return *advertisingId_; }
    IAndroidBridge& android() { return *android_; }

    // Installs another implementation; nullptr goes back to the fake.
    void SetAds(std::unique_ptr<IAdvertisements> service);
    void SetAttribution(std::unique_ptr<IAttribution> service);
    void SetInstallTracker(std::unique_ptr<IInstallTracker> service);
    void SetAnalytics(std::unique_ptr<IProductAnalytics> service);
    void SetSocial(std::unique_ptr<ISocialNetwork> service);
    void SetPurchasing(std::unique_ptr<IPurchasing> service);
    void SetInstallReferrer(std::unique_ptr<IInstallReferrer> service);
    void SetGameServices(std::unique_ptr<IGameServices> service);
    void SetAdvertisingId(std::unique_ptr<IAdvertisingId> service);
    void SetAndroid(std::unique_ptr<IAndroidBridge> service);

    FakeServices& fakes() { return *fakes_; }
    // Where implementations post their callbacks for the main thread.
    const std::shared_ptr<CallbackQueue>& callbacks() const { return queue_; }

    // Delivers the callbacks queued before this call (called once per frame by the runtime).
    void Poll() {
        fakes_->ads.Tick();
        queue_->Deliver();
    }

private:
    template <class I>
    struct Slot {
        std::unique_ptr<I> installed;
        I* active = nullptr;
        void Set(std::unique_ptr<I> service, I& fallback) {
            installed = std::move(service);
            active = installed ? installed.get() : &fallback;
        }
        I& operator*() const { return *active; }
    };

    std::shared_ptr<CallbackQueue> queue_;
    std::unique_ptr<FakeServices> fakes_;
    Slot<IAdvertisements> ads_;
    Slot<IAttribution> attribution_;
    Slot<IInstallTracker> installTracker_;
    Slot<IProductAnalytics> analytics_;
    Slot<ISocialNetwork> social_;
    Slot<IPurchasing> purchasing_;
    Slot<IInstallReferrer> installReferrer_;
    Slot<IGameServices> gameServices_;
    Slot<IAdvertisingId> advertisingId_;
    Slot<IAndroidBridge> android_;
};

}  // namespace Engine
