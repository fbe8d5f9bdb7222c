#pragma once
// In-process ad service for tests and the desktop: every ad loads and is watched to the end unless
// the script says otherwise. Answers are queued and delivered by the callback queue; with a hold
// a showing's answers wait that long on the engine's real clock (the desktop draws the showing
// meanwhile).
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/CallbackQueue.h"
#include "engine/services/FakeBehaviour.h"
#include "engine/services/IAdvertisements.h"

namespace Engine {

class FakeAdvertisements final : public IAdvertisements {
public:
    // How a Show of a loaded ad ends.
    enum class ShowOutcome {
        Watched,      // displayed, revenue paid, the reward (rewarded ads), hidden
        ClosedEarly,  // displayed, revenue paid, hidden without a reward
        Fail,         // display failed
        Silent,       // no event at all
    };

    struct Script {
        FakeBehaviour initialize = FakeBehaviour::Succeed;  // Fail: the service never starts (no callback)
        ConsentDialogState consentDialogState = ConsentDialogState::DoesNotApply;
        std::string countryCode = "US";
        FakeBehaviour consentFlow = FakeBehaviour::Succeed;
        std::array<FakeBehaviour, kAdFormatCount> load{FakeBehaviour::Succeed, FakeBehaviour::Succeed,
                                                       FakeBehaviour::Succeed, FakeBehaviour::Succeed};
        std::array<ShowOutcome, kAdFormatCount> show{ShowOutcome::Watched, ShowOutcome::Watched, ShowOutcome::Watched,
                                                     ShowOutcome::Watched};
        double revenue = 0.01;
        std::string networkName = "FakeNetwork";
        AdReward reward{"reward", 1};
        double showHoldSeconds = 0;  // real seconds a showing lasts before its events
    };

    struct ShowCall {
        AdFormat format;
        std::string adUnitId;
        std::string placement;
    };

    explicit FakeAdvertisements(std::shared_ptr<CallbackQueue> queue);
    ~FakeAdvertisements() override;

    Script script;
    void SetLoad(AdFormat format, FakeBehaviour b) { script.load[static_cast<int>(format)] = b; }
    void SetShow(AdFormat format, ShowOutcome o) { script.show[static_cast<int>(format)] = o; }

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    bool HasUserConsent() const override { return consent_; }
    void ShowConsentFlow(std::function<void(const std::string& error)> done) override;
    void Initialize(std::function<void(const AdSdkConfiguration&)> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetEvents(AdFormat format, AdEvents events) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void CreateBanner(const std::string& adUnitId, BannerPosition position, const BannerOptions& options) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void StartBannerAutoRefresh(const std::string& adUnitId) override;
    void ShowMediationDebugger() override { ++debuggerShown_; }

    // What the game did, for tests.
    const std::string& sdkKey() const { return sdkKey_; }
    const std::string& userId() const { return userId_; }
    int consentFlowsShown() const { return consentFlowsShown_; }
    int debuggerShown() const { return debuggerShown_; }
    const std::vector<std::pair<AdFormat, std::string>>& loads() const { return loads_; }
    const std::vector<ShowCall>& shows() const { return shows_; }
    bool IsBannerCreated(const std::string& adUnitId) const { return banners_.count(adUnitId) > 0; }
    bool IsBannerVisible(const std::string& adUnitId) const { return visibleBanners_.count(adUnitId) > 0; }
    bool IsBannerAutoRefreshing(const std::string& adUnitId) const { return refreshingBanners_.count(adUnitId) > 0; }
    BannerPosition bannerPosition() const { return bannerPosition_; }
    // The showing being held, if any.
    const std::optional<ShowCall>& showing() const { return showing_; }
    bool AnyBannerVisible() const { return !visibleBanners_.empty(); }
    // Releases a held showing's events once its time is up (called once a frame by Services::Poll).
    void Tick();
    const BannerOptions& bannerOptions() const { return bannerOptions_; }

private:
    AdInfo Info(const std::string& adUnitId, const std::string& placement) const;
    AdEvents& EventsOf(AdFormat format) { return events_[static_cast<int>(format)]; }
    void PostLoad(AdFormat format, const std::string& adUnitId);
    void Post(std::function<void()> callback);
    static double RealNow();

    std::shared_ptr<CallbackQueue> queue_;
    std::array<AdEvents, kAdFormatCount> events_;
    std::set<std::pair<AdFormat, std::string>> ready_;
    std::string sdkKey_, userId_;
    bool consent_ = false;
    bool initialized_ = false;
    int consentFlowsShown_ = 0;
    int debuggerShown_ = 0;
    std::vector<std::pair<AdFormat, std::string>> loads_;
    std::vector<ShowCall> shows_;
    std::set<std::string> banners_, visibleBanners_, refreshingBanners_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    BannerOptions bannerOptions_;
    std::optional<ShowCall> showing_;
    double showingEnds_ = 0;
    std::vector<std::function<void()>> held_;
};

}  // namespace Engine
