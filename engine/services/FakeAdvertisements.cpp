/*
 * Plays an ad service from a script: requests lead to queued answers, which reach the handlers in
 * events_ when the callback queue is delivered. Initialize has to be delivered before a load can
 * succeed. A delivered load marks the unit ready and a full-screen Show uses that up, so the next
 * Show needs another Load. With a hold time, a showing's events collect in held_ until Tick passes
 * them to the queue.
 */
#include "engine/services/FakeAdvertisements.h"

#include "engine/core/Runtime.h"

namespace Engine {

double FakeAdvertisements::RealNow() {
    auto* rt = Runtime::Current();
    // Without a current runtime the time stands at 0, so a hold begun then cannot end until a
    // runtime supplies the clock.
    return rt ? rt->realClock().Seconds() : 0.0;
}

// Carries the events of a showing; other answers go straight to queue_ and are not held back.
void FakeAdvertisements::Post(std::function<void()> callback) {
    if (showing_) held_.push_back(std::move(callback));
    else queue_->Post(this, std::move(callback));
}

void FakeAdvertisements::Tick() {
    if (!showing_ || RealNow() < showingEnds_) return;
    showing_.reset();
    auto held = std::move(held_);
    held_.clear();
    // The events keep their order and run at the queue's next delivery, not inside Tick.
    for (auto& cb : held) queue_->Post(this, std::move(cb));
}

FakeAdvertisements::FakeAdvertisements(std::shared_ptr<CallbackQueue> queue) : queue_(std::move(queue)) {}

// Queued callbacks capture this, and the shared queue may outlive the object, so they must be
// dropped here.
FakeAdvertisements::~FakeAdvertisements() { queue_->Cancel(this); }

AdInfo FakeAdvertisements::Info(const std::string& adUnitId, const std::string& placement) const {
    return AdInfo{adUnitId, placement, script.networkName, script.revenue};
}

void FakeAdvertisements::ShowConsentFlow(std::function<void(const std::string& error)> done) {
    ++consentFlowsShown_;
    if (!done) return;
    switch (script.consentFlow) {
        // An empty error text means success.
        case FakeBehaviour::Succeed: queue_->Post(this, [done] { done(""); }); break;
        case FakeBehaviour::Fail: queue_->Post(this, [done] { done("Consent flow failed"); }); break;
        case FakeBehaviour::Silent: break;
    }
}

void FakeAdvertisements::Initialize(std::function<void(const AdSdkConfiguration&)> onInitialized) {
    if (script.initialize != FakeBehaviour::Succeed) return;
    AdSdkConfiguration config{script.consentDialogState, script.countryCode};
    queue_->Post(this, [this, config, onInitialized] {
        // Set on delivery, not in the call: a Load right after Initialize still fails, while one
        // made inside onInitialized finds the service ready.
        initialized_ = true;
        if (onInitialized) onInitialized(config);
    });
}

// Handlers are looked up when a callback runs, so answers already queued reach the new set.
void FakeAdvertisements::SetEvents(AdFormat format, AdEvents events) { EventsOf(format) = std::move(events); }

void FakeAdvertisements::PostLoad(AdFormat format, const std::string& adUnitId) {
    if (!initialized_) {
        queue_->Post(this, [this, format, adUnitId] {
            if (auto& cb = EventsOf(format).loadFailed) cb(adUnitId, AdError{-1, "The ad service is not initialized"});
        });
        return;
    }
    switch (script.load[static_cast<int>(format)]) {
        case FakeBehaviour::Succeed:
            queue_->Post(this, [this, format, adUnitId] {
                // Marked ready before the handler runs, so the handler can call Show directly.
                ready_.insert({format, adUnitId});
                if (auto& cb = EventsOf(format).loaded) cb(Info(adUnitId, ""));
            });
            break;
        case FakeBehaviour::Fail:
            queue_->Post(this, [this, format, adUnitId] {
                if (auto& cb = EventsOf(format).loadFailed) cb(adUnitId, AdError{204, "No fill"});
            });
            break;
        case FakeBehaviour::Silent: break;
    }
}

void FakeAdvertisements::Load(AdFormat format, const std::string& adUnitId) {
    loads_.emplace_back(format, adUnitId);
    if (format == AdFormat::Banner) return;  // banners load when created
    PostLoad(format, adUnitId);
}

bool FakeAdvertisements::IsReady(AdFormat format, const std::string& adUnitId) const {
    return initialized_ && ready_.count({format, adUnitId}) > 0;
}

void FakeAdvertisements::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    if (format == AdFormat::Banner) return ShowBanner(adUnitId);
    shows_.push_back({format, adUnitId, placement});
    AdInfo info = Info(adUnitId, placement);
    if (!IsReady(format, adUnitId)) {
        // Bypasses the hold, so this refusal does not wait for another showing to end.
        queue_->Post(this, [this, format, info] {
            if (auto& cb = EventsOf(format).displayFailed) cb(info, AdError{-1, "No ad is ready to show"});
        });
        return;
    }
    // Used up whatever the outcome, including Fail and Silent.
    ready_.erase({format, adUnitId});
    if (script.showHoldSeconds > 0) {
        // Must be set before the events below are posted, because Post checks it. A 5 second hold
        // begun at 12 is released by the first Tick at 17 or later.
        showing_ = ShowCall{format, adUnitId, placement};
        showingEnds_ = RealNow() + script.showHoldSeconds;
    }
    // member points to one of the handlers in AdEvents, so a single lambda serves displayed,
    // revenuePaid and hidden.
    auto post = [this, format, info](auto member) {
        Post([this, format, info, member] {
            if (auto& cb = EventsOf(format).*member) cb(info);
        });
    };
    ShowOutcome outcome = script.show[static_cast<int>(format)];
    switch (outcome) {
        case ShowOutcome::Watched:
        case ShowOutcome::ClosedEarly:
            post(&AdEvents::displayed);
            post(&AdEvents::revenuePaid);
            if (outcome == ShowOutcome::Watched && format == AdFormat::Rewarded) {
                AdReward reward = script.reward;
                Post([this, format, info, reward] {
                    if (auto& cb = EventsOf(format).rewardReceived) cb(info, reward);
                });
            }
            post(&AdEvents::hidden);
            break;
        case ShowOutcome::Fail:
            Post([this, format, info] {
                if (auto& cb = EventsOf(format).displayFailed) cb(info, AdError{-2, "The ad failed to display"});
            });
            break;
        case ShowOutcome::Silent: break;
    }
}

