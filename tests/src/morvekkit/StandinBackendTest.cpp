// The stand-in backend itself: the older kit's routes, the shared user table, payments, admin.
#include <nlohmann/json.hpp>

#include "KitFixture.h"
#include "MorvekKit/Network/NetSystem.h"
#include "MorvekKit/RestAPI/MorvekKitRestAPI.h"
#include "MorvekKit/RestAPI/Requests/AuthLiveRequest.h"
#include "MorvekKit/Tools/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <openssl/hmac.h>

using nlohmann::json;

namespace KitTesting {
namespace {

// HMAC-SHA256 as lower-case hex, high half of each byte first, so 0x4f gives "4f". The buffer fits
// the largest digest; len says how much of it was filled, here 32 bytes and so 64 characters.
std::string Hmac(const std::string& key, const std::string& text) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), mac, &len);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[mac[i] >> 4];
        out += hex[mac[i] & 15];
    }
    return out;
}

class StandinTest : public KitFixture {
protected:
    // Looks only at the reply's body, never at the HTTP status, so refusals are checked through
    // code.status. An empty token means that no token header is sent.
    json Post(const std::string& path, const json& body, const std::string& token = "") {
        return json::parse(server().Post(path, body.dump(), token));
    }
};

TEST_F(StandinTest, BothKitsShareOneUserTableAndOneInstallCounter) {
    auto install = Post("/api/v1/stats/install", {{"deviceId", "d1"}});
    EXPECT_EQ(install["id"], 1);
    // The same device gets user 1 again through the other kit's route. With restore "True" it gets
    // a new id, 2, and the unknown device then gets 3, so all routes draw on one counter.
    EXPECT_EQ(Post("/stats/install", {{"deviceId", "d1"}, {"restore", "False"}})["userId"], 1);
    EXPECT_EQ(Post("/stats/install", {{"deviceId", "d1"}, {"restore", "True"}})["userId"], 2);
    EXPECT_EQ(Post("/stats/install", {{"deviceId", "d2"}})["userId"], 3);

    // An install alone does not make a device able to log in; auth/start has to come first. After
    // that the login works through the other kit's route too.
    EXPECT_GT(Post("/api/v1/auth/login", {{"deviceId", "d1"}})["code"]["status"].get<int>(), 0);
    auto started = Post("/api/v1/auth/start", {{"deviceId", "d1"}});
    ASSERT_EQ(started["code"]["status"], 0);
    auto login = Post("/auth/login", {{"deviceId", "d1"}});
    ASSERT_EQ(login["code"]["status"], 0);
    const std::string token = login["user"]["token"];
    EXPECT_NE(token, started["user"]["token"].get<std::string>());  // a fresh token per login
    EXPECT_EQ(Post("/api/v1/auth/test", json::object(), token)["code"]["status"], 0);
    EXPECT_GT(Post("/api/v1/auth/test", json::object(), "wrong")["code"]["status"].get<int>(), 0);
    // These routes answer a wrong or missing token with exactly 401, where the /api/v1 one is only
    // held to a status above 0.
    EXPECT_EQ(Post("/auth/launch", json::object(), "wrong")["code"]["status"], 401);
    EXPECT_EQ(Post("/auth/live", json::object())["code"]["status"], 401);
    EXPECT_EQ(Post("/api/v1/auth/country", json::object(), token)["country"], "US");
}

TEST_F(StandinTest, PaymentsVerifyTheBillsSignatureAndKnowRepeatedOrders) {
    const std::string token = NewUserToken("payer");
    // The signature covers this exact text. The bill is sent as a JSON string, so its bytes
    // survive the trip; reordering its members or adding blanks would break the match.
    const std::string bill = R"({"orderId":"GPA.1","productId":"coins"})";
    const std::string sig = Hmac(StandinProcess::kReceiptKey, bill);
    auto first = Post("/api/v1/pay/google", {{"bill", bill}, {"sig", sig}}, token);
    EXPECT_EQ(first["success"], true);
    EXPECT_EQ(first["firstBuy"], true);
    // The same order through the other route is still a success, but no longer a first buy, so
    // orders are remembered across both kits.
    auto again = Post("/external/pay/google", {{"bill", bill}, {"sig", sig}}, token);
    EXPECT_EQ(again["success"], true);
    EXPECT_EQ(again["firstBuy"], false);
    auto forged = Post("/api/v1/pay/google", {{"bill", bill}, {"sig", "00"}}, token);
    EXPECT_EQ(forged["success"], false);
    EXPECT_NE(forged["code"]["status"], 0);
}

TEST_F(StandinTest, RecordsMaskSecretsAndNoteTheTokenState) {
    const std::string token = NewUserToken("recorded");
    Post("/external/pay/google", {{"bill", "B-1"}, {"sig", "S-1"}}, token);
    Post("/auth/live", json::object(), "forged");
    auto record = server().Record();
    // Three entries for two posts in sight: NewUserToken sends a request of its own, without a
    // token, which is entry 0.
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0]["token"], "absent");
    EXPECT_EQ(record[1]["token"], "valid");
    EXPECT_EQ(record[2]["token"], "invalid");
    // The recorded body is itself JSON text, so it needs a second parse.
    EXPECT_EQ(json::parse(record[1]["body"].get<std::string>())["bill"], "***");
    // The whole record is searched, so neither the signature nor the token may turn up in any
    // field; only the token's state is noted.
    EXPECT_EQ(record.dump().find("S-1"), std::string::npos);
    EXPECT_EQ(record.dump().find(token), std::string::npos);
}

