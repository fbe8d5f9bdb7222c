// The kit's start-up over the stand-in: install, authorisation, liveness, attribution, secrets.
#include <nlohmann/json.hpp>

#include "KitFixture.h"
#include "MorvekKit/Auth/AuthImpl.h"
#include "MorvekKit/Config/MorvekKitConfig.h"
#include "MorvekKit/Events/MorvekKitEvents.h"
#include "MorvekKit/Network/NetSystem.h"
#include "MorvekKit/StartUp/MorvekKitStartUp.h"
#include "MorvekKit/Tools/PrefsStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Services.h"

using namespace MorvekKit;

namespace KitTesting {
namespace {

class StartUpTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        device = std::string("device-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        PrefsStorage::SetDeviceId(device);
    }

    // Only creates the component; its requests and replies run over later frames, so the caller
    // has to step the harness before checking anything.
    MorvekKitStartUp* Launch() {
        auto* go = h().runtime().CreateGameObject("MorvekKit");
        return go->AddComponent<MorvekKitStartUp>();
    }
    // A weaker condition than Complete: the flag can be up while the kit still waits for
    // attribution, as the test of the silent attribution service shows.
    bool Initialized(int maxFrames = 600) {
        return StepUntil([] { return MorvekKitStartUp::IsInitialized; }, maxFrames);
    }
    // Waits for the log line that closes the whole start-up, attribution included. The limit is
    // counted in frames, and false means that it ran out.
    bool Complete(int maxFrames = 600) {
        return StepUntil([this] { return CountLog("[MorvekKit] Initialization complete.") > 0; }, maxFrames);
    }
    // Lists the routes in the order the server received them, including requests a test made
    // itself to prepare its device.
    std::vector<std::string> Routes() {
        std::vector<std::string> out;
        for (auto& r : server().Record()) out.push_back(r["route"]);
        return out;
    }
    // A device the stand-in knows, with its token stored, the install and attribution done before.
    void KnownDevice() {
        // Getting the token and posting the install below are real requests, so they leave
        // /auth/new_game and /stats/install at the head of the record.
        PrefsStorage::SetToken(NewUserToken(device));
        PrefsStorage::SetInstallId(5);
        PrefsStorage::SetIsAttributionDataSent(true);
        server().Post("/stats/install", nlohmann::json{{"deviceId", device}}.dump());
    }

