// Hostile replies: readers neither crash nor lose their defaults.
#include <gtest/gtest.h>

#include <string>

#include "FuzzReplyReaders.h"
#include "MorvekKit/RestAPI/Requests/AuthLoginRequest.h"
#include "MorvekKit/RestAPI/Requests/StatsInstallRequest.h"
#include "MorvekKit/Tools/SecretMask.h"

using namespace MorvekKit::RestAPI;

namespace {

// Held as std::string because one text contains a NUL: its explicit length of 19 keeps what
// follows, where a plain literal would end after six characters. Other rows nest 5000 deep, or
// give numbers too large for a double (1e400) or for 64 bits.
const std::string kHostile[] = {
    "",
    " ",
    "null",
    "[]",
    "\"text\"",
    "{",
    "{\"code\":",
    "{\"code\":null}",
    "{\"code\":5}",
    "{\"code\":{\"status\":\"401\"}}",
    "{\"code\":{\"status\":1e400}}",
    "{\"code\":{\"status\":99999999999999999999}}",
    "{\"user\":[1,2,3],\"userId\":\"7\"}",
    "{\"user\":{\"token\":{\"nested\":true},\"id\":-1.5}}",
    std::string(5000, '[') + std::string(5000, ']'),
    std::string("{\"code\":{\"message\":\"\xff\xfe\",\"status\":0}}"),
    std::string("{\"a\":\"\0\",\"token\":\"x", 19),  // a NUL inside, then an unterminated text
    "\"token\":\"unterminated",
    "{\"token\" : \"a\\\"b\", \"bill\":\"c\"}",
};

TEST(ReplyReaders, HostileRepliesNeitherCrashNorThrow) {
    // The size is passed along, so the NUL does not cut the input short. The message is cut to 60
    // characters because one row is 10000 long.
    for (const auto& t : kHostile)
        EXPECT_NO_THROW(FuzzReplyReaders(reinterpret_cast<const uint8_t*>(t.data()), t.size())) << t.substr(0, 60);
}

TEST(ReplyReaders, MalformedMembersKeepTheirDefaults) {
    for (const auto& t : kHostile) {
        // A new request for each text, so no value carries over from the row before.
        AuthLoginRequest login(LoginData{});
        login.SetResponse(t);
        auto reply = login.GetResponse();
        // Even empty or broken text yields a reply object, so callers may read its fields at once.
        ASSERT_NE(reply, nullptr);
        EXPECT_TRUE(reply->user.token.empty()) << t.substr(0, 60);
        // Members of the wrong type are left alone, not converted: an id of -1.5 and a status of
        // "401" both stay 0.
        EXPECT_EQ(reply->user.id, 0) << t.substr(0, 60);
        EXPECT_EQ(login.Error.status, 0) << t.substr(0, 60);
        StatsInstallRequest install(StatsInstallData{});
        install.SetResponse(t);
        EXPECT_EQ(install.GetResponse()->userId, 0) << t.substr(0, 60);
    }
}

// Guards the tests above, which a reader that ignored its input would also pass. The code part
// goes to the request's Error, the user part to the reply.
TEST(ReplyReaders, AWellFormedReplyIsRead) {
    AuthLoginRequest login(LoginData{});
    login.SetResponse(R"({"code":{"message":"m","status":3},"user":{"id":9,"token":"t","name":"n"}})");
    EXPECT_EQ(login.Error.status, 3);
    EXPECT_EQ(login.Error.message, "m");
    EXPECT_EQ(login.GetResponse()->user.id, 9);
    EXPECT_EQ(login.GetResponse()->user.token, "t");
}

// A value is masked only if it is a string that follows a secret key and a colon. The word as a
// value, in an array or before a number is left as it is. An escaped quote does not end the value,
// and an unterminated one is masked to the end of the text and given a closing quote.
TEST(SecretMaskTest, MasksOnlyTheSecretValues) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {R"({"token":"abc","x":"token"})", R"({"token":"***","x":"token"})"},
        {R"({"user":{"token" : "a\"b"},"bill":"c","sig":"d"})",
         R"({"user":{"token" : "***"},"bill":"***","sig":"***"})"},
        {R"({"token":5})", R"({"token":5})"},
        {R"(["token","bill"])", R"(["token","bill"])"},
        {R"({"token":"unterminated)", R"({"token":"***")"},
    };
    for (const auto& c : cases) EXPECT_EQ(MorvekKit::SecretMask::Mask(c.in), c.out) << c.in;
}

}  // namespace
