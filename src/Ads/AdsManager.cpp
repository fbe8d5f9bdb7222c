/*
 * Carries an advertisement request from the exemption test to its callback. ShowAd answers on the
 * spot or starts a routine on GameReference; the routine pings, asks the wrapper to show, and
 * polls a shared completion record until it is closed. The two in-play entry points switch the
 * controls off, wrap the caller's callback so that the result switches them on again, and then go
 * through ShowAd. Banners bypass all this and talk to the wrapper directly.
 */
#include "Ads/AdsManager.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "Ads/AppLovinController.h"
#include "Ads/InternetConnectionPing.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/Tools/LexiLoc.h"
#include "GameCore/User/SaveManager.h"
#include "GameCore/User/UserData.h"
#include "Statistic/AFAppEvents.h"
#include "Statistic/GameMetrics.h"
#include "Statistic/Statistic.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/Bubble/NoInternetMessage.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"

namespace GameCore::Common {

namespace {

using Analytics::AFAppEvents;
using Analytics::Statistic;
using UI::Adapter::AdaptersConfig;

// The completion record the ping's and the wrapper's callbacks write.
struct Completion {
    // Starts as offline, so a ping that ends without reporting anything counts as no connection.
    bool hasIntenet = false;
    AdsResult result = AdsResult::Failed;
    // Set after result, because the routine reads result as soon as this is true.
    bool isCompleted = false;
};

Engine::Task<> AnswerNextFrame(AdsManager::ResultCallback onShow, AdsResult result) {
    // Both parameters are taken by value, so they live in the coroutine and survive the caller's
    // return.
    co_await Engine::NextFrameTask{};
    try {
        onShow(result);
    } catch (const std::exception& e) {
        Engine::Debug::LogException("AdsManager result callback", e);
    }
}

void ShowToast(const std::string& term) {
    // With no listener the term is not even looked up.
    if (NoInternetMessage::ShowMessage.GetInvocationList().empty()) return;
    NoInternetMessage::ShowMessage.Invoke(LexiLoc::Get(term));
}

// The callback owns a share of the record, so an answer that arrives after the routine has gone
// still writes to live memory. Anything but HasConnect counts as offline.
InternetConnectionPing::ResultCallback PingInto(const std::shared_ptr<Completion>& record) {
    return InternetConnectionPing::ResultCallback(
        [record](InternetConnectionType t) { record->hasIntenet = t == InternetConnectionType::HasConnect; });
}

// Steps between the ping and the wait, kept out of the routine's body: the readiness of the kind,
// its show call, and the toast when nothing is shown.
void AskAndShow(AdType type, const std::string& placement, const std::shared_ptr<Completion>& record) {
    // Both stay false when offline and for a banner, which leads to the failure branch below.
    bool isReady = false;
    bool isPlayed = false;
    try {
        Engine::Debug::Log(AFAppEvents::Format("ADS hasInternet = {0}", {record->hasIntenet ? "True" : "False"}));
        // Holds the record by shared pointer for the same reason as the ping callback. It may run
        // long after this function has returned.
        auto store = AppLovinController::ResultCallback([record](AdsResult r) {
            record->result = r;
            record->isCompleted = true;
        });
        if (record->hasIntenet) {
            switch (type) {
                case AdType::Rewarded:
                    isReady = AppLovinController::IsRewardedAdsReady();
                    Engine::Debug::Log(
                        AFAppEvents::Format("ADS AdsManager isReady = {0}", {isReady ? "True" : "False"}));
                    if (isReady) isPlayed = AppLovinController::ShowRewardedAd(placement, store);
                    break;
                case AdType::Interstitial:
                    isReady = AppLovinController::IsInterstitialAdsReady();
                    if (isReady) isPlayed = AppLovinController::ShowInterstitial(placement, store);
                    break;
                case AdType::OpenApp:
                    isReady = AppLovinController::IsOpenAppReady();
                    if (isReady) isPlayed = AppLovinController::ShowOpenApp(placement, store);
                    break;
                case AdType::Banner:
                    break;
            }
        }
        // Only a show call that returned true leaves the record open for its callback. Each other
        // outcome has to close it here, or the routine would poll forever. Online with nothing
        // loaded, for example, isReady is false: the waiting toast appears and the result is
        // Failed.
        if (!(isReady && isPlayed)) {
            ShowToast(record->hasIntenet ? "AdsLoading.Waiting" : "AdsLoading.NoInternet");
            record->result = AdsResult::Failed;
            record->isCompleted = true;
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
        // An exception closes the record as well, so the routine's wait still ends.
        record->result = AdsResult::Failed;
        record->isCompleted = true;
    }
}

}  // namespace

bool AdsManager::IsExempt(bool isPremiumDisable) {
    if (isPremiumDisable && UserData::IsPremium()) return true;
    // Applies whatever isPremiumDisable says, and needs both conditions: a player with the
    // tutorial unfinished but some experience is not exempt.
    return !SaveManager::IsFinishGameTutorial() && UserData::IsZeroExp();
}

void AdsManager::ShowAd(AdType type, const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                        float adDelay) {
    if (!onShow) throw std::invalid_argument("AdsManager.ShowAd: a result callback is required");
    if (IsExempt(isPremiumDisable)) {
        // The callback runs inside this call, so callers must have their state ready before they
        // ask.
        onShow(AdsResult::Finished);
        return;
    }
    GameReference* host = GameReference::Inst();
    if (host && host->isActiveAndEnabled()) {
        host->StartRoutine(ShowAdRoutine(type, placement, onShow, adDelay));
    } else {
        // Nowhere to run the request: it fails, never inside the call.
        Engine::Debug::LogError("AdsManager: no GameReference to show \"" + placement + "\" on");
        if (Engine::Runtime::Current())
            AnswerNextFrame(onShow, AdsResult::Failed);
        else
            onShow(AdsResult::Failed);
    }
    // Sent whatever the later result, even when no host was found; exempt requests returned
    // earlier and are not counted.
    if (type == AdType::Interstitial) Analytics::GameMetrics::SendInterstitialAds(placement);
}

Engine::Routine AdsManager::ShowAdRoutine(AdType type, std::string placement, ResultCallback onShow, float adDelay) {
    // Read once at the start, before the delay and the ping. Switching it off later does not stop
    // a request under way, and no marketing event is sent on this path.
    if (!isShowAds) {
        onShow(AdsResult::Finished);
        co_return;
    }
    if (adDelay != 0) co_await Engine::WaitForSeconds(adDelay);

    auto record = std::make_shared<Completion>();
    Engine::Routine ping = InternetConnectionPing::TestInternet(PingInto(record));
    // The ping has to end before AskAndShow, which reads the connection flag from the record.
    co_await ping;

    AskAndShow(type, placement, record);

    while (!record->isCompleted) co_await Engine::WaitForNextFrame{};
    co_await Engine::WaitForSecondsRealtime(kRealTail);

    AdsResult result = record->result;
    // A finished advertisement counts for the player and for marketing, a skipped interstitial for
    // marketing only; a skipped rewarded one or a failure sends nothing.
    if (result == AdsResult::Finished) {
        Statistic::SendPlayerShowAds();
        Statistic::SendMarketing(AFAppEvents::SHOW_ADS);
        Statistic::SendMarketing(type == AdType::Interstitial ? AFAppEvents::SHOW_ADS_INT : AFAppEvents::SHOW_ADS_RV);
    } else if (result == AdsResult::Skipped && type == AdType::Interstitial) {
        Statistic::SendMarketing(AFAppEvents::SHOW_ADS);
        Statistic::SendMarketing(AFAppEvents::SHOW_ADS_INT);
    }
    onShow(result);
}

void AdsManager::ControlsOff() {
    if (auto* config = AdaptersConfig::Inst()) {
        config->set_ControlEnabled(false);
        config->DisableAdapter();
    }
}

AdsManager::ResultCallback AdsManager::WithControlsBack(ResultCallback onShow) {
    // The caller's callback runs first, while the controls are still off. The wrapper itself is
    // never empty, so ShowAd accepts the request even when the caller passed no callback. The
    // config is looked up again at answer time instead of being captured.
    return ResultCallback([onShow](AdsResult r) {
        if (onShow) onShow(r);
        if (auto* config = AdaptersConfig::Inst()) {
            config->set_ControlEnabled(true);
            config->EnableAdapter();
        }
    });
}

void AdsManager::ShowAdsInGame(AdType type, const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                               const std::string&) {
    // Has to come before ShowAd: an exempt request is answered inside that call, and the other
    // order would switch the controls off after they had been given back.
    ControlsOff();
    ShowAd(type, placement, WithControlsBack(std::move(onShow)), isPremiumDisable, 1.5f);
}

void AdsManager::ShowAdsWithNotification(const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                                         const std::string& message) {
    // Everything is captured by value, because the ping may answer after this function has
    // returned.
    InternetConnectionPing::HasInternet(InternetConnectionPing::ResultCallback(
        [placement, onShow, isPremiumDisable, message](InternetConnectionType t) {
            if (t != InternetConnectionType::HasConnect) {
                // Offline: nothing is shown and the controls stay; the caller still gets its answer.
                if (onShow) onShow(AdsResult::Failed);
                return;
            }
            ControlsOff();
            NoInternetMessage::ShowMessage.Invoke(message);
            // A request that is not exempt pings again after its 2 second delay, so a connection
            // lost in between still ends as Failed.
            ShowAd(AdType::Interstitial, placement, WithControlsBack(onShow), isPremiumDisable, 2.0f);
        }));
}

void AdsManager::ShowBanner() {
    // Premium is tested directly here; the first-run exemption of IsExempt plays no part, and
    // there is no ping and no result.
    if (!isShowAds || UserData::IsPremium()) return;
    AppLovinController::ShowBannerAndStartAutoRefresh();
    Statistic::SendMarketing(AFAppEvents::SHOW_ADS_BA);
}

void AdsManager::HideBanner() { AppLovinController::HideBanner(); }

void AdsManager::ShowMediationDebugger() { AppLovinController::ShowMediationDebugger(); }

bool AdsManager::CanShow(AdType type) {
    switch (type) {
        case AdType::Rewarded:
            return AppLovinController::IsRewardedAdsReady();
        case AdType::Interstitial:
            return AppLovinController::IsInterstitialAdsReady();
        default:
            return false;
    }
}

}  // namespace GameCore::Common
