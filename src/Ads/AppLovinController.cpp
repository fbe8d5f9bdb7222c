/*
 * Drives ads through static state and the engine's advertisement service. Initialize stores the ad
 * units and starts the SDK, whose completion callback settles consent and then registers events
 * and starts loading for each format. The Show methods funnel into one private Show, which records
 * the callback and the format it belongs to. SDK events come back through OnResult, which matches
 * them against that record, requests the next load and then reports to the caller. Banners stay
 * outside this path: their events do nothing and they have no result callback.
 */
#include "Ads/AppLovinController.h"

#include "GameCore/Tools/Log.h"
#include "GameCore/User/SaveManager.h"
#include "engine/core/Debug.h"
#include "engine/services/Services.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameCore::Common {

using Engine::AdFormat;

namespace {
const char* const kGdpr = "GDPR";
}

// Looked up afresh on each call and null when there is no current Services object, so callers
// either test the pointer or rely on an earlier check.
Engine::IAdvertisements* AppLovinController::Ads() {
    auto* services = Engine::Services::Current();
    return services ? &services->ads() : nullptr;
}

// A pending callback is dropped without being called, so its caller gets no result.
void AppLovinController::Reset() {
    rewardedAdUnitId.clear();
    interstitialAdUnitId.clear();
    bannerAdUnitId.clear();
    openAppAdUnitId.clear();
    _placement.clear();
    _onShow = nullptr;
    _pendingFormat = {};
}

void AppLovinController::Initialize(const PluginsRoot::AppLovinConfig& config) {
    if (!config.SdkKey) {
        Engine::Debug::LogError("AppLovin SDK Key should be set");
        return;
    }
    rewardedAdUnitId = config.AdUnit_Rewarded_Android;
    interstitialAdUnitId = config.AdUnit_Interstitial_Android;
    bannerAdUnitId = config.AdUnit_Banner_Android;
    openAppAdUnitId = config.AdUnit_AppOpen_Android;
    // One empty unit is enough: with three units set and the banner empty, this is true and the
    // SDK starts without the callback that sets up the formats.
    bool unitMissing =
        rewardedAdUnitId.empty() || interstitialAdUnitId.empty() || bannerAdUnitId.empty() || openAppAdUnitId.empty();
    if (unitMissing) Engine::Debug::LogError("AppLovin Ad Unit should be set");
    auto* ads = Ads();
    if (!ads) return;
    ads->SetSdkKey(*config.SdkKey);
    if (unitMissing)
        ads->Initialize({});
    else
        ads->Initialize(&AppLovinController::OnSdkInitialized);
}

void AppLovinController::OnSdkInitialized(const Engine::AdSdkConfiguration& configuration) {
    Log::Write("ConsentDialogState: {0}", Engine::ToString(configuration.consentDialogState));
    auto* ads = Ads();
    if (!ads) return;
    // Consent is recorded as given only where the dialog does not apply and no value is stored
    // under the key, so an existing choice is not overwritten here.
    if (configuration.consentDialogState == Engine::ConsentDialogState::DoesNotApply &&
        !Engine::PlayerPrefs::HasKey(kGdpr)) {
        ads->SetHasUserConsent(true);
        SaveManager::SetBool(kGdpr, true);
    }
    InitializeRewardedAds();
    InitializeInterstitialAds();
    InitializeBannerAds();
    // Set up like the interstitial, so the start's app-open advertisement can be shown.
    InitializeOpenAppAds();
}

// Uses Ads() unchecked because OnSdkInitialized has already tested it. Events are registered
// before the load so that its outcome finds its handlers.
void AppLovinController::InitializeRewardedAds() {
    Engine::AdEvents events;
    events.loaded = [](const Engine::AdInfo&) {};
    events.loadFailed = [](const std::string&, const Engine::AdError&) {
        OnResult(AdFormat::Rewarded, AdsResult::Failed);
    };
    events.displayed = [](const Engine::AdInfo&) {};
    events.clicked = [](const Engine::AdInfo&) {};
    events.revenuePaid = [](const Engine::AdInfo&) {};
    // Closing counts as Skipped only if no reward came first. With reward then hidden, Finished
    // takes the callback, and the later Skipped finds none and merely requests another load.
    events.hidden = [](const Engine::AdInfo&) { OnResult(AdFormat::Rewarded, AdsResult::Skipped); };
    events.displayFailed = [](const Engine::AdInfo&, const Engine::AdError&) {
        OnResult(AdFormat::Rewarded, AdsResult::Failed);
    };
    events.rewardReceived = [](const Engine::AdInfo&, const Engine::AdReward&) {
        OnResult(AdFormat::Rewarded, AdsResult::Finished);
    };
    Ads()->SetEvents(AdFormat::Rewarded, std::move(events));
    Ads()->Load(AdFormat::Rewarded, rewardedAdUnitId);
}

namespace {
// The handler arrives as a pointer because OnResult is private: this free function cannot name it,
// while the member functions calling it can.
Engine::AdEvents FullScreenEvents(AdFormat format, void (*onResult)(AdFormat, AdsResult)) {
    Engine::AdEvents events;
    events.loaded = [](const Engine::AdInfo&) {};
    events.loadFailed = [format, onResult](const std::string&, const Engine::AdError&) {
        onResult(format, AdsResult::Failed);
    };
    events.displayed = [](const Engine::AdInfo&) {};
    events.clicked = [](const Engine::AdInfo&) {};
    events.hidden = [format, onResult](const Engine::AdInfo&) { onResult(format, AdsResult::Skipped); };
    events.displayFailed = [format, onResult](const Engine::AdInfo&, const Engine::AdError&) {
        onResult(format, AdsResult::Failed);
    };
    return events;
}
}  // namespace

