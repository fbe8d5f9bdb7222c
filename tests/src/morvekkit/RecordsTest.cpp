// The wire records: install body, referrer parsing, conversion states, event tags and users.
#include <nlohmann/json.hpp>

#include "KitFixture.h"
#include "MorvekKit/AppsFlyer/AppsFlyerController.h"
#include "MorvekKit/AppsFlyer/AppsFlyerDataStorage.h"
#include "MorvekKit/Events/MorvekKitEvents.h"
#include "MorvekKit/Network/NetSystem.h"
#include "MorvekKit/RestAPI/Data/StatsAttributionData.h"
#include "MorvekKit/RestAPI/Data/StatsInstallData.h"
#include "MorvekKit/RestAPI/MorvekRestAPI.h"
#include "MorvekKit/RestAPI/Requests/TrackComplexEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackSimpleEventRequest.h"
#include "MorvekKit/Tools/AdvertisingIdHelper.h"
#include "MorvekKit/Tools/CookStatsDataHelper.h"
#include "MorvekKit/Tools/InstallReferrerHelper.h"
#include "MorvekKit/Tools/PrefsStorage.h"
#include "engine/app/AppSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/formats/JsonUtility.h"
#include "engine/formats/Md5.h"
#include "engine/services/Services.h"
#include "engine/storage/PlayerPrefs.h"

using namespace MorvekKit;
using namespace MorvekKit::RestAPI;

namespace KitTesting {
namespace {

// Stores a fixed device id after the base set-up, so that the bodies built here can be compared
// with a literal. EventsTest inherits this and finds the same id in an event's source block.
class RecordsTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        PrefsStorage::SetDeviceId(std::string("records-device"));
    }
};

TEST_F(RecordsTest, InstallBodyCarriesAll36MembersInOrderWithSixEmpty) {
    auto record = CookStatsDataHelper::CookStatsData("");
    auto data = StatsInstallData::From(record, true, "1.0", "0.6.44", std::string("42"), std::nullopt, false);
    // Parsed into ordered_json because the plain nlohmann::json keeps object keys sorted, which
    // would hide the order the writer really used.
    auto doc = nlohmann::ordered_json::parse(Engine::JsonUtility::ToJson(data));
    std::vector<std::string> keys;
    for (auto& [k, v] : doc.items()) keys.push_back(k);
    // The last five names, from advertising_id_shared to userId, come after utm_term and so break
    // the nearly alphabetical run. A writer that sorted its members would fail here.
    const std::vector<std::string> expected = {"appId",
                                               "advertising_id",
                                               "attribution_id",
                                               "board",
                                               "brand",
                                               "build",
                                               "cores",
                                               "country",
                                               "cpu",
                                               "deviceId",
                                               "language",
                                               "localTime",
                                               "manufacturer",
                                               "market",
                                               "model",
                                               "operatorCode",
                                               "operatorName",
                                               "os_version",
                                               "phoneNumber",
                                               "product",
                                               "ram",
                                               "serial",
                                               "start",
                                               "store_email",
                                               "systemLanguage",
                                               "time",
                                               "utm_campaign",
                                               "utm_content",
                                               "utm_medium",
                                               "utm_source",
                                               "utm_term",
                                               "advertising_id_shared",
                                               "version",
                                               "pluginVersion",
                                               "restore",
                                               "userId"};
    // Comparing whole vectors catches a missing, an extra and a misplaced member in one check.
    EXPECT_EQ(keys, expected);
    // These six must be present as empty text. A missing member would read as null, which does not
    // equal "", so leaving one out fails too.
    for (const char* empty : {"language", "build", "country", "operatorCode", "operatorName", "phoneNumber"})
        EXPECT_EQ(doc[empty], "") << empty;
    // The two flags take different forms on the wire: start is the number 1, while restore is the
    // text "False" and not a JSON boolean.
    EXPECT_EQ(doc["start"], 1);
    EXPECT_EQ(doc["restore"], "False");
    EXPECT_EQ(doc["deviceId"], "records-device");
    EXPECT_EQ(doc["market"], "google");
    EXPECT_EQ(doc["pluginVersion"], "0.6.44");
}

