#pragma once
// Every advertisement goes through here: a kind, a placement and a result callback, with exactly
// one result. An exempt request (a premium user where the caller allows it, or a first-run
// player: game tutorial unfinished and no experience) answers Finished at once; any other runs a
// routine on the persistent application object: the delay, a ping, the ad wrapper's readiness
// and showing, 0.7 s of real time, the marketing events, then the callback.
#include <string>

#include "Ads/AdType.h"
#include "Ads/AdsResult.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Routine.h"

namespace GameCore::Common {

class AdsManager {
public:
    AdsManager() = delete;

    using ResultCallback = Action<AdsResult>;

    // False: every request that passes the exemptions answers Finished at once; no banner.
    static inline bool isShowAds = true;

    // onShow is required (std::invalid_argument without it).
    static void ShowAd(AdType type, const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                       float adDelay = 0);
    // An advertisement that interrupts play: the controls are off until the result has been
    // handed on; shown after 1.5 s. message is not used.
    static void ShowAdsInGame(AdType type, const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                              const std::string& message = "");
    // An interstitial announced by the toast message, after a ping; offline it answers Failed.
    static void ShowAdsWithNotification(const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                                        const std::string& message = "");
    static void ShowBanner();
    static void HideBanner();
    static void ShowMediationDebugger();
    // Rewarded and interstitial readiness; other kinds false.
    static bool CanShow(AdType type);
    static void TestSetAds(bool value) { isShowAds = value; }

    // Whether a request is answered Finished without an advertisement.
    static bool IsExempt(bool isPremiumDisable);

    static constexpr float kRealTail = 0.7f;

private:
    static Engine::Routine ShowAdRoutine(AdType type, std::string placement, ResultCallback onShow, float adDelay);
    static ResultCallback WithControlsBack(ResultCallback onShow);
    static void ControlsOff();
};

}  // namespace GameCore::Common