    std::string device;
};

TEST_F(StartUpTest, FirstLaunchInstallsLogsInStartsANewGameAndSendsAttribution) {
    Launch();
    ASSERT_TRUE(Complete());
    const std::vector<std::string> expected = {"/stats/install", "/auth/login", "/auth/new_game",
                                               "/stats/send_attribution_data"};
    EXPECT_EQ(Routes(), expected);
    auto record = server().Record();
    // The install goes out before any login and so carries no token, while attribution follows the
    // login and carries a valid one. The record holds a word for the token's state, not the token.
    EXPECT_EQ(record[0]["token"], "absent");
    EXPECT_EQ(record[3]["token"], "valid");
    EXPECT_EQ(PrefsStorage::InstallId(), 1);
    EXPECT_TRUE(PrefsStorage::Token().has_value());
    EXPECT_EQ(PrefsStorage::UserId(), 1);
    EXPECT_TRUE(PrefsStorage::IsAttributionDataSent());
    EXPECT_TRUE(MorvekKitStartUp::IsInitialized);
    EXPECT_TRUE(MorvekKit::Events::MorvekKitEvents::IsInitialized());
    EXPECT_EQ(CountLog("[MorvekKit] Install tracked, obtained install ID 1."), 1);
    EXPECT_EQ(CountLog("[MorvekKit] AppsFlyer initialization complete."), 1);
    EXPECT_EQ(CountLog("[MorvekKit] Tenjin initialization complete."), 1);
    // The recorded body is itself JSON text inside the record and has to be parsed a second time.
    // Its values are compared as strings: "False" and "42", not a boolean and a number.
    auto body = nlohmann::json::parse(record[0]["body"].get<std::string>());
    EXPECT_EQ(body["restore"], "False");
    EXPECT_EQ(body["appId"], "42");
    EXPECT_EQ(body["utm_source"], "desktop");  // the referrer service's answer
}

TEST_F(StartUpTest, LaterLaunchChecksTheStoredTokenOnly) {
    KnownDevice();
    Launch();
    ASSERT_TRUE(Complete());
    // With a stored token, a known install and attribution marked as sent, the launch itself adds
    // one request, the token check.
    const std::vector<std::string> expected = {"/auth/new_game", "/stats/install", "/auth/launch"};
    EXPECT_EQ(Routes(), expected);  // the first two are the fixture's own
    EXPECT_EQ(CountLog("[MorvekKit] Not first launch, install ID is 5."), 1);
}

TEST_F(StartUpTest, Launch401CompletesAsAReplyClearsTheTokenAndLogsInOnce) {
    PrefsStorage::SetToken(std::string("stale-token"));
    // The install ID and the attribution flag are set so that authorisation is the only work left
    // and the route list shows nothing else.
    PrefsStorage::SetInstallId(5);
    PrefsStorage::SetIsAttributionDataSent(true);
    Launch();
    ASSERT_TRUE(Complete());
    // Thirty frames beyond completion give a second, unwanted login time to show up in the route
    // list.
    h().Step(30);
    const std::vector<std::string> expected = {"/auth/launch", "/auth/login", "/auth/new_game"};
    EXPECT_EQ(Routes(), expected);
    ASSERT_TRUE(PrefsStorage::Token().has_value());
    EXPECT_NE(*PrefsStorage::Token(), "stale-token");
}

TEST_F(StartUpTest, A401AfterSuccessStartsExactlyOneNewAuthorisation) {
    KnownDevice();
    Launch();
    ASSERT_TRUE(Complete());
    server().Fault({{"route", "/api/v1/event/sink"}, {"kind", "status401"}, {"count", 1}});
    MorvekKit::Events::MorvekKitEvents::TrackSimpleEvent("game_start", Engine::Json::Object());
    h().Step(60);
    // One check belongs to the launch and one to the 401. A third would mean that the same refusal
    // had started authorisation twice.
    EXPECT_EQ(CountRoute("/auth/launch"), 2);
    EXPECT_TRUE(AuthImpl::_tokenTestSuccess);
}

TEST_F(StartUpTest, Liveness404RegistersARestoredInstallWithANewId) {
    KnownDevice();
    Launch();
    ASSERT_TRUE(Complete());
    server().Fault({{"route", "/auth/live"}, {"kind", "http404"}});
    // The first /stats/install is the one KnownDevice posted, so the second is the kit's. The
    // bound is 70 s at 30 frames a second, enough for one liveness period of a minute.
    ASSERT_TRUE(StepUntil([&] { return CountRoute("/stats/install") == 2; }, 30 * 70));
    // A few more frames let the reply arrive, so that the new install ID is stored before it is
    // read.
    h().Step(5);
    // Only one period fits in the bound, so these three requests are one report and its repeats,
    // not three periods.
    EXPECT_EQ(CountRoute("/auth/live"), 3);
    auto record = server().Record();
    auto body = nlohmann::json::parse(record.back()["body"].get<std::string>());
    EXPECT_EQ(body["restore"], "True");
    EXPECT_EQ(PrefsStorage::InstallId(), 2);
}

TEST_F(StartUpTest, LivenessWaitingInASuspendedQueueRefusesTheNextPeriodAsADuplicate) {
    KnownDevice();
    Launch();
    ASSERT_TRUE(Complete());
    server().Fault({{"route", "/auth/live"}, {"kind", "status402"}});
    // Just past the first period: one report has gone out, and its 402 has suspended the queue
    // with that report still in it.
    h().StepSeconds(61);
    EXPECT_EQ(CountRoute("/auth/live"), 1);
    EXPECT_FALSE(Network::NetSystem::Instance()->IsProcessing());
    // The second period falls at about 120 s, inside this wait, and meets the held report.
    h().StepSeconds(60);
    EXPECT_EQ(CountLog("Дублирование запроса", Engine::LogType::Error), 1);
    // Resumed after 5 s, then 10 and 20 s (the next at 40 s): the held report went again each time.
    EXPECT_EQ(CountRoute("/auth/live"), 4);
}

TEST_F(StartUpTest, InstallReplyWithoutIdKeepsTheInstallUntracked) {
    // The reply comes but brings no install ID. The count of 1 limits this to the first install
    // request.
    server().Fault({{"route", "/stats/install"}, {"kind", "error"}, {"count", 1}});
    Launch();
    ASSERT_TRUE(Complete());
    // An ID of -1 stands for an install that is not tracked. Start-up goes on without it, and only
    // the AppsFlyer part reports that it lacks the ID.
    EXPECT_EQ(PrefsStorage::InstallId(), -1);
    EXPECT_EQ(CountLog("Install was not tracked", Engine::LogType::Error), 1);
    EXPECT_EQ(CountLog("AppsFlyer initialization started, but InstallId is not obtained"), 1);
    EXPECT_TRUE(MorvekKitStartUp::IsInitialized);
}

TEST_F(StartUpTest, SilentAttributionServiceIsWaitedFor180Seconds) {
    // Must be set before Launch. The service gives no answer at all, so only the kit's own time
    // limit can end the wait.
    Engine::Services::Current()->fakes().attribution.script.conversion = Engine::FakeBehaviour::Silent;
    Launch();
    ASSERT_TRUE(Initialized());
    // 170 s lies inside the 180 s limit, so completion must not be logged yet; the 15 s allowed
    // next reach 185 s and cross it.
    h().StepSeconds(170);
    EXPECT_EQ(CountLog("[MorvekKit] Initialization complete."), 0);
    ASSERT_TRUE(Complete(30 * 15));
    EXPECT_EQ(CountLog("[MorvekKit] AppsFlyerController: unable to get conversion data after 180 seconds.",
                       Engine::LogType::Error),
              1);
    // Attribution still goes out after the timeout, without the conversion data.
    EXPECT_TRUE(PrefsStorage::IsAttributionDataSent());
}

TEST_F(StartUpTest, RefusedAttributionIsTriedAgainOnTheNextLaunch) {
    server().Fault({{"route", "/stats/send_attribution_data"}, {"kind", "status"}, {"status", 500}, {"count", 1}});
    Launch();
    ASSERT_TRUE(Complete());
    // The flag stays down after the refusal, and that is what leaves the data to be sent by a
    // later launch. Completion does not depend on it.
    EXPECT_FALSE(PrefsStorage::IsAttributionDataSent());
    EXPECT_EQ(
        CountLog("Attribution data have not been sent! Will try again on next application start. Error 500, refused",
                 Engine::LogType::Error),
        1);
}

TEST_F(StartUpTest, ServerRefusingEveryLoginAndNewGameGetsAtMostTwelvePassesAMinute) {
    // Neither fault has a count, so the refusals last for the whole test.
    server().Fault({{"route", "/auth/login"}, {"kind", "status"}, {"status", 403}});
    server().Fault({{"route", "/auth/new_game"}, {"kind", "status"}, {"status", 403}});
    Launch();
    h().StepSeconds(60);
    // A pass ends with its /auth/new_game request, so counting that route counts passes. Twelve in
    // 60 s means one every 5 s on average; the lower bound of 2 shows that the kit does keep
    // trying.
    const int passes = CountRoute("/auth/new_game");
    EXPECT_GE(passes, 2);
    EXPECT_LE(passes, 12);
    EXPECT_FALSE(MorvekKitStartUp::IsInitialized);
    EXPECT_EQ(CountLog("Unexpectedly failed to start new game with 403 (refused)", Engine::LogType::Error), passes);
}

TEST_F(StartUpTest, NoLogLineOrRecordHoldsATokenBillOrSignature) {
    Launch();
    ASSERT_TRUE(Complete());
    MorvekKit::Events::MorvekKitEvents::TrackExternalPaymentEvent("coins_1", "RECEIPT-TEXT-777", "USD", "payload", 0.99,
                                                                  "SIGNATURE-888");
    h().Step(10);
    // Proves that the payment request really went out; otherwise the search below would find no
    // secret simply because none had been used.
    ASSERT_EQ(CountRoute("/external/pay/google"), 1);
    const std::string token = PrefsStorage::Token().value_or("");
    ASSERT_FALSE(token.empty());
    for (const std::string& secret : {token, std::string("RECEIPT-TEXT-777"), std::string("SIGNATURE-888")}) {
        for (const auto& e : Engine::Debug::Entries())
            EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
        EXPECT_EQ(server().Record().dump().find(secret), std::string::npos);
    }
}

TEST_F(StartUpTest, ADuplicateStartUpDestroysItself) {
    Launch();
    auto* second = Launch();
    // The reference is taken while the object is alive and turns false once it is destroyed. The
    // raw pointer must not be used after the step.
    Engine::Ref<MorvekKitStartUp> ref(second);
    h().Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(CountLog("[MorvekKit]  Duplicate MorvekKitStartUp instance found, destroying.", Engine::LogType::Warning),
              1);
}

TEST(BaseUrlCheck, HttpsAnywhereHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://stat.example.org", true},
        {"http://127.0.0.1:8787", true},
        {"http://localhost:1/", true},
        {"http://[::1]:80", true},
        {"http://127.1.2.3", true},
        {"http://example.org", false},
        {"http://127.0.0.1.evil.org", false},
        {"http://user@127.0.0.1", false},
        {"ftp://127.0.0.1", false},
        {"", false},
        {"https://", false},
        {"http://10.0.0.1:8787", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MorvekKitStartUp::IsAllowedBaseUrl(c.url), c.allowed) << c.url;
}

TEST_F(StartUpTest, AnUnsafeBackendUrlStartsWithoutBackend) {
    // Replaced before Launch, because the kit judges the address as it starts. After a refusal
    // there is no NetSystem, and so no request.
    backendUrl_.url = "http://example.org";
    Launch();
    h().Step(10);
    EXPECT_EQ(CountLog("is neither https nor http to this machine", Engine::LogType::Error), 1);
    EXPECT_EQ(Network::NetSystem::Instance(), nullptr);
    EXPECT_TRUE(Routes().empty());
}

TEST(KitConfig, ValidityNamesWhatIsMissing) {
    MorvekKitConfig c;
    std::string error;
    // A default configuration is valid because the stat server mode and both services are off; a
    // key is required only once its part is enabled.
    EXPECT_TRUE(c.CheckConfigValid(error));
    c.Server.Mode = ServerMode::StatServer;
    EXPECT_FALSE(c.CheckConfigValid(error));
    EXPECT_EQ(error, "App ID is not provided in Stat Server config");
    // Each gap is filled before the next part is enabled, so the message can only be about the
    // part just switched on.
    c.Server.StatServerConfig.AppId = 1;
    c.AppsFlyer.EnableAppsflyer = true;
    EXPECT_FALSE(c.CheckConfigValid(error));
    EXPECT_EQ(error, "App Key is not provided in AppsFlyer config");
    c.AppsFlyer.AppKey = "k";
    c.TenjinConfig.EnableTenjin = true;
    EXPECT_FALSE(c.CheckConfigValid(error));
    EXPECT_EQ(error, "SDK Key is not provided in Tenjin config");
    EXPECT_TRUE(c.AppsFlyer.AppKey == "k");
    EXPECT_TRUE(MorvekKitConfig().AppsFlyer.AppKey.empty());  // the key is authored, not built in
}

}  // namespace
}  // namespace KitTesting
