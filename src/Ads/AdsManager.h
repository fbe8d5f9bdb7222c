#pragma once
// Every advertisement goes through here: a kind, a placement and a result callback, with
// exactly one result. Until the advertisement service is wired in, an exempt request (a
// premium user where the caller allows it, or a first-run player: game tutorial unfinished and
// no experience) answers Finished at once, and every other request answers Failed on the next
// frame: nothing is shown and no reward is ever granted for an advertisement not seen.
#include <string>

#include "Ads/AdType.h"
#include "Ads/AdsResult.h"
#include "GameCore/Events/GameEvent.h"

namespace GameCore::Common {

class AdsManager {
public:
    AdsManager() = delete;

    using ResultCallback = Action<AdsResult>;

    static void ShowAd(AdType type, const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                       float adDelay = 0);
    // An advertisement that interrupts play (shown after 1.5 s); message is not used.
    static void ShowAdsInGame(AdType type, const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                              const std::string& message = "");
    // An interstitial announced by a toast (shown after 2 s).
    static void ShowAdsWithNotification(const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                                        const std::string& message = "");
    static void ShowBanner();
    static void HideBanner();

    // Whether a request is answered Finished without an advertisement.
    static bool IsExempt(bool isPremiumDisable);
};

}  // namespace GameCore::Common
