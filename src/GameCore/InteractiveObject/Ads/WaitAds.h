#pragma once
// A waiting zone: a player who stays inside its trigger volume gets an interstitial
// advertisement every `time` seconds (plus the advertisement's own length); leaving drops the
// countdown, so a re-entry waits afresh.
#include <optional>
#include <string>

#include "Ads/AdsResult.h"
#include "GameCore/Tools/Timer.h"
#include "engine/core/Component.h"

namespace GameCore::InteractiveObject {

class WaitAds : public Engine::Behaviour {
public:
    static constexpr const char* kPlacement = "ventilationAdvertising";
    static constexpr const char* kMessageTerm = "AdsLoading.HidingTooLong";

    float time = 30;  // seconds

    // The running countdown; none while the player is outside or an advertisement is asked for.
    const std::optional<Timer>& timer() const { return timer_; }

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    void StartTimer() { timer_.emplace(time, false); }
    void ShowAds();
    void OnAdsResult(Common::AdsResult result);

    std::optional<Timer> timer_;
};

}  // namespace GameCore::InteractiveObject