void AppLovinController::InitializeInterstitialAds() {
    Ads()->SetEvents(AdFormat::Interstitial, FullScreenEvents(AdFormat::Interstitial, &AppLovinController::OnResult));
    Ads()->Load(AdFormat::Interstitial, interstitialAdUnitId);
}

void AppLovinController::InitializeOpenAppAds() {
    Ads()->SetEvents(AdFormat::AppOpen, FullScreenEvents(AdFormat::AppOpen, &AppLovinController::OnResult));
    Ads()->Load(AdFormat::AppOpen, openAppAdUnitId);
}

// Public, so it can be called outside the SDK start and checks the service itself.
void AppLovinController::InitializeBannerAds() {
    auto* ads = Ads();
    if (!ads) return;
    Engine::BannerOptions options;
    options.width = 320;
    options.extraParameters["adaptive_banner"] = "true";
    options.background = Engine::BannerColor{0, 0, 0, 0};
    Engine::AdEvents events;
    events.loaded = [](const Engine::AdInfo&) {};
    events.loadFailed = [](const std::string&, const Engine::AdError&) {};
    events.clicked = [](const Engine::AdInfo&) {};
    events.revenuePaid = [](const Engine::AdInfo&) {};
    events.expanded = [](const Engine::AdInfo&) {};
    events.collapsed = [](const Engine::AdInfo&) {};
    ads->SetEvents(AdFormat::Banner, std::move(events));
    ads->CreateBanner(bannerAdUnitId, Engine::BannerPosition::BottomCenter, options);
}

void AppLovinController::OnResult(AdFormat format, AdsResult result) {
    // Only the shown format's events end its showing; another format's failed load does not.
    ResultCallback taken;
    // Moving the callback out before calling it frees the slot, so the callback can itself start
    // another showing. The explicit null keeps later pending checks independent of the moved-from
    // state.
    if (_onShow && _pendingFormat == format) {
        taken = std::move(_onShow);
        _onShow = nullptr;
    }
    if (auto* ads = Ads()) {
        // The last branch stands for app-open; banner events never reach this method.
        const std::string& unit = format == AdFormat::Rewarded       ? rewardedAdUnitId
                                  : format == AdFormat::Interstitial ? interstitialAdUnitId
                                                                     : openAppAdUnitId;
        ads->Load(format, unit);
    }
    if (taken) taken(result);
}

bool AppLovinController::Show(AdFormat format, const std::string& unit, bool ready, const std::string& placement,
                              ResultCallback onShow) {
    // One result is pending at a time; a second showing is refused rather than orphaning the first.
    if (_onShow) return false;
    _placement = placement;
    _pendingFormat = format;
    // Format and callback are stored before the service is asked to show, so an event raised
    // during that call already finds them.
    _onShow = std::move(onShow);
    // Needs no null check: ready is true only if the readiness methods found an initialized
    // service.
    if (ready) Ads()->Show(format, unit, placement);
    return true;
}

bool AppLovinController::ShowRewardedAd(const std::string& placement, ResultCallback onShow) {
    return Show(AdFormat::Rewarded, rewardedAdUnitId, IsRewardedAdsReady(), placement, std::move(onShow));
}

bool AppLovinController::ShowInterstitial(const std::string& placement, ResultCallback onShow) {
    return Show(AdFormat::Interstitial, interstitialAdUnitId, IsInterstitialAdsReady(), placement, std::move(onShow));
}

bool AppLovinController::ShowOpenApp(const std::string& placement, ResultCallback onShow) {
    return Show(AdFormat::AppOpen, openAppAdUnitId, IsOpenAppReady(), placement, std::move(onShow));
}

bool AppLovinController::IsInitialized() {
    auto* ads = Ads();
    return ads && ads->IsInitialized();
}

bool AppLovinController::IsRewardedAdsReady() {
    // The order matters: IsInitialized is false without a service, which stops the evaluation
    // before Ads() is dereferenced.
    return IsInitialized() && Ads()->IsReady(AdFormat::Rewarded, rewardedAdUnitId);
}

bool AppLovinController::IsInterstitialAdsReady() {
    return IsInitialized() && Ads()->IsReady(AdFormat::Interstitial, interstitialAdUnitId);
}

bool AppLovinController::IsOpenAppReady() {
    return IsInitialized() && Ads()->IsReady(AdFormat::AppOpen, openAppAdUnitId);
}

void AppLovinController::ShowBannerAndStartAutoRefresh() {
    if (!IsInitialized()) return;
    Ads()->ShowBanner(bannerAdUnitId);
    Ads()->StartBannerAutoRefresh(bannerAdUnitId);
}

void AppLovinController::HideBanner() {
    if (!IsInitialized()) return;
    Ads()->HideBanner(bannerAdUnitId);
}

void AppLovinController::LoadAndShowCmpFlow() {
    // The flow's message is ignored, so callers learn nothing of its outcome here.
    if (auto* ads = Ads()) ads->ShowConsentFlow([](const std::string&) {});
}

void AppLovinController::SetUserId(const std::string& userId) {
    if (auto* ads = Ads()) ads->SetUserId(userId);
}

void AppLovinController::ShowMediationDebugger() {
    if (auto* ads = Ads()) ads->ShowMediationDebugger();
}

}  // namespace GameCore::Common