TEST_F(StandinTest, AdminSetsTheCountryAndRefusesBadFaults) {
    const std::string token = NewUserToken("country");
    ASSERT_EQ(server().Post("/_admin/country", R"({"country":"DE"})"), R"({"code":{"message":"","status":0}})");
    EXPECT_EQ(Post("/api/v1/auth/country", json::object(), token)["country"], "DE");
    // Fault throws when the backend does not answer 200: here for an unknown kind, next for a
    // fault that names no route.
    EXPECT_THROW(server().Fault({{"route", "/auth/live"}, {"kind", "meltdown"}}), std::runtime_error);
    EXPECT_THROW(server().Fault({{"kind", "http500"}}), std::runtime_error);
    // Reset puts the country back to US; a new token is fetched for the check after it.
    server().Reset();
    EXPECT_EQ(Post("/api/v1/auth/country", json::object(), NewUserToken("country"))["country"], "US");
}

TEST_F(StandinTest, SingleRequestGoesOutsideTheQueueWithItsOwnLogPrefix) {
    auto* go = h().runtime().CreateGameObject("Kit");
    auto* net = go->AddComponent<MorvekKit::Network::NetSystem>();
    net->SetBaseUrl(server().url());
    net->SetAuthToken(NewUserToken("single"));
    h().Step();
    auto r = std::make_shared<MorvekKit::RestAPI::AuthLiveRequest>();
    net->SingleRequest(r);
    ASSERT_TRUE(StepUntil([&] { return r->IsComplete; }, 10));
    EXPECT_EQ(r->Error.status, 0);
    EXPECT_EQ(net->QueuedCount(), 0u);
    // The spelling "[Independed]" is part of the expected log text and has to match the sender's
    // exactly.
    EXPECT_EQ(CountLog("[Independed] <color=yellow>/auth/live request:</color>"), 1);
    EXPECT_EQ(CountLog("[Independed] <color=#FFCC00>/auth/live response:</color>"), 1);
}

TEST(KitLogger, ErrorOnlySilencesPlainLinesAndPrefixesTheRest) {
    Engine::Debug::Clear();
    MorvekKit::Logger::Mode = MorvekKit::LoggerMode::ErrorOnly;
    MorvekKit::Logger::Log("quiet");
    MorvekKit::Logger::LogWarning("careful");
    MorvekKit::Logger::LogError("broken");
    // "quiet" left no entry, so the warning is entry 0 and the error entry 1.
    ASSERT_EQ(Engine::Debug::Entries().size(), 2u);
    EXPECT_EQ(Engine::Debug::Entries()[0].message, "[MorvekKit] careful");
    EXPECT_EQ(Engine::Debug::Entries()[1].type, Engine::LogType::Error);
    MorvekKit::Logger::Mode = MorvekKit::LoggerMode::Verbose;
    MorvekKit::Logger::Log("loud");
    EXPECT_EQ(Engine::Debug::Entries().back().message, "[MorvekKit] loud");
    // A value outside the named modes throws even for a plain line.
    MorvekKit::Logger::Mode = static_cast<MorvekKit::LoggerMode>(7);
    EXPECT_THROW(MorvekKit::Logger::Log("x"), std::logic_error);
    // The mode is static, so it must be put back or later tests in this process would log with the
    // invalid one.
    MorvekKit::Logger::Mode = MorvekKit::LoggerMode::ErrorOnly;
}

TEST(KitRestApiHolder, WarnsWhenReadUnsetAndWhenReplaced) {
    Engine::Debug::Clear();
    MorvekKit::RestAPI::MorvekKitRestAPI::Reset();
    EXPECT_EQ(MorvekKit::RestAPI::MorvekKitRestAPI::Instance(), nullptr);
    // A null net is enough because nothing is sent; only the holder is tested.
    auto api = std::make_shared<MorvekKit::RestAPI::MorvekRestAPI>(nullptr, "1", "0.6.44", "");
    MorvekKit::RestAPI::MorvekKitRestAPI::SetInstance(api);
    // The first call after Reset is silent. The second logs even though the pointer is the same,
    // which with the early read makes two entries.
    MorvekKit::RestAPI::MorvekKitRestAPI::SetInstance(api);
    ASSERT_EQ(Engine::Debug::Entries().size(), 2u);
    EXPECT_EQ(Engine::Debug::Entries()[0].message,
              "Trying to access MorvekKit RestAPI but it was not initialized yet!");
    EXPECT_EQ(Engine::Debug::Entries()[1].message, "MorvekKit RestAPI instance has already been initialized!");
    MorvekKit::RestAPI::MorvekKitRestAPI::Reset();
}

}  // namespace
}  // namespace KitTesting
