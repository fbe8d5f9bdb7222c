// Advertisements over the scripted ad fake and the switchable ping: exemptions, results and
// their marketing events, the ping's budget, the wrapper's set-up and one pending showing.
#include <algorithm>
#include <string>
#include <vector>

#include "Ads/AdsManager.h"
#include "Ads/AppLovinController.h"
#include "Ads/GhostAds.h"
#include "Ads/InternetConnectionPing.h"
#include "Ads/OnPremiumDisabled.h"
#include "AnalyticsFixture.h"
#include "GameCore/Events/GameEventManager.h"
#include "Statistic/TestConnection.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using namespace GameCore;
using Common::AdsManager;
using Common::AdsResult;
using Common::AdType;
using Common::AppLovinController;
using Engine::AdFormat;
using Engine::FakeAdvertisements;

namespace AnalyticsTests {
namespace {

// Gives a test an application object with a ping component but leaves the ad wrapper unstarted.
// StartAds is left to the test body, so a test can first change the unit config, the stored
// consent or the fake's script that the start will read.
class AdsFixture : public AnalyticsFixture {
protected:
    void SetUp() override {
        // The base goes first because it resets the static difficulty config and installs the fake
        // network status. MakeApp then loads its scene and steps a frame on top of that.
        AnalyticsFixture::SetUp();
        MakeApp();
    }
    // The callback holds a reference to the vector, so the vector must outlive any step in which
    // the result may arrive. Results are appended rather than overwritten, which makes a missing
    // answer and a double answer both visible in a comparison.
    AdsManager::ResultCallback Into(std::vector<AdsResult>& out) {
        return AdsManager::ResultCallback([&out](AdsResult r) { out.push_back(r); });
    }
    // Counts by adding the comparison itself, 1 for a match and 0 otherwise. It reads the
    // analytics fake, while MarketingNames reads the separate attribution fake.
    int Reported(const std::string& name) {
        int n = 0;
        for (const auto& e : fakes().analytics.reported()) n += e.name == name;
        return n;
    }
    // Lists the showings that reached the fake, in order. A request answered without a showing
    // leaves no entry, which is how tests tell a skipped advertisement from a shown one.
    std::vector<std::string> ShownPlacements() {
        std::vector<std::string> out;
        for (const auto& s : fakes().ads.shows()) out.push_back(s.placement);
        return out;
    }
    UI::Adapter::AdaptersConfig* MakeAdapters() {
        auto* go = Engine::GameObject::Create("InputAdapters");
        return go->AddComponent<UI::Adapter::AdaptersConfig>();
    }
};

using Results = std::vector<AdsResult>;

// The fourth argument marks a placement as exempt for premium users. The exempt request is
// answered inside the call, before any frame is stepped. The other one is still unanswered on
// return and needs the 1.5 s of stepping.
TEST_F(AdsFixture, PremiumSkipsOnlyExemptPlacements) {
    StartAds();
    UserData::set_IsPremium(true);
    Results exempt, paid;
    AdsManager::ShowAd(AdType::Rewarded, "gameBonusRewarded", Into(exempt), true, 0);
    EXPECT_EQ(exempt, Results{AdsResult::Finished});
    AdsManager::ShowAd(AdType::Rewarded, "promptRewarded", Into(paid), false, 0);
    EXPECT_TRUE(paid.empty());
    h.StepSeconds(1.5f);
    EXPECT_EQ(paid, Results{AdsResult::Finished});
    EXPECT_EQ(ShownPlacements(), std::vector<std::string>{"promptRewarded"});
}

TEST_F(AdsFixture, ANewPlayerGetsEveryPlacementAtOnceAndNoInterstitialIsReported) {
    StartAds();
    // Overrides the experience of 10 that the base SetUp gives, which would otherwise keep the
    // player out of the newcomer rule.
    SetExp(0);
    Results got;
    AdsManager::ShowAd(AdType::Interstitial, "PlayerCaught", Into(got), true, 0);
    AdsManager::ShowAd(AdType::Rewarded, "promptRewarded", Into(got), false, 0);
    AdsManager::ShowAd(AdType::OpenApp, "appStart", Into(got), true, 0);
    // Round brackets pick the count constructor, so this is three copies of Finished. Braces, as
    // in Results{AdsResult::Finished}, would list the elements instead.
    EXPECT_EQ(got, Results(3, AdsResult::Finished));
    // The answers are already in. Stepping on shows that no late ping or showing adds a fourth
    // one.
    h.StepSeconds(1.5f);
    EXPECT_EQ(got.size(), 3u);
    EXPECT_TRUE(fakes().ads.shows().empty());
    EXPECT_EQ(Reported("interstitial_ads"), 0);
}

// An interstitial played to its end still answers Skipped. The marketing events go out all the
// same, but the User_show_ads counter stays at 0, whereas a watched rewarded one raises it to 1.
TEST_F(AdsFixture, AWatchedInterstitialIsSkippedCountedForMarketingNotAsWatched) {
    StartAds();
    Results got;
    AdsManager::ShowAd(AdType::Interstitial, "playerLeaveGame", Into(got), true, 0);
    EXPECT_EQ(Reported("interstitial_ads"), 1);  // reported with the request
    h.StepSeconds(1.5f);
    EXPECT_EQ(got, Results{AdsResult::Skipped});
    EXPECT_EQ(MarketingNames(), (std::vector<std::string>{"af_ads_success", "af_ads_success_int"}));
    EXPECT_EQ(SaveManager::GetInt("User_show_ads"), 0);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(AdsFixture, ARewardedClosedEarlyIsSkippedWithoutMarketing) {
    StartAds();
    // The outcome is scripted before the request, since the fake plays the showing during the
    // steps that follow. The answer equals that of a watched interstitial, so the empty marketing
    // list is what tells the two apart.
    fakes().ads.SetShow(AdFormat::Rewarded, FakeAdvertisements::ShowOutcome::ClosedEarly);
    Results got;
    AdsManager::ShowAd(AdType::Rewarded, "coinsShop", Into(got), false, 0);
    h.StepSeconds(1.5f);
    EXPECT_EQ(got, Results{AdsResult::Skipped});
    EXPECT_TRUE(MarketingNames().empty());
}

TEST_F(AdsFixture, ARewardedWatchedFinishesOnceThoughItsHiddenEventFollows) {
    StartAds();
    // Taken after StartAds so that the initial loads are not counted in the difference checked
    // below.
    size_t loadsBefore = fakes().ads.loads().size();
    Results got;
    AdsManager::ShowAd(AdType::Rewarded, "coinsShop", Into(got), false, 0);
    // Runs longer than the usual 1.5 s so that the hidden event also arrives and the reloads land.
    // A second answer caused by that event would show up as an extra element in got.
    h.StepSeconds(3.0f);
    EXPECT_EQ(got, Results{AdsResult::Finished});
    EXPECT_EQ(MarketingNames(),
              (std::vector<std::string>{"af_ads_wathed_1_itmes ", "af_ads_success", "af_ads_success_rv"}));
    EXPECT_EQ(SaveManager::GetInt("User_show_ads"), 1);
    // The reward and the hidden event each start the next load.
    EXPECT_EQ(fakes().ads.loads().size(), loadsBefore + 2);
    EXPECT_TRUE(AppLovinController::IsRewardedAdsReady());
}

TEST_F(AdsFixture, ASilentPingReportsNoInternetAfterTwoRealSecondsAlsoWhilePaused) {
    StartAds();
    net->pingAnswer = Engine::FakeNetworkStatus::PingAnswer::Silent;
    // The same timings must hold at scale 0, which shows that the wait does not follow game time.
    // At 1.9 s there is no toast, at 2.1 s the toast is up, and at 2.85 s the answer is in, past 2
    // + 0.7 = 2.7 s.
    for (float scale : {1.0f, 0.0f}) {
        Engine::Time::set_timeScale(scale);
        // The recorder belongs to the fixture and lives through both passes, so the first pass's
        // toast would otherwise fail the empty check of the second.
        toasts.clear();
        Results got;
        AdsManager::ShowAd(AdType::Rewarded, "promptRewarded", Into(got), false, 0);
        h.StepSeconds(1.9f);
        EXPECT_TRUE(toasts.empty()) << scale;
        h.StepSeconds(0.2f);
        EXPECT_EQ(toasts, std::vector<std::string>{"No internet"}) << scale;
        EXPECT_TRUE(got.empty()) << scale;  // the 0.7 s real tail
        h.StepSeconds(0.75f);
        EXPECT_EQ(got, Results{AdsResult::Failed}) << scale;
    }
    // The second pass left the scale at 0, so it is put back to normal speed.
    Engine::Time::set_timeScale(1);
    EXPECT_TRUE(fakes().ads.shows().empty());
    EXPECT_TRUE(Logged("Start Ping"));
    EXPECT_TRUE(Logged("End Ping with result False and Time -1"));
    EXPECT_TRUE(Logged("ADS hasInternet = False"));
}

TEST_F(AdsFixture, WithAdvertisementsOffEveryRequestFinishesAtOnceWithoutAPing) {
    StartAds();
    AdsManager::TestSetAds(false);
    Results got;
    // A delay of 1.5 s is asked for, yet the answer is there without a single step: the switch is
    // looked at before the delay and before the ping.
    AdsManager::ShowAd(AdType::Rewarded, "coinsSkill", Into(got), false, 1.5f);
    AdsManager::ShowAdsInGame(AdType::Interstitial, "ventilationAdvertising", Into(got), true, "");
    EXPECT_EQ(got, Results(2, AdsResult::Finished));
    EXPECT_TRUE(net->pingedHosts().empty());
    AdsManager::ShowBanner();
    EXPECT_FALSE(fakes().ads.IsBannerVisible("ban"));
}

TEST_F(AdsFixture, AnEmptyAppOpenUnitLeavesEveryFormatUnloaded) {
    auto config = Units();
    config.AdUnit_AppOpen_Android = "";
    StartAds(config);
    EXPECT_TRUE(Logged("AppLovin Ad Unit should be set"));
    // Initialisation counts as done although no format was loaded. That is why the requests below
    // get as far as the readiness check, and each ends in Failed with its own Waiting toast.
    EXPECT_TRUE(AppLovinController::IsInitialized());
    EXPECT_TRUE(fakes().ads.loads().empty());
    Results got;
    AdsManager::ShowAd(AdType::Rewarded, "promptRewarded", Into(got), false, 0);
    AdsManager::ShowAd(AdType::Interstitial, "PlayerCaught", Into(got), true, 0);
    h.StepSeconds(1.5f);
    EXPECT_EQ(got, Results(2, AdsResult::Failed));
    EXPECT_EQ(toasts, std::vector<std::string>(2, "Waiting"));
    EXPECT_TRUE(Logged("ADS AdsManager isReady = False"));
}

// The app-open format is ready after the three frames of StartAds, just like the others. Its
// showing ends in Skipped, as an interstitial's does, because there is no reward to finish with.
TEST_F(AdsFixture, TheAppOpenFormatIsSetUpSoTheStartCanShowIt) {
    StartAds();
    EXPECT_TRUE(AppLovinController::IsOpenAppReady());
    Results got;
    AdsManager::ShowAd(AdType::OpenApp, "appStart", Into(got), true, 0);
    h.StepSeconds(1.5f);
    EXPECT_EQ(got, Results{AdsResult::Skipped});
    EXPECT_EQ(ShownPlacements(), std::vector<std::string>{"appStart"});
}

TEST_F(AdsFixture, InGameAdvertisementsSwitchTheControlsOffUntilTheResult) {
    StartAds();
    auto* adapters = MakeAdapters();
    h.Step();
    // Exempt: off and on again within the call.
    UserData::set_IsPremium(true);
    bool offInCallback = false;
    AdsManager::ShowAdsInGame(
        AdType::Rewarded, "AdTv",
        AdsManager::ResultCallback([&](AdsResult) { offInCallback = !adapters->ControlEnabled(); }), true, "");
    EXPECT_TRUE(offInCallback);
    EXPECT_TRUE(adapters->ControlEnabled());
    // Not exempt: off through the 1.5 s delay and the showing.
    UserData::set_IsPremium(false);
    Results got;
    AdsManager::ShowAdsInGame(AdType::Interstitial, "ventilationAdvertising", Into(got), true, "");
    h.StepSeconds(1.4f);
    EXPECT_FALSE(adapters->ControlEnabled());
    EXPECT_TRUE(fakes().ads.shows().empty());
    // The total is now 2.9 s. The delay ends at 1.5 s, which leaves about 1.4 s for the ping, the
    // showing and the answer.
    h.StepSeconds(1.5f);
    EXPECT_EQ(got, Results{AdsResult::Skipped});
    EXPECT_TRUE(adapters->ControlEnabled());
}

// Two requests are made in the same frame. The first keeps its pending result and finishes
// normally, while the second gets Failed and a Waiting toast and does not reach the fake. The
// refusal must not overwrite or end the first one's callback.
TEST_F(AdsFixture, AShowingWhileAnotherResultIsPendingIsRefused) {
    StartAds();
    Results rewarded, interstitial;
    AdsManager::ShowAd(AdType::Rewarded, "coinsShop", Into(rewarded), false, 0);
    AdsManager::ShowAd(AdType::Interstitial, "PlayerCaught", Into(interstitial), true, 0);
    h.StepSeconds(1.5f);
    EXPECT_EQ(rewarded, Results{AdsResult::Finished});
    EXPECT_EQ(interstitial, Results{AdsResult::Failed});
    EXPECT_EQ(toasts, std::vector<std::string>{"Waiting"});
    EXPECT_EQ(ShownPlacements(), std::vector<std::string>{"coinsShop"});
    EXPECT_FALSE(AppLovinController::HasPendingResult());
    // The next one goes through.
    AdsManager::ShowAd(AdType::Interstitial, "PlayerCaught", Into(interstitial), true, 0);
    h.StepSeconds(1.5f);
    // The vector still holds the earlier refusal, so the new result is its second element.
    EXPECT_EQ(interstitial, (Results{AdsResult::Failed, AdsResult::Skipped}));
}

TEST_F(AdsFixture, AnotherFormatsFailedLoadDoesNotEndAShowing) {
    StartAds();
    // A silent showing sends no closing event, so the result stays pending for as long as the test
    // needs it.
    fakes().ads.SetShow(AdFormat::Rewarded, FakeAdvertisements::ShowOutcome::Silent);
    Results got;
    AdsManager::ShowAd(AdType::Rewarded, "coinsShop", Into(got), false, 0);
    h.StepSeconds(0.5f);
    ASSERT_TRUE(AppLovinController::HasPendingResult());
    // The failure is switched on once the rewarded showing is pending, and the load is then
    // started directly at the service with the interstitial unit from Units(). The failed-load
    // event thus arrives in the middle of another format's showing and must leave its callback
    // alone.
    fakes().ads.SetLoad(AdFormat::Interstitial, Engine::FakeBehaviour::Fail);
    Engine::Services::Current()->ads().Load(AdFormat::Interstitial, "int");
    h.StepSeconds(1.5f);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(AppLovinController::HasPendingResult());
}

TEST_F(AdsFixture, ANotificationOfflineAnswersFailedAndTouchesNothing) {
    StartAds();
    auto* adapters = MakeAdapters();
    h.Step();
    // Makes sure an interstitial is ready, so the Failed below comes from the ping and not from a
    // missing advertisement.
    ASSERT_TRUE(AppLovinController::IsInterstitialAdsReady());
    // NoReply is answered within the two steps below, unlike Silent, which runs into the 2 s
    // limit. This path raises no toast of its own, where an offline ShowAd says "No internet".
    net->pingAnswer = Engine::FakeNetworkStatus::PingAnswer::NoReply;
    Results got;
    AdsManager::ShowAdsWithNotification("lockerAdvertising_Locker", Into(got), true, "Hiding too long");
    h.Step(2);
    EXPECT_EQ(got, Results{AdsResult::Failed});
    EXPECT_TRUE(adapters->ControlEnabled());
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(fakes().ads.shows().empty());
}

// Once the ping answers, the toast appears and the controls go off within three frames. The
// interstitial follows 2 s later, so none is shown after a further 1.8 s, and the last 1.5 s cover
// the showing and the result that turns the controls on again.
TEST_F(AdsFixture, ANotificationOnlineShowsItsToastThenTheInterstitial) {
    StartAds();
    auto* adapters = MakeAdapters();
    h.Step();
    Results got;
    AdsManager::ShowAdsWithNotification("lockerAdvertising_Locker", Into(got), true, "Hiding too long");
    h.Step(3);
    EXPECT_EQ(toasts, std::vector<std::string>{"Hiding too long"});
    EXPECT_FALSE(adapters->ControlEnabled());
    h.StepSeconds(1.8f);
    EXPECT_TRUE(fakes().ads.shows().empty());  // after 2 s
    h.StepSeconds(1.5f);
    EXPECT_EQ(got, Results{AdsResult::Skipped});
    EXPECT_EQ(ShownPlacements(), std::vector<std::string>{"lockerAdvertising_Locker"});
    EXPECT_TRUE(adapters->ControlEnabled());
}

TEST_F(AdsFixture, GhostAdsNoticesEveryTwoMinutesOfPlay) {
    StartAds();
    auto* go = Engine::GameObject::Create("GhostAdsGhost");
    go->AddComponent<Common::GhostAds>();
    // Long frames keep the run short: 119 s take 476 steps. They also set the precision, so the
    // checks stay a second or more away from the two-minute marks.
    h.set_frameTime(0.25f);
    h.StepSeconds(119.0f);
    EXPECT_TRUE(toasts.empty());
    h.StepSeconds(2.0f);
    EXPECT_EQ(toasts, std::vector<std::string>{"Ghost notice"});
    // The clock now stands at 239 s, just short of the second mark at 240 s, and the next 2 s
    // carry it across.
    h.StepSeconds(118.0f);
    EXPECT_EQ(toasts.size(), 1u);
    h.StepSeconds(2.0f);
    EXPECT_EQ(toasts, std::vector<std::string>(2, "Ghost notice"));
    h.StepSeconds(5.0f);
    EXPECT_EQ(ShownPlacements(), std::vector<std::string>(2, "ghostGame_Easy"));
    GameEventManager::DestroyGhostAds.Invoke();
    // 130 s is more than a full interval, so a component still counting would have raised a third
    // notice.
    h.StepSeconds(130.0f);
    EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(AdsFixture, WithoutAPingComponentTheCheckRunsOnTheApplicationObject) {
    h.LoadSceneJson(R"({ "objects": [] })", "Empty");
    // A second MakeApp, this time with a scene that has no ping component. The 2.5 s of stepping
    // exceed the ping's 2 s limit, so an answer is due whatever the network says; which answer it
    // is does not matter here.
    MakeApp(DifficultyType::Easy, false);
    bool answered = false;
    Common::InternetConnectionPing::HasInternet(
        Common::InternetConnectionPing::ResultCallback([&](Common::InternetConnectionType) { answered = true; }));
    h.StepSeconds(2.5f);
    EXPECT_TRUE(answered);
}

TEST_F(AdsFixture, TheBannerIsShownAndReportedExceptForPremiumUsers) {
    StartAds();
    AdsManager::ShowBanner();
    EXPECT_TRUE(fakes().ads.IsBannerVisible("ban"));
    EXPECT_TRUE(fakes().ads.IsBannerAutoRefreshing("ban"));
    EXPECT_EQ(MarketingNames(), std::vector<std::string>{"af_ads_banner"});
    AdsManager::HideBanner();
    EXPECT_FALSE(fakes().ads.IsBannerVisible("ban"));
    UserData::set_IsPremium(true);
    AdsManager::ShowBanner();
    EXPECT_FALSE(fakes().ads.IsBannerVisible("ban"));
    // The count is still 1: the refused banner reports nothing, and hiding the first one added no
    // event either.
    EXPECT_EQ(MarketingNames().size(), 1u);
    const auto& options = fakes().ads.bannerOptions();
    EXPECT_EQ(options.width, 320);
    EXPECT_EQ(options.extraParameters.at("adaptive_banner"), "true");
    EXPECT_EQ(options.background.a, 0);
    EXPECT_EQ(fakes().ads.bannerPosition(), Engine::BannerPosition::BottomCenter);
}

TEST_F(AdsFixture, WithoutAnSdkKeyNothingStarts) {
    auto config = Units();
    config.SdkKey.reset();
    StartAds(config);
    EXPECT_TRUE(Logged("AppLovin SDK Key should be set"));
    // Unlike the case without an app-open unit, the wrapper here does not count as initialised at
    // all.
    EXPECT_FALSE(AppLovinController::IsInitialized());
    EXPECT_EQ(fakes().ads.sdkKey(), "");
}

TEST_F(AdsFixture, TheSdkKeyIsNeverLogged) {
    StartAds();
    Results got;
    AdsManager::ShowAd(AdType::Rewarded, "coinsShop", Into(got), false, 0);
    h.StepSeconds(1.5f);
    // Shows first that the key did reach the service; without that, its absence from the log would
    // prove nothing. The log was cleared in SetUp and a whole showing has run, so starting,
    // loading and showing are all covered.
    EXPECT_EQ(fakes().ads.sdkKey(), *Units().SdkKey);
    for (const auto& e : Engine::Debug::Entries())
        EXPECT_EQ(e.message.find(*Units().SdkKey), std::string::npos) << e.message;
}

struct ConsentCase {
    Engine::ConsentDialogState state;
    // True when a GDPR value of false is saved before the start.
    bool gdprStored;
    // The consent expected after the start, not an input.
    bool consented;
};

class Consent : public AdsFixture, public ::testing::WithParamInterface<ConsentCase> {};

// A stored answer wins over the dialog state: with DoesNotApply, a fresh player is given consent
// and has it saved, while a stored false stays false. Where the dialog applies, nothing is saved,
// so the key is missing afterwards.
TEST_P(Consent, IsGivenOnlyWhereTheDialogDoesNotApply) {
    const auto& c = GetParam();
    // Both the dialog state and the stored value must be in place before StartAds, which is where
    // the consent is settled.
    fakes().ads.script.consentDialogState = c.state;
    if (c.gdprStored) SaveManager::SetBool("GDPR", false);
    StartAds();
    EXPECT_EQ(fakes().ads.HasUserConsent(), c.consented);
    EXPECT_EQ(Engine::PlayerPrefs::HasKey("GDPR"), c.gdprStored || c.consented);
    if (c.consented) {
        EXPECT_TRUE(SaveManager::GetBool("GDPR"));
    }
}

INSTANTIATE_TEST_SUITE_P(Ads, Consent,
                         ::testing::Values(ConsentCase{Engine::ConsentDialogState::DoesNotApply, false, true},
                                           ConsentCase{Engine::ConsentDialogState::DoesNotApply, true, false},
                                           ConsentCase{Engine::ConsentDialogState::Applies, false, false}),
                         [](const auto& info) {
                             // Two rows share the state DoesNotApply, and GoogleTest requires
                             // unique names, so the suffix keeps them apart.
                             return std::string(Engine::ToString(info.param.state)) +
                                    (info.param.gdprStored ? "Stored" : "Fresh");
                         });

TEST_F(AdsFixture, TheDesktopHoldKeepsAShowingForItsRealSeconds) {
    StartAds();
    fakes().ads.script.showHoldSeconds = 2;
    Results got;
    AdsManager::ShowAd(AdType::Rewarded, "coinsSkill", Into(got), false, 0);
    h.Step(3);
    ASSERT_TRUE(fakes().ads.showing().has_value());
    EXPECT_EQ(fakes().ads.showing()->placement, "coinsSkill");
    // After 1.8 s the 2 s hold still runs, and 0.3 s later it is over. The result is checked a
    // further second on, once the closing events have been handled.
    h.StepSeconds(1.8f);
    EXPECT_TRUE(fakes().ads.showing().has_value());
    h.StepSeconds(0.3f);
    EXPECT_FALSE(fakes().ads.showing().has_value());
    h.StepSeconds(1.0f);
    EXPECT_EQ(got, Results{AdsResult::Finished});
}

TEST_F(AdsFixture, TheWrapperPassesTheConsentFlowUserIdAndDebugger) {
    // These three calls are made before StartAds on purpose: they reach the service without an
    // initialised wrapper, while CanShow still says no.
    AppLovinController::LoadAndShowCmpFlow();
    AppLovinController::SetUserId("42");
    AdsManager::ShowMediationDebugger();
    EXPECT_EQ(fakes().ads.consentFlowsShown(), 1);
    EXPECT_EQ(fakes().ads.userId(), "42");
    EXPECT_EQ(fakes().ads.debuggerShown(), 1);
    EXPECT_FALSE(AdsManager::CanShow(AdType::Rewarded));
    StartAds();
    EXPECT_TRUE(AdsManager::CanShow(AdType::Rewarded));
    EXPECT_TRUE(AdsManager::CanShow(AdType::Interstitial));
    // False although a banner unit is configured and the wrapper is running; banners go through
    // ShowBanner instead.
    EXPECT_FALSE(AdsManager::CanShow(AdType::Banner));
}

TEST_F(AdsFixture, ARequestNeedsACallback) {
    // The empty callback is rejected with an exception even though the wrapper was not started.
    EXPECT_THROW(AdsManager::ShowAd(AdType::Rewarded, "coinsShop", AdsManager::ResultCallback(), false, 0),
                 std::invalid_argument);
}

}  // namespace
}  // namespace AnalyticsTests

namespace AnalyticsTests {
namespace {

TEST_F(AnalyticsFixture, PremiumButtonsAreHiddenAndRestyled) {
    auto* button = Engine::GameObject::Create("AdsButton");
    // The button stays inactive while the component is added and its references are filled in, so
    // it first becomes active fully wired.
    button->SetActive(false);
    auto* image = button->AddComponent<Engine::Image>();
    auto* label = Engine::GameObject::Create("Label");
    auto* rect = label->AddComponent<Engine::RectTransform>();
    auto* premium = button->AddComponent<Common::OnPremiumDisabled>();
    premium->buttonImage.Reset(image);
    premium->textPosition.Reset(rect);
    premium->centeringPosition = Engine::Vector2(0, 12);
    premium->greenButtonSprite = std::make_shared<Engine::Sprite>();

    button->SetActive(true);  // not premium: untouched
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(image->sprite(), nullptr);

    UserData::set_IsPremium(true);
    premium->OnPremiumInit();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(image->sprite(), premium->greenButtonSprite);
    EXPECT_EQ(rect->anchoredPosition().y, 12);

    // With the flag cleared, the same Disable call switches the button on again, so the flag
    // decides which way it goes.
    premium->isDisableIt = false;
    premium->Disable();
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(AnalyticsFixture, TheDebugLabelListsTheHeldEvents) {
    auto* go = Engine::GameObject::Create("Connection");
    auto* text = go->AddComponent<Engine::Text>();
    // The heading is set before the component's first frame. The component keeps it and puts one
    // event name per line below it.
    text->set_text("Queue:");
    go->AddComponent<Analytics::TestConnection>();
    h.Step();
    Analytics::Statistic::Queue queue{{"af_one", {}}, {"af_two", {}}};
    Analytics::Statistic::TestQUEUESTATISTIC.Invoke(queue);
    EXPECT_EQ(text->text(), "Queue:\naf_one\naf_two");
    Engine::Object::DestroyImmediate(go);
    // The event is static and outlives the object, so a handler left behind would be called for a
    // destroyed component.
    EXPECT_TRUE(Analytics::Statistic::TestQUEUESTATISTIC.GetInvocationList().empty());
}

}  // namespace
}  // namespace AnalyticsTests