TEST_F(RecordsTest, AttributionBodyCarriesThe35MembersInOrderFromTheRecord) {
    auto record = CookStatsDataHelper::CookStatsData("");
    // Sent under another name: the record's af_attribution_id becomes the body's attribution_id,
    // while af_sub3 and utm_source keep their names. Setting the three by hand shows that From
    // copies the record and does not gather the values again.
    record.af_attribution_id = "af-id";
    record.af_sub3 = "sub3";
    record.utm_source = "source";
    auto doc = nlohmann::ordered_json::parse(Engine::JsonUtility::ToJson(StatsAttributionData::From(record)));
    std::vector<std::string> keys;
    for (auto& [k, v] : doc.items()) keys.push_back(k);
    const std::vector<std::string> expected = {
        "advertising_id", "attribution_id", "af_attribution_response", "af_status", "af_sub1", "af_sub2", "af_sub3",
        "af_sub4", "af_sub5", "tenj_attribution_id", "board", "brand", "build", "cores", "country", "cpu",
        "localTime", "manufacturer", "market", "model", "operatorCode", "operatorName", "os_version",
        "phoneNumber", "product", "ram", "serial", "store_email", "systemLanguage", "time", "utm_campaign",
        "utm_content", "utm_medium", "utm_source", "utm_term"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(doc["attribution_id"], "af-id");
    EXPECT_EQ(doc["af_sub3"], "sub3");
    EXPECT_EQ(doc["utm_source"], "source");
    EXPECT_EQ(doc["market"], "google");
}

// The leading '?' is dropped and blanks become underscores before anything else is done with a
// value. So "a b" turns into "a_b", and the MD5 of that text, not the id itself, lands in
// store_email.
TEST_F(RecordsTest, ReferrerGoogleIdIsHashedWithBlanksAsUnderscores) {
    auto record = CookStatsDataHelper::CookStatsData("?google_id=a b&utm_source=x y&utm_campaign=c");
    EXPECT_EQ(record.store_email.value_or(""), Engine::Md5::HashAscii("a_b"));
    EXPECT_EQ(record.utm_source.value_or(""), "x_y");
    EXPECT_EQ(record.utm_campaign.value_or(""), "c");
    // The referrer has no utm_term. Reading with value_or("") treats an unset field and an empty
    // one alike, so either passes.
    EXPECT_EQ(record.utm_term.value_or(""), "");
}

// Result keys lose their "utm_" prefix. A utm value runs from the first '=' to the next '&', so
// "utm_term=a=b" gives "a=b". When a key is repeated the first value stays, and google_id and
// unknown keys never appear in the map.
TEST(ReferrerParsing, KeysValuesAndRepeats) {
    struct Case {
        const char* text;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"utm_source=a&utm_medium=b&utm_content=c&utm_term=d&utm_campaign=e",
         {{"source", "a"}, {"medium", "b"}, {"content", "c"}, {"term", "d"}, {"campaign", "e"}}},
        {"utm_term=a=b", {{"term", "a=b"}}},
        {"?google_id=x=y", {}},  // three pieces: skipped
        {"google_id=x&other=1", {}},
        {"utm_source=first&utm_source=second", {{"source", "first"}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(InstallReferrerHelper::ParseReferrerString(c.text), c.expected) << c.text;
}

// ReceivedData and State are static, and CookStatsData reads them anew on each call. That is why
// the test can change one of them between calls and see the next record follow.
TEST_F(RecordsTest, ConversionStatesFillTheSubFields) {
    AppsFlyerDataStorage::ReceivedData =
        R"({"af_status":"Non-organic","af_sub1":"s1","af_sub3":"s3","af_sub4":"s4","af_sub5":"s5"})";
    // DataError still takes status, sub1 and sub4 from the received JSON, but overwrites two
    // fields with markers: af_sub3 becomes "1" in place of "s3", and af_sub5 becomes "-1" in place
    // of "s5".
    AppsFlyerDataStorage::State = AppsFlyerCallbackStates::DataError;
    auto r = CookStatsDataHelper::CookStatsData("");
    EXPECT_EQ(r.af_status.value_or(""), "Non-organic");
    EXPECT_EQ(r.af_sub1.value_or(""), "s1");
    EXPECT_EQ(r.af_sub3.value_or(""), "1");
    EXPECT_EQ(r.af_sub4.value_or(""), "s4");
    EXPECT_EQ(r.af_sub5.value_or(""), "-1");
    // Same data, other state: the af_sub3 marker is now "2", so a callback that never came can be
    // told from one that failed.
    AppsFlyerDataStorage::State = AppsFlyerCallbackStates::NoCallback;
    EXPECT_EQ(CookStatsDataHelper::CookStatsData("").af_sub3.value_or(""), "2");
    // Only in this state do the received af_sub3 and af_sub5 reach the record unchanged.
    AppsFlyerDataStorage::State = AppsFlyerCallbackStates::DataReceived;
    r = CookStatsDataHelper::CookStatsData("");
    EXPECT_EQ(r.af_sub3.value_or(""), "s3");
    EXPECT_EQ(r.af_sub5.value_or(""), "s5");
    // Text that does not parse is still passed on raw in af_attribution_response. The fields read
    // out of it stay empty, while the af_sub3 marker, which depends on the state alone, is still
    // set.
    AppsFlyerDataStorage::ReceivedData = "not json";
    AppsFlyerDataStorage::State = AppsFlyerCallbackStates::DataError;
    r = CookStatsDataHelper::CookStatsData("");
    EXPECT_EQ(r.af_attribution_response.value_or(""), "not json");
    EXPECT_EQ(r.af_status.value_or(""), "");
    EXPECT_EQ(r.af_sub3.value_or(""), "1");
}

TEST(DeviceIds, RandomStringsAreHexAndDiffer) {
    const std::string a = AdvertisingIdHelper::RandomString(40);
    const std::string b = AdvertisingIdHelper::RandomString(40);
    EXPECT_EQ(a.size(), 40u);
    // find_first_not_of gives npos only if no character lies outside the set, so one upper-case
    // digit would fail.
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    // With 16^40 possible strings a chance match is out of the question; equal strings would mean
    // that the generator repeats itself.
    EXPECT_NE(a, b);
}

// Each of the first three rows drops the strongest remaining member. They list af_prt first and
// media_source last, so the answer has to come from the ranking and not from the position in the
// text. Valid JSON that is no object, broken JSON and empty input all give "" without throwing.
TEST(InstalledFrom, PrefersMediaSourceThenAgencyThenPartner) {
    struct Case {
        const char* data;
        const char* expected;
    } cases[] = {
        {R"({"af_prt":"p","agency":"a","media_source":"m"})", "m"},
        {R"({"af_prt":"p","agency":"a"})", "a"},
        {R"({"af_prt":"p"})", "p"},
        {R"({"other":"x"})", ""},
        {"", ""},
        {"[1,2]", ""},
        {"{broken", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AppsFlyerController::GetInstalledFrom(c.data), c.expected) << c.data;
}

TEST_F(RecordsTest, CpuIsTheHighestReadableFrequency) {
    auto app = std::make_unique<Engine::AppSystem>();
    // The reader must be set before the module is moved into the runtime, since app is null after
    // the move. It plays four cores: two readable ones whose text ends in a newline, one with text
    // that is no number, and cpu3 with no file at all.
    app->systemFileReader = [](const std::string& path) -> std::optional<std::string> {
        if (path.find("cpu0/") != std::string::npos) return std::string("1800000\n");
        if (path.find("cpu1/") != std::string::npos) return std::string("2400000\n");
        if (path.find("cpu2/") != std::string::npos) return std::string("garbage");
        return std::nullopt;
    };
    h().runtime().AddModule(std::move(app));
    // Cores 0 to 3 are asked. The garbage and the missing file are passed over, and the larger of
    // 1800000 and 2400000 is returned as plain text without the newline.
    EXPECT_EQ(CookStatsDataHelper::MaxCpuFrequency(4), "2400000");
    // With no cores to ask the result is "0", not an empty string.
    EXPECT_EQ(CookStatsDataHelper::MaxCpuFrequency(0), "0");
}

TEST_F(RecordsTest, ReferrerFailureIsLoggedAndLeavesTheStringEmpty) {
    // Reading the referrer before a request has finished is a caller's error and throws. The same
    // call returns normally further down, once the request has ended.
    EXPECT_THROW(InstallReferrerHelper::GetReferrerString(), std::logic_error);
    auto& fake = Engine::Services::Current()->fakes().installReferrer;
    fake.script.answer = Engine::FakeBehaviour::Fail;
    fake.script.failureException = "no store";
    // Routines need a Behaviour to run on, so a bare one is attached to an object made for this
    // test.
    auto* go = h().runtime().CreateGameObject("Waiter");
    auto* host = go->AddComponent<Engine::Behaviour>();
    host->StartRoutine(InstallReferrerHelper::WaitForReferralString());
    host->StartRoutine(InstallReferrerHelper::WaitForReferralString());  // a second waiter asks nothing more
    // The routines advance with the runtime's steps; by the third, both waiters have seen the one
    // request end.
    h().Step(3);
    EXPECT_EQ(fake.requests(), 1);
    // A failed request counts as finished: the getter now yields "" instead of throwing, so
    // callers need no separate path for a device without a store.
    EXPECT_EQ(InstallReferrerHelper::GetReferrerString(), "");
    // Exactly one line, although two routines were waiting for the answer.
    EXPECT_EQ(
        CountLog("[MorvekKit] Failed to get install referrer: error 2, exception: no store", Engine::LogType::Error),
        1);
}

class EventsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        auto* go = h().runtime().CreateGameObject("Kit");
        net = go->AddComponent<Network::NetSystem>();
        net->SetBaseUrl(server().url());
        api = std::make_shared<MorvekRestAPI>(net, "1.0", "0.6.44", "");
    }
    // Obtained from AddComponent and attached to the "Kit" object; the fixture never deletes it.
    Network::NetSystem* net = nullptr;
    std::shared_ptr<MorvekRestAPI> api;
};

// SetUp has built the API but not handed it to Init, so both entry points must refuse with the
// typed error before they touch the queue.
TEST_F(EventsTest, SendingBeforeInitRaisesTheNotInitialisedError) {
    EXPECT_THROW(MorvekKit::Events::MorvekKitEvents::TrackSimpleEvent("game_start", Engine::Json::Object()),
                 MorvekKit::Events::NotInitializedError);
    EXPECT_THROW(MorvekKit::Events::MorvekKitEvents::TrackEvent("e", "{}"), MorvekKit::Events::NotInitializedError);
}

TEST_F(EventsTest, SimpleEventsAreTaggedByTheirCountAndCarryUserMinusOneWithoutAStoredUser) {
    MorvekKit::Events::MorvekKitEvents::Init(api, "1.0");
    auto first =
        MorvekKit::Events::MorvekKitEvents::TrackSimpleEvent("game_start", Engine::Json::Object({{"level", 3}}));
    auto second =
        MorvekKit::Events::MorvekKitEvents::TrackSimpleEvent("game_start", Engine::Json::Object({{"level", 4}}));
    // The number is the count of simple events sent before this one, so the first gets 0. It sets
    // apart requests that share a name.
    EXPECT_EQ(first->Tag(), "simpleEvent_0");
    EXPECT_EQ(second->Tag(), "simpleEvent_1");
    // No step has run since the calls, so both requests still wait in the queue and their bodies
    // can be inspected without the server.
    EXPECT_EQ(net->QueuedCount(), 2u);
    auto body = nlohmann::json::parse(*first->Request.postData);
    // The id travels as text, and "-1" stands in while no user is stored.
    EXPECT_EQ(body["user"]["id"], "-1");
    EXPECT_EQ(body["event"]["type"], "game_start");
    // Indexing a non-const json with a missing key adds a null, so this holds both for an explicit
    // null and for an absent member.
    EXPECT_TRUE(body["event"]["description"].is_null());
    EXPECT_EQ(body["event"]["data"]["level"], 3);
    EXPECT_EQ(body["source"]["pluginVersion"], "0.6.44");
    EXPECT_EQ(body["source"]["deviceId"], "records-device");
    EXPECT_EQ(body["user"]["platform"], "google");
    EXPECT_EQ(body["user"]["country"], "US");
    EXPECT_EQ(first->Request.url, "/api/v1/event/sink");
}

TEST_F(EventsTest, ComplexEventsNeedARegisteredNameAndAStep) {
    MorvekKit::Events::MorvekKitEvents::Init(api, "1.0");
    // An unknown name is answered with nullptr and an error line, not with an exception as before
    // Init, so callers have to check the result.
    EXPECT_EQ(MorvekKit::Events::MorvekKitEvents::TrackComplexEvent("funnel", {1}, "d", Engine::Json::Object()),
              nullptr);
    EXPECT_EQ(CountLog("Complex event funnel is not registered!", Engine::LogType::Error), 1);
    MorvekKit::Events::MorvekKitEvents::RegisterComplexEvent("funnel", "the funnel");
    // The second registration only warns. The body checked below still carries "the funnel", so
    // the first description stays.
    MorvekKit::Events::MorvekKitEvents::RegisterComplexEvent("funnel", "again");
    EXPECT_EQ(CountLog("Complex event funnel is already registered.", Engine::LogType::Warning), 1);
    EXPECT_EQ(MorvekKit::Events::MorvekKitEvents::TrackComplexEvent("funnel", {}, "d", Engine::Json::Object()),
              nullptr);
    EXPECT_EQ(CountLog("Complex event must contain at least one step!", Engine::LogType::Error), 1);
    // Steps become a chain, not an array: {1, 2} gives an elem with step 1 whose own elem has step
    // 2. The description "last" sits on the innermost one, whose elem is null to end the chain.
    auto r = MorvekKit::Events::MorvekKitEvents::TrackComplexEvent("funnel", {1, 2}, "last",
                                                                   Engine::Json::Object({{"k", "v"}}));
    ASSERT_NE(r, nullptr);
    // The two refused calls took no number, so the first accepted event is still 0.
    EXPECT_EQ(r->Tag(), "complexEvent_0");
    auto body = nlohmann::json::parse(*r->Request.postData);
    EXPECT_EQ(body["event"]["description"], "the funnel");
    EXPECT_EQ(body["event"]["elem"]["step"], 1);
    EXPECT_EQ(body["event"]["elem"]["elem"]["step"], 2);
    EXPECT_EQ(body["event"]["elem"]["elem"]["description"], "last");
    EXPECT_TRUE(body["event"]["elem"]["elem"]["elem"].is_null());
    const int64_t happened = body["event"]["elem"]["elem"]["happened"];
    EXPECT_GT(happened, 0);
}

TEST(TrackEventRequestBody, EscapesTheNameAndRefusesAPayloadThatIsNotJson) {
    TrackEventRequest r("a\"b", R"({"x":1})");
    auto body = nlohmann::json::parse(*r.Request.postData);
    // The event member is a string holding JSON text, not a nested object. The quote in the name
    // is therefore escaped once inside that text, and the whole text again by the body; this is
    // how it looks after one parse.
    EXPECT_EQ(body["event"], "{ \"a\\\"b\" : {\"x\":1} }");
    // The payload is checked in the constructor, so a bad one never becomes a request that could
    // be queued.
    EXPECT_THROW(TrackEventRequest("e", "{not json"), std::invalid_argument);
}

TEST(RequestContext, QueryParametersArePercentEncoded) {
    Network::RequestHttpContext c("/event", "t");
    c.getParams = std::map<std::string, std::string>{{"a b", "x&y"}, {"c", "1"}};
    // Names and values are encoded but the separators between them are not: the blank turns into
    // %20, and the '&' inside a value into %26 so that it cannot start a new parameter. The
    // std::map fixes the order.
    EXPECT_EQ(c.GetUrlWithGetParams(), "/event?a%20b=x%26y&c=1");
    // Form parameters and a raw body exclude each other, and even an empty map counts as having
    // form parameters.
    c.postParams = std::map<std::string, std::string>{};
    EXPECT_THROW(c.SetPostData("{}"), std::logic_error);
}

}  // namespace
}  // namespace KitTesting
