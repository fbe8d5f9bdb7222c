#include "Ads/AdsManager.h"

#include <exception>

#include "GameCore/User/SaveManager.h"
#include "GameCore/User/UserData.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"

namespace GameCore::Common {

namespace {

Engine::Task<> AnswerNextFrame(AdsManager::ResultCallback onShow, AdsResult result) {
    co_await Engine::NextFrameTask{};
    try {
        onShow(result);
    } catch (const std::exception& e) {
        Engine::Debug::LogException("AdsManager result callback", e);
    } catch (...) {
        Engine::Debug::LogException("AdsManager result callback");
    }
}

}  // namespace

bool AdsManager::IsExempt(bool isPremiumDisable) {
    if (isPremiumDisable && UserData::IsPremium()) return true;
    return !SaveManager::IsFinishGameTutorial() && UserData::IsZeroExp();
}

void AdsManager::ShowAd(AdType, const std::string&, ResultCallback onShow, bool isPremiumDisable, float) {
    if (IsExempt(isPremiumDisable)) {
        onShow(AdsResult::Finished);
        return;
    }
    // No advertisement service yet: the request fails, a frame later as a real one would.
    if (!Engine::Runtime::Current()) {
        onShow(AdsResult::Failed);
        return;
    }
    AnswerNextFrame(std::move(onShow), AdsResult::Failed);
}

void AdsManager::ShowAdsInGame(AdType type, const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                               const std::string&) {
    ShowAd(type, placement, std::move(onShow), isPremiumDisable, 1.5f);
}

void AdsManager::ShowAdsWithNotification(const std::string& placement, ResultCallback onShow, bool isPremiumDisable,
                                         const std::string&) {
    ShowAd(AdType::Interstitial, placement, std::move(onShow), isPremiumDisable, 2.0f);
}

void AdsManager::ShowBanner() {}
void AdsManager::HideBanner() {}

}  // namespace GameCore::Common
