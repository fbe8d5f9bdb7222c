#pragma once
// The ad-mediation wrapper over the engine's advertisement service: SDK start and consent, one ad
// unit per format, loading, showing and the result events. One result callback is pending at a
// time; the first result of a showing takes it, and every result starts the format's next load.
#include <string>

#include "Ads/AdsResult.h"
#include "GameCore/Events/GameEvent.h"
#include "PluginsRoot/PluginConfig/AppLovinConfig.h"

namespace Engine {
class IAdvertisements;
struct AdSdkConfiguration;
enum class AdFormat;
}  // namespace Engine

namespace GameCore::Common {

class AppLovinController {
public:
    AppLovinController() = delete;

    using ResultCallback = Action<AdsResult>;

    static inline std::string rewardedAdUnitId;
    static inline std::string interstitialAdUnitId;
    static inline std::string bannerAdUnitId;
    static inline std::string openAppAdUnitId;

    // Starts the SDK with the record's key and its four Android units; without a key nothing
    // starts, without any one unit the SDK starts with no format set up.
    static void Initialize(const PluginsRoot::AppLovinConfig& config);
    static void LoadAndShowCmpFlow();
    static void SetUserId(const std::string& userId);
    static void ShowMediationDebugger();

    // Shows the format's loaded advertisement and keeps onShow for its result. Refused (false,
    // onShow dropped) while another showing's result is pending.
    static bool ShowRewardedAd(const std::string& placement, ResultCallback onShow);
    static bool ShowInterstitial(const std::string& placement, ResultCallback onShow);
    static bool ShowOpenApp(const std::string& placement, ResultCallback onShow);
    static void ShowBannerAndStartAutoRefresh();
    static void HideBanner();
    static void InitializeBannerAds();

    static bool IsRewardedAdsReady();
    static bool IsInterstitialAdsReady();
    static bool IsOpenAppReady();
    static bool IsInitialized();
    static bool HasPendingResult() { return static_cast<bool>(_onShow); }
    static const std::string& Placement() { return _placement; }

    // Forgets the units and any pending callback (a new run, a new test).
    static void Reset();

private:
    static void OnSdkInitialized(const Engine::AdSdkConfiguration& configuration);
    static void InitializeRewardedAds();
    static void InitializeInterstitialAds();
    static void InitializeOpenAppAds();
    static bool Show(Engine::AdFormat format, const std::string& unit, bool ready, const std::string& placement,
                     ResultCallback onShow);
    static void OnResult(Engine::AdFormat format, AdsResult result);
    static Engine::IAdvertisements* Ads();

    static inline std::string _placement;
    static inline ResultCallback _onShow;
    static inline Engine::AdFormat _pendingFormat{};
};

}  // namespace GameCore::Common
