/*
 * Exercises a Services set through its interfaces and checks what its built-in fakes record and
 * answer. The common pattern is to write the wanted behaviour into a fake's script, call the
 * service, check that no callback ran inside the call, run Poll once, and then check the outcome.
 * State that does not depend on an answer, such as a banner's visibility, is read without a Poll.
 * Tests that loop over behaviours build a new Services in each turn, so readiness, counters and
 * recorded calls cannot carry over from one case to the next. The first tests cover the set
 * itself: its default members, replacing one, and its tie to the current Runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/formats/Json.h"
#include "engine/services/Services.h"

using namespace Engine;

namespace {

class ServicesTest : public testing::Test {
protected:
    // Must stay declared before fakes, because members are initialised in declaration order and
    // the reference below is taken from this object.
    Services services;
    FakeServices& fakes = services.fakes();
};

// The three ways a fake can answer: a good result, an error, or no callback at all. The looping
// tests treat Silent as "the optional is still empty after Poll".
const FakeBehaviour kBehaviours[] = {FakeBehaviour::Succeed, FakeBehaviour::Fail, FakeBehaviour::Silent};

// Labels a failed check with the case that was running, since the loops reuse the same lines for
// all behaviours.
std::string Name(FakeBehaviour b) {
    switch (b) {
        case FakeBehaviour::Succeed: return "Succeed";
        case FakeBehaviour::Fail: return "Fail";
        case FakeBehaviour::Silent: return "Silent";
    }
    // Reached only for a value outside the three enumerators; without it the function could end
    // without returning a string.
    return "?";
}

// Compares addresses rather than behaviour, so a wrapper or a second copy of a fake would not
// pass. Tests that script a fake and then call through the interface rely on both being one
// object.
TEST_F(ServicesTest, TheDesktopSetIsTheFakes) {
    EXPECT_EQ(&services.ads(), &fakes.ads);
    EXPECT_EQ(&services.attribution(), &fakes.attribution);
    EXPECT_EQ(&services.installTracker(), &fakes.installTracker);
    EXPECT_EQ(&services.analytics(), &fakes.analytics);
    EXPECT_EQ(&services.social(), &fakes.social);
    EXPECT_EQ(&services.purchasing(), &fakes.purchasing);
    EXPECT_EQ(&services.installReferrer(), &fakes.installReferrer);
    EXPECT_EQ(&services.gameServices(), &fakes.gameServices);
    EXPECT_EQ(&services.advertisingId(), &fakes.advertisingId);
    EXPECT_EQ(&services.android(), &fakes.android);
}

// Counts calls and drops the callback, so a call that reaches it can be told apart from one that
// reaches the fake.
struct CountingSocial : ISocialNetwork {
    int inits = 0;
    void Init(std::function<void()>) override { ++inits; }
    bool IsInitialized() const override { return false; }
};

TEST_F(ServicesTest, AnotherImplementationReplacesAFakeAndNullRestoresIt) {
    auto own = std::make_unique<CountingSocial>();
    // The raw pointer is taken before the move, which leaves own null. It is read only until
    // SetSocial(nullptr), because the set holds the object and may release it then.
    CountingSocial* raw = own.get();
    services.SetSocial(std::move(own));
    services.social().Init();
    EXPECT_EQ(raw->inits, 1);
    // The fake must not see the call as well: a replacement takes over from it and does not run
    // beside it.
    EXPECT_EQ(fakes.social.inits(), 0);
    services.SetSocial(nullptr);
    EXPECT_EQ(&services.social(), &fakes.social);
}

// The runtime outlives the set here. Current has to return to null when the inner scope ends, with
// no call to SetCurrent, so that no dangling pointer stays in the runtime.
TEST(ServicesCurrent, IsSetByTheRuntimeAndClearedWhenTheSetEnds) {
    Engine::Runtime rt;
    EXPECT_EQ(Services::Current(), nullptr);
    {
        Services services;
        Services::SetCurrent(&services);
        EXPECT_EQ(Services::Current(), &services);
        // The static accessor and the runtime's context must show the same pointer.
        EXPECT_EQ(rt.context().services, &services);
    }
    EXPECT_EQ(Services::Current(), nullptr);
}

// Each runtime has its own set: a nested one starts with none and the outer one's is back after.
TEST(ServicesCurrent, BelongsToTheRuntime) {
    Services outerSet;
    Engine::Runtime outer;
    Services::SetCurrent(&outerSet);
    {
        Engine::Runtime inner;
        EXPECT_EQ(Services::Current(), nullptr);
    }
    EXPECT_EQ(Services::Current(), &outerSet);
    // Detaches the set while its runtime still exists: locals are destroyed in reverse order, so
    // outer goes before outerSet.
    Services::SetCurrent(nullptr);
}

// A failed bridge call is reported in the result, with ok false and a text in error. The checks
// search for a part of the text, so the words around it may change.
TEST_F(ServicesTest, TheAndroidBridgeReportsNotOnAndroid) {
    IAndroidBridge& android = services.android();
    EXPECT_FALSE(android.IsAndroid());
    AndroidResult field = android.GetStaticField("android.os.Build$VERSION", "RELEASE");
    EXPECT_FALSE(field.ok);
    EXPECT_EQ(field.value, "");
    EXPECT_NE(field.error.find("not on Android"), std::string::npos);
    AndroidResult call = android.CallStatic("some.Helper", "getId", {}, true);
    EXPECT_FALSE(call.ok);
    EXPECT_NE(call.error.find("not on Android"), std::string::npos);
}

// ---- advertisements

struct AdLog {
    std::vector<std::string> events;
    // The prefix is captured by value in each handler, so the argument may be a temporary.
    AdEvents Handlers(const std::string& prefix) {
        AdEvents e;
        e.loaded = [this, prefix](const AdInfo& i) { events.push_back(prefix + "loaded:" + i.adUnitId); };
        e.loadFailed = [this, prefix](const std::string& unit, const AdError&) { events.push_back(prefix + "loadFailed:" + unit); };
        // Records the placement and not the unit, which checks that the placement given to Show
        // comes back in the event.
        e.displayed = [this, prefix](const AdInfo& i) { events.push_back(prefix + "displayed:" + i.placement); };
        e.displayFailed = [this, prefix](const AdInfo&, const AdError&) { events.push_back(prefix + "displayFailed"); };
        // The comparison gives a bool, which to_string prints as 1 or 0. A positive revenue of any
        // size is thus logged as "revenue:1", and the tests do not depend on the amount.
        e.revenuePaid = [this, prefix](const AdInfo& i) { events.push_back(prefix + "revenue:" + std::to_string(i.revenue > 0)); };
        e.hidden = [this, prefix](const AdInfo&) { events.push_back(prefix + "hidden"); };
        e.rewardReceived = [this, prefix](const AdInfo&, const AdReward& r) { events.push_back(prefix + "reward:" + std::to_string(r.amount)); };
        return e;
    }
};

class AdsTest : public ServicesTest {
protected:
    AdLog log;
    // Brings the ads of the fixture's own set to the initialised state, which takes a Poll after
    // the call. A failed ASSERT leaves only this helper and not the test that called it; it also
    // requires the helper to return void.
    void Start() {
        services.ads().Initialize({});
        services.Poll();
        ASSERT_TRUE(services.ads().IsInitialized());
    }
};

TEST_F(AdsTest, InitializeAnswersInTheFramePollWithTheConsentState) {
    // Only a successful start calls back. After Fail the callback stays unused just as after
    // Silent, so a caller sees the failure only through IsInitialized remaining false.
    const struct {
        FakeBehaviour behaviour;
        bool initialized;
    } cases[] = {{FakeBehaviour::Succeed, true}, {FakeBehaviour::Fail, false}, {FakeBehaviour::Silent, false}};
    for (auto& c : cases) {
        Services s;
        s.fakes().ads.script.initialize = c.behaviour;
        s.fakes().ads.script.consentDialogState = ConsentDialogState::Applies;
        std::optional<ConsentDialogState> state;
        s.ads().SetSdkKey("key");
        s.ads().Initialize([&](const AdSdkConfiguration& config) { state = config.consentDialogState; });
        EXPECT_FALSE(state.has_value());
        EXPECT_FALSE(s.ads().IsInitialized());
        s.Poll();
        EXPECT_EQ(s.ads().IsInitialized(), c.initialized) << Name(c.behaviour);
        EXPECT_EQ(state.has_value(), c.initialized);
        // The optional is read only when the callback ran; in the Fail and Silent cases it is
        // empty.
        if (state) {
            EXPECT_EQ(*state, ConsentDialogState::Applies);
        }
        EXPECT_EQ(s.fakes().ads.sdkKey(), "key");
    }
}

TEST_F(AdsTest, ConsentFlowAnswersAsScripted) {
    // The callback's string is the error: empty for Succeed, not empty for Fail, and no call for
    // Silent. A failed consent flow does answer, unlike a failed Initialize.
    for (FakeBehaviour b : kBehaviours) {
        Services s;
        s.fakes().ads.script.consentFlow = b;
        std::optional<std::string> answer;
        s.ads().ShowConsentFlow([&](const std::string& error) { answer = error; });
        EXPECT_FALSE(answer.has_value());
        s.Poll();
        EXPECT_EQ(answer.has_value(), b != FakeBehaviour::Silent) << Name(b);
        if (answer) {
            EXPECT_EQ(answer->empty(), b == FakeBehaviour::Succeed);
        }
        // The display is counted even when no answer comes, so the counter shows calls and not
        // completed flows.
        EXPECT_EQ(s.fakes().ads.consentFlowsShown(), 1);
    }
    services.ads().SetHasUserConsent(true);
    EXPECT_TRUE(services.ads().HasUserConsent());
}

TEST_F(AdsTest, LoadAnswersAsScripted) {
    const struct {
        FakeBehaviour behaviour;
        std::vector<std::string> events;
        bool ready;
    } cases[] = {
        {FakeBehaviour::Succeed, {"loaded:unit"}, true},
        {FakeBehaviour::Fail, {"loadFailed:unit"}, false},
        {FakeBehaviour::Silent, {}, false},
    };
    // Three formats times three behaviours give nine cases, each with a new set and a new log.
    for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::AppOpen}) {
        for (auto& c : cases) {
            Services s;
            AdLog l;
            // Initialisation has to finish first: a load before it fails whatever the script says,
            // which would hide the Succeed and Silent cases.
            s.ads().Initialize({});
            s.Poll();
            s.fakes().ads.SetLoad(format, c.behaviour);
            s.ads().SetEvents(format, l.Handlers(""));
            s.ads().Load(format, "unit");
            EXPECT_TRUE(l.events.empty());
            s.Poll();
            EXPECT_EQ(l.events, c.events) << ToString(format) << " " << Name(c.behaviour);
            EXPECT_EQ(s.ads().IsReady(format, "unit"), c.ready);
            // Readiness belongs to one ad unit. After "unit" has loaded, another unit of the same
            // format is still not ready.
            EXPECT_FALSE(s.ads().IsReady(format, "other unit"));
        }
    }
}

TEST_F(AdsTest, ShowOfALoadedAdEndsAsScripted) {
    using Outcome = FakeAdvertisements::ShowOutcome;
    // Each row lists the exact order of events. A rewarded ad watched to the end gives four events
    // with the reward before hidden; closed early it gives the same list without the reward.
    // Interstitial and app-open ads give no reward even when watched.
    const struct {
        AdFormat format;
        Outcome outcome;
        std::vector<std::string> events;
    } cases[] = {
        {AdFormat::Rewarded, Outcome::Watched, {"displayed:coinsShop", "revenue:1", "reward:1", "hidden"}},
        {AdFormat::Rewarded, Outcome::ClosedEarly, {"displayed:coinsShop", "revenue:1", "hidden"}},
        {AdFormat::Rewarded, Outcome::Fail, {"displayFailed"}},
        {AdFormat::Rewarded, Outcome::Silent, {}},
        {AdFormat::Interstitial, Outcome::Watched, {"displayed:coinsShop", "revenue:1", "hidden"}},
        {AdFormat::Interstitial, Outcome::Fail, {"displayFailed"}},
        {AdFormat::AppOpen, Outcome::Watched, {"displayed:coinsShop", "revenue:1", "hidden"}},
        {AdFormat::AppOpen, Outcome::Silent, {}},
    };
    for (auto& c : cases) {
        Services s;
        AdLog l;
        s.ads().Initialize({});
        s.Poll();
        s.ads().SetEvents(c.format, l.Handlers(""));
        s.fakes().ads.SetShow(c.format, c.outcome);
        s.ads().Load(c.format, "unit");
        s.Poll();
        // Drops the "loaded:unit" entry from the load above, so that the comparison below covers
        // only the events of Show.
        l.events.clear();
        s.ads().Show(c.format, "unit", "coinsShop");
        EXPECT_TRUE(l.events.empty()) << "no event inside the call";
        // Show uses the ad up at once, before Poll and for all outcomes, including Fail and
        // Silent. A second Show would need a new Load.
        EXPECT_FALSE(s.ads().IsReady(c.format, "unit"));
        s.Poll();
        EXPECT_EQ(l.events, c.events) << ToString(c.format);
        // Stops the test when the count is wrong, because the next line indexes the first element.
        ASSERT_EQ(s.fakes().ads.shows().size(), 1u);
        EXPECT_EQ(s.fakes().ads.shows()[0].placement, "coinsShop");
    }
}

// Start has run but no Load, so the missing ad is the only reason to fail. The failure comes as an
// event, in the same way as one from a loaded ad.
TEST_F(AdsTest, ShowWithoutALoadedAdFailsToDisplay) {
    Start();
    services.ads().SetEvents(AdFormat::Rewarded, log.Handlers(""));
    services.ads().Show(AdFormat::Rewarded, "unit", "promptRewarded");
    services.Poll();
    EXPECT_EQ(log.events, (std::vector<std::string>{"displayFailed"}));
}

// Start is left out on purpose. The handlers still get an answer that names the unit, so code
// waiting for a load is not left hanging.
TEST_F(AdsTest, LoadBeforeStartFails) {
    services.ads().SetEvents(AdFormat::Interstitial, log.Handlers(""));
    services.ads().Load(AdFormat::Interstitial, "unit");
    services.Poll();
    EXPECT_EQ(log.events, (std::vector<std::string>{"loadFailed:unit"}));
}

// The load is requested while first is installed but delivered after second has replaced it.
// Handlers are therefore looked up at delivery and not remembered with the request.
TEST_F(AdsTest, EventsGoToTheHandlersSetWhenTheyArrive) {
    Start();
    AdLog first, second;
    services.ads().SetEvents(AdFormat::Rewarded, first.Handlers(""));
    services.ads().Load(AdFormat::Rewarded, "unit");
    services.ads().SetEvents(AdFormat::Rewarded, second.Handlers(""));
    services.Poll();
    EXPECT_TRUE(first.events.empty());
    EXPECT_EQ(second.events, (std::vector<std::string>{"loaded:unit"}));
}

TEST_F(AdsTest, BannerIsCreatedShownHiddenAndRefreshed) {
    Start();
    std::vector<std::string> events;
    AdEvents e;
    e.loaded = [&](const AdInfo&) { events.push_back("loaded"); };
    e.revenuePaid = [&](const AdInfo&) { events.push_back("revenue"); };
    // Only loaded and revenuePaid are set; the other handlers stay empty, which has to be allowed.
    services.ads().SetEvents(AdFormat::Banner, e);
    BannerOptions options;
    options.width = 320;
    options.extraParameters["adaptive_banner"] = "true";
    services.ads().ShowBanner("banner");  // not created: nothing
    EXPECT_FALSE(fakes.ads.IsBannerVisible("banner"));
    services.ads().CreateBanner("banner", BannerPosition::BottomCenter, options);
    services.Poll();
    // One Poll after creation brings the loaded event alone: a banner that is not shown yet earns
    // no revenue.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(fakes.ads.bannerOptions().width, 320);
    EXPECT_EQ(fakes.ads.bannerOptions().extraParameters.at("adaptive_banner"), "true");
    EXPECT_EQ(fakes.ads.bannerPosition(), BannerPosition::BottomCenter);

    services.ads().ShowBanner("banner");
    services.ads().StartBannerAutoRefresh("banner");
    // Visibility and auto-refresh change inside the calls, so no Poll is needed before these
    // checks.
    EXPECT_TRUE(fakes.ads.IsBannerVisible("banner"));
    EXPECT_TRUE(fakes.ads.IsBannerAutoRefreshing("banner"));
    services.Poll();
    // Looks only at the last event, so the test does not fix how many events a shown banner
    // produces in one Poll.
    EXPECT_EQ(events.back(), "revenue");
    services.ads().HideBanner("banner");
    EXPECT_FALSE(fakes.ads.IsBannerVisible("banner"));
}

// Neither call needs an initialised service: Start is not called here.
TEST_F(AdsTest, UserIdAndMediationDebuggerAreRecorded) {
    services.ads().SetUserId("42");
    services.ads().ShowMediationDebugger();
    EXPECT_EQ(fakes.ads.userId(), "42");
    EXPECT_EQ(fakes.ads.debuggerShown(), 1);
}

// ---- attribution

TEST_F(ServicesTest, AttributionConversionDataAnswersAsScripted) {
    for (FakeBehaviour b : kBehaviours) {
        Services s;
        auto& fake = s.fakes().attribution;
        // The script is set before Start, and the answer is checked through the listener passed to
        // Initialize.
        fake.script.conversion = b;
        std::vector<std::string> log;
        ConversionListener listener;
        listener.conversionDataSuccess = [&](const std::string& data) { log.push_back("data:" + data); };
        listener.conversionDataFail = [&](const std::string& error) { log.push_back("fail:" + error); };
        IAttribution& a = s.attribution();
        // The identifier is empty before Start and filled afterwards in all three cases, so it
        // does not depend on the conversion data arriving.
        EXPECT_EQ(a.AttributionId(), "");
        a.SetHost("", "host.example");
        a.Initialize("appKey", "appId", listener);
        a.SetCustomerUserId("17");
        a.SetDebug(true);
        a.Start();
        EXPECT_TRUE(log.empty());
        s.Poll();
        switch (b) {
            case FakeBehaviour::Succeed:
                // The script's own text is the expected value, so the data must pass through
                // unchanged.
                EXPECT_EQ(log, std::vector<std::string>{"data:" + fake.script.conversionData});
                // Also checks that the default sample data parses as JSON, as a consumer of it
                // would expect.
                EXPECT_TRUE(Json::Parse(fake.script.conversionData));
                break;
            case FakeBehaviour::Fail: EXPECT_EQ(log, std::vector<std::string>{"fail:" + fake.script.conversionError}); break;
            case FakeBehaviour::Silent: EXPECT_TRUE(log.empty()); break;
        }
        EXPECT_FALSE(a.AttributionId().empty());
        EXPECT_EQ(fake.appKey(), "appKey");
        EXPECT_EQ(fake.host(), "host.example");
        EXPECT_EQ(fake.customerUserId(), "17");
        EXPECT_TRUE(fake.debug());
    }
}

TEST_F(ServicesTest, AttributionAppOpenAnswersAndEventsWithAMap) {
    std::vector<std::string> log;
    ConversionListener listener;
    listener.appOpenAttribution = [&](const std::string& d) { log.push_back("open:" + d); };
    listener.appOpenAttributionFailure = [&](const std::string& e) { log.push_back("openFail:" + e); };
    services.attribution().Initialize("k", "a", listener);
    fakes.attribution.DeliverAppOpenAttribution("{}");
    fakes.attribution.DeliverAppOpenAttributionFailure("none");
    // Both deliveries wait for the Poll, then arrive together and in the order they were made.
    EXPECT_TRUE(log.empty());
    services.Poll();
    EXPECT_EQ(log, (std::vector<std::string>{"open:{}", "openFail:none"}));

    // An event sent without values keeps an empty optional, which stays distinct from an event
    // that carries a map.
    services.attribution().SendEvent("af_purchase", std::nullopt);
    services.attribution().SendEvent("af_level_achieved", std::map<std::string, std::string>{{"level complited", "Easy"}});
    ASSERT_EQ(fakes.attribution.events().size(), 2u);
    EXPECT_FALSE(fakes.attribution.events()[0].values.has_value());
    EXPECT_EQ(fakes.attribution.events()[1].values->at("level complited"), "Easy");
}

TEST_F(ServicesTest, InstallTrackerConnectAnswersAsScripted) {
    for (FakeBehaviour b : kBehaviours) {
        Services s;
        auto& fake = s.fakes().installTracker;
        fake.script.connect = b;
        IInstallTracker& t = s.installTracker();
        t.Initialize("sdk");
        t.SetCustomerUserId("5");
        t.SetAppStoreType(AppStoreType::GooglePlay);
        std::optional<bool> connected;
        t.Connect([&](bool ok) { connected = ok; });
        t.SubscribeAdImpressions();
        EXPECT_FALSE(connected.has_value());
        // This runs before Poll: after a successful Connect the installation identifier is there
        // at once, while the callback still has to wait. For Fail and Silent it is empty.
        EXPECT_EQ(t.InstallationId().empty(), b != FakeBehaviour::Succeed) << Name(b);
        s.Poll();
        EXPECT_EQ(connected.has_value(), b != FakeBehaviour::Silent);
        if (connected) {
            EXPECT_EQ(*connected, b == FakeBehaviour::Succeed);
        }
        // The settings and the subscription are recorded in all cases, whether or not the
        // connection succeeds.
        EXPECT_EQ(fake.storeType(), AppStoreType::GooglePlay);
        EXPECT_EQ(fake.customerUserId(), "5");
        EXPECT_TRUE(fake.subscribedToImpressions());
    }
}

// ---- analytics and social network

TEST_F(ServicesTest, AnalyticsKeepsNestedEventsAndFlushesAsScripted) {
    for (FakeBehaviour b : kBehaviours) {
        Services s;
        auto& fake = s.fakes().analytics;
        fake.script.flush = b;
        // The nested object checks that parameters are kept as a tree and compared as one, not
        // flattened.
        Json params = Json::Object({{"tutorial", Json::Object({{"userid", -1}})}, {"", ""}});
        s.analytics().ReportEvent("game_start", params);
        std::optional<bool> sent;
        s.analytics().Flush([&](bool ok) { sent = ok; });
        EXPECT_FALSE(sent.has_value());
        s.Poll();
        EXPECT_EQ(sent.has_value(), b != FakeBehaviour::Silent) << Name(b);
        if (sent) {
            EXPECT_EQ(*sent, b == FakeBehaviour::Succeed);
        }
        ASSERT_EQ(fake.reported().size(), 1u);
        EXPECT_EQ(fake.reported()[0].name, "game_start");
        EXPECT_EQ(fake.reported()[0].parameters, params);
        // A successful flush moves the single event from the buffer to the sent list, giving 1
        // sent and 0 buffered. For Fail and Silent it stays buffered, 0 and 1, so it is not lost.
        // The reported list holds it in both situations.
        EXPECT_EQ(fake.sent().size(), b == FakeBehaviour::Succeed ? 1u : 0u);
        EXPECT_EQ(fake.buffered().size(), b == FakeBehaviour::Succeed ? 0u : 1u);
    }
}

TEST_F(ServicesTest, SocialNetworkInitAnswersAsScripted) {
    for (FakeBehaviour b : kBehaviours) {
        Services s;
        s.fakes().social.script.init = b;
        bool done = false;
        s.social().Init([&] { done = true; });
        EXPECT_FALSE(done);
        EXPECT_FALSE(s.social().IsInitialized());
        s.Poll();
        // The callback also runs after a failure and carries no result. A caller has to ask
        // IsInitialized to learn which of the two happened.
        EXPECT_EQ(done, b != FakeBehaviour::Silent) << Name(b);
        EXPECT_EQ(s.social().IsInitialized(), b == FakeBehaviour::Succeed);
    }
}

// ---- install referrer, sign-in, advertising identifier

TEST_F(ServicesTest, InstallReferrerAnswersAsScripted) {
    for (FakeBehaviour b : kBehaviours) {
        Services s;
        auto& fake = s.fakes().installReferrer;
        fake.script.answer = b;
        fake.script.referrer = "?google_id=a_b&utm_source=x";
        fake.script.failureException = "service died";
        std::optional<InstallReferrerResult> result;
        s.installReferrer().Request([&](const InstallReferrerResult& r) { result = r; });
        EXPECT_FALSE(result.has_value());
        s.Poll();
        EXPECT_EQ(result.has_value(), b != FakeBehaviour::Silent) << Name(b);
        // Silent leaves nothing more to check, and reading the empty optional would be undefined.
        if (!result) continue;
        EXPECT_EQ(result->ok, b == FakeBehaviour::Succeed);
        if (result->ok) {
            EXPECT_EQ(result->referrer, "?google_id=a_b&utm_source=x");
        } else {
            EXPECT_EQ(result->responseCode, InstallReferrerResult::kFeatureNotSupported);
            EXPECT_EQ(result->exceptionMessage, "service died");
            // The scripted referrer must not leak into a failed answer, although the script holds
            // one in all cases.
            EXPECT_EQ(result->referrer, "");
        }
    }
}

TEST_F(ServicesTest, GameServicesSignInAnswersAsScripted) {
    for (FakeBehaviour b : kBehaviours) {
        Services s;
        s.fakes().gameServices.script.signIn = b;
        // This status is the answer only in the Fail case; Succeed reports Success regardless of
        // it.
        s.fakes().gameServices.script.failure = SignInStatus::NetworkError;
        IGameServices& g = s.gameServices();
        g.Activate();
        std::optional<SignInStatus> status;
        g.SignIn(true, [&](SignInStatus st) { status = st; });
        EXPECT_FALSE(status.has_value());
        s.Poll();
        EXPECT_EQ(status.has_value(), b != FakeBehaviour::Silent) << Name(b);
        if (status) {
            EXPECT_EQ(*status, b == FakeBehaviour::Succeed ? SignInStatus::Success : SignInStatus::NetworkError);
        }
        EXPECT_EQ(g.IsSignedIn(), b == FakeBehaviour::Succeed);
        EXPECT_EQ(g.LocalUserId().empty(), b != FakeBehaviour::Succeed);
        // The first argument of SignIn asks for a silent attempt and is recorded even when no
        // answer arrives.
        EXPECT_TRUE(s.fakes().gameServices.lastSignInSilent());
        // Signing out acts at once, without a Poll, and is also harmless when the sign-in failed
        // or never answered.
        g.SignOut();
        EXPECT_FALSE(g.IsSignedIn());
        EXPECT_EQ(g.LocalUserId(), "");
    }
    EXPECT_STREQ(ToString(SignInStatus::Canceled), "Canceled");
}

// Uses the unscripted default. It still calls back, with an empty identifier and tracking not
// allowed, so code waiting for the answer can go on.
TEST_F(ServicesTest, AdvertisingIdentifierAnswersNoIdentifierOnTheDesktop) {
    std::optional<AdvertisingIdAnswer> answer;
    services.advertisingId().Request([&](const AdvertisingIdAnswer& a) { answer = a; });
    EXPECT_FALSE(answer.has_value());
    services.Poll();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->identifier, "");
    EXPECT_FALSE(answer->trackingAllowed);
}

TEST_F(ServicesTest, AdvertisingIdentifierAnswersAsScripted) {
    for (FakeBehaviour b : kBehaviours) {
        Services s;
        auto& fake = s.fakes().advertisingId;
        fake.script.answer = b;
        fake.script.identifier = "38400000-8cf0-11bd-b23e-10b96e40000d";
        fake.script.trackingAllowed = true;
        std::optional<AdvertisingIdAnswer> answer;
        s.advertisingId().Request([&](const AdvertisingIdAnswer& a) { answer = a; });
        s.Poll();
        EXPECT_EQ(answer.has_value(), b != FakeBehaviour::Silent) << Name(b);
        if (!answer) continue;
        // On Fail the scripted identifier and the scripted permission are both withheld and an
        // error text is given instead, so a failed answer cannot be mistaken for leave to track.
        EXPECT_EQ(answer->identifier.empty(), b == FakeBehaviour::Fail);
        EXPECT_EQ(answer->trackingAllowed, b == FakeBehaviour::Succeed);
        EXPECT_EQ(answer->error.empty(), b == FakeBehaviour::Succeed);
    }
}

}  // namespace