void FakeAdvertisements::CreateBanner(const std::string& adUnitId, BannerPosition position, const BannerOptions& options) {
    banners_.insert(adUnitId);
    // One position and one set of options are kept for all banners; the latest creation wins.
    bannerPosition_ = position;
    bannerOptions_ = options;
    PostLoad(AdFormat::Banner, adUnitId);
}

void FakeAdvertisements::ShowBanner(const std::string& adUnitId) {
    if (!banners_.count(adUnitId)) return;
    visibleBanners_.insert(adUnitId);
    // Each call on a loaded banner reports revenue again, even if it is already visible. A banner
    // shown before its load is delivered becomes visible without any.
    if (ready_.count({AdFormat::Banner, adUnitId})) {
        AdInfo info = Info(adUnitId, "");
        queue_->Post(this, [this, info] {
            if (auto& cb = EventsOf(AdFormat::Banner).revenuePaid) cb(info);
        });
    }
}

// The banner stays created and loaded, so ShowBanner can bring it back.
void FakeAdvertisements::HideBanner(const std::string& adUnitId) { visibleBanners_.erase(adUnitId); }

void FakeAdvertisements::StartBannerAutoRefresh(const std::string& adUnitId) {
    if (banners_.count(adUnitId)) refreshingBanners_.insert(adUnitId);
}

}  // namespace Engine
