/*
 * Exercises the JSON value on its own: building, typed reads, parsing, comparing and dumping.
 * Reads of the wrong kind give a fallback or an empty result instead of throwing, and failed
 * parses give nothing plus an error text.
 */
#include <gtest/gtest.h>

#include "engine/formats/Json.h"

using Engine::Json;

namespace {

TEST(Json, BuildsNestedPayloadsInInsertionOrder) {
    Json payload;
    // Indexing an empty value by a key turns it into an object, so nested members need no setup.
    payload["tutorial"]["userid"] = -1;
    payload["tutorial"]["pickup_id"] = "key";
    payload["z"] = Json::Array({1, 2.5, "", nullptr, false});
    payload["a"] = Json::Object();
    EXPECT_EQ(payload.Dump(), R"({"tutorial":{"userid":-1,"pickup_id":"key"},"z":[1,2.5,"",null,false],"a":{}})");
}

TEST(Json, NumbersStayNumbersOfTheirKind) {
    EXPECT_EQ(Json(5).Dump(), "5");
    EXPECT_EQ(Json(5.0).Dump(), "5.0");
    // Written as the shortest text for a float; widened to double it would read 0.10000000149.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    EXPECT_EQ(Json(int64_t{1} << 62).Dump(), "4611686018427387904");
    EXPECT_TRUE(Json(5u).IsInt());
    EXPECT_EQ(Json(7.0).AsInt(), 7);
    // 7.0 is whole and converts, but 7.5 would lose its fraction, so the fallback is returned.
    EXPECT_EQ(Json(7.5).AsInt(-1), -1);
    EXPECT_EQ(Json("7").AsInt(-1), -1);
    EXPECT_EQ(Json(3).AsDouble(), 3.0);
}

TEST(Json, ParseAndDumpRoundTrip) {
    const char* text = R"({"b":[1,-2,3.25,"x",{"y":null}],"a":true,"e":"","u":"Ж"})";
    std::string error;
    auto parsed = Json::Parse(text, &error);
    ASSERT_TRUE(parsed) << error;
    // The input is already in the compact form and member order is kept, so the texts match
    // exactly.
    EXPECT_EQ(parsed->Dump(), text);
    EXPECT_EQ(parsed->Find("u")->AsString(), "Ж");
    auto again = Json::Parse(parsed->Dump(true));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *parsed);
}

TEST(Json, MalformedTextGivesNothingAndAnError) {
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"open"}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    std::string error;
    EXPECT_FALSE(Json::Parse(std::string(10000, '[') + std::string(10000, ']'), &error));
    EXPECT_NE(error.find("nested"), std::string::npos);
}

TEST(Json, EqualityIgnoresMemberOrderButNotArrayOrder) {
    // Whole and floating numbers of equal value compare equal, here 1 and 1.0.
    EXPECT_EQ(Json::Object({{"a", 1}, {"b", 2}}), Json::Object({{"b", 2}, {"a", 1.0}}));
    EXPECT_FALSE(Json::Array({1, 2}) == Json::Array({2, 1}));
    EXPECT_FALSE(Json::Object({{"a", 1}}) == Json::Object({{"a", 1}, {"b", 2}}));
    EXPECT_FALSE(Json("1") == Json(1));
}

TEST(Json, AccessOnTheWrongKindIsSafe) {
    Json text("abc");
    EXPECT_EQ(text.Find("x"), nullptr);
    EXPECT_TRUE(text.Items().empty());
    EXPECT_EQ(text.Size(), 0u);
    EXPECT_EQ(Json(3).AsString(), "");
    text["k"] = 1;  // replaced by an object
    EXPECT_EQ(text.Dump(), R"({"k":1})");
    Json list;
    // Pushing to an empty value makes it an array.
    list.Push("a");
    list.Push(Json::Object({{"b", nullptr}}));
    EXPECT_EQ(list.Dump(), R"(["a",{"b":null}])");
}

TEST(Json, InvalidUtf8IsReplacedWhenDumped) {
    // The last byte opens a two-byte UTF-8 sequence that never ends; it comes out as U+FFFD, the
    // three bytes expected below.
    Json j("a\xc3");
    std::string out;
    ASSERT_NO_THROW(out = j.Dump());
    EXPECT_EQ(out, "\"a\xEF\xBF\xBD\"");
}

}  // namespace
