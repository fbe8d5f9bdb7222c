/*
 * Sends records through JSON and back by way of their Fields methods, which serve both writing and
 * reading. Reading knows two grades of trouble: text that is malformed or not an object makes
 * FromJson return false and leaves the record alone, while a member of the wrong type keeps its
 * default, is named in the error text and still lets the call return true. ToJson writes absent
 * optionals as default values, ToGeneralJson as null.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats/JsonUtility.h"

using Engine::FieldVisitor;
using Engine::Json;
using Engine::JsonUtility;

namespace {

// Written as its number, so Green is 1; the name as text is refused on reading.
enum class Tint { Red, Green, Blue };

struct Item {
    std::string id;
    int count = 0;
    void Fields(FieldVisitor& f) {
        f("id", id);
        f("count", count);
    }
    bool operator==(const Item&) const = default;
};

// Covers the kinds of field the visitor handles, including nested containers. Several defaults are
// not zero or empty, so a kept default can be told from a cleared value.
struct Profile {
    int coins = 10;
    int64_t big = 0;
    float rate = 0.5f;
    double exact = 0.0;
    bool premium = false;
    std::string name = "anon";
    Tint tint = Tint::Green;
    Item main;
    std::vector<Item> items;
    std::map<std::string, int> scores;
    std::optional<std::string> nick;
    std::optional<Item> best;
    std::vector<std::optional<int>> slots;
    std::map<std::string, std::vector<Item>> byRoom;

    // The order of these calls is the order of the members in the written text.
    void Fields(FieldVisitor& f) {
        f("coins", coins);
        f("big", big);
        f("rate", rate);
        f("exact", exact);
        f("premium", premium);
        f("name", name);
        f("tint", tint);
        f("main", main);
        f("items", items);
        f("scores", scores);
        f("nick", nick);
        f("best", best);
        f("slots", slots);
        f("byRoom", byRoom);
    }
    // Compares every member, so a field that is added but left out of Fields fails the round trip
    // once Filled gives it a value.
    bool operator==(const Profile&) const = default;
};

// GoogleTest finds this by its name and uses it to show a failed comparison as JSON instead of raw
// bytes.
void PrintTo(const Profile& p, std::ostream* os) { *os << JsonUtility::ToJson(p); }

// Every field differs from its default, so a field lost in a round trip shows up.
Profile Filled() {
    Profile p;
    p.coins = -7;
    // This is 2^53 + 1; a detour through a double would bring back 9007199254740992.
    p.big = 9007199254740993LL;  // not representable as a double
    p.rate = 0.1f;
    p.exact = 2.5;
    p.premium = true;
    // Non-ASCII letters, quotes and a line break make the writer encode and escape.
    p.name = "Игрок \"one\"\n";
    p.tint = Tint::Blue;
    p.main = {"hall", 2};
    p.items = {{"key", 1}, {"egg", 3}};
    p.scores = {{"a", 1}, {"b", 2}};
    p.nick = "nick";
    p.best = Item{"best", 9};
    p.slots = {1, 2, 3};
    p.byRoom = {{"hall", {{"k", 1}}}, {"attic", {}}};
    return p;
}

TEST(JsonUtilityWrite, WritesEveryFieldInDeclarationOrderWithAbsentAsDefault) {
    Profile p;
    EXPECT_EQ(JsonUtility::ToJson(p),
              R"({"coins":10,"big":0,"rate":0.5,"exact":0.0,"premium":false,"name":"anon","tint":1,)"
              R"("main":{"id":"","count":0},"items":[],"scores":{},"nick":"","best":{"id":"","count":0},)"
              R"("slots":[],"byRoom":{}})");
}

TEST(JsonUtilityWrite, FloatsUseTheirShortestText) {
    Profile p;
    p.rate = 0.1f;
    // The comma belongs to the search, so a longer text such as 0.10000000149 does not match.
    EXPECT_NE(JsonUtility::ToJson(p).find("\"rate\":0.1,"), std::string::npos);
}

TEST(JsonUtilityWrite, PrettyTextReadsBackTheSame) {
    Profile p = Filled();
    std::string pretty = JsonUtility::ToJson(p, true);
    EXPECT_NE(pretty.find('\n'), std::string::npos);
    Profile back;
    ASSERT_TRUE(JsonUtility::FromJson(pretty, back));
    EXPECT_EQ(back, p);
}

TEST(JsonUtilityWrite, InvalidUtf8InATextIsReplacedNotThrown) {
    Profile p;
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape. The byte 0xFF never occurs in valid UTF-8.
    p.name = "a\xff" "b";
    std::string text;
    ASSERT_NO_THROW(text = JsonUtility::ToJson(p));
    EXPECT_TRUE(JsonUtility::IsJsonObject(text));
}

TEST(JsonUtilityRead, RoundTripsEveryKindOfField) {
    Profile p = Filled();
    std::string text = JsonUtility::ToJson(p);
    Profile back;
    // Starts non-empty to prove that a read without problems clears it.
    std::string error = "stale";
    ASSERT_TRUE(JsonUtility::FromJson(text, back, &error)) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(back, p);
    EXPECT_EQ(back.big, 9007199254740993LL);
}

TEST(JsonUtilityRead, GeneralTextRoundTripsAbsentOptionals) {
    Profile p = Filled();
    p.nick.reset();
    p.best.reset();
    p.slots = {std::nullopt, 2, std::nullopt};
    // Starts filled, so the nulls have to clear values that are there. The plain writer would not
    // do here: its "" and 0 would read back as present values.
    Profile back = Filled();
    ASSERT_TRUE(JsonUtility::FromJson(JsonUtility::ToGeneralJson(p), back));
    EXPECT_EQ(back, p);
}

TEST(JsonUtilityRead, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    Profile p;
    std::string error;
    // Members without a field are skipped with all their content, at the top level and inside
    // "main", and are not reported as problems.
    ASSERT_TRUE(JsonUtility::FromJson(R"({"zzz":{"deep":[1,2]},"coins":3,"main":{"count":4,"other":true}})", p, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(p.coins, 3);
    EXPECT_EQ(p.name, "anon");
    EXPECT_EQ(p.rate, 0.5f);
    EXPECT_EQ(p.main.count, 4);
    EXPECT_EQ(p.main.id, "");
}

TEST(JsonUtilityRead, NullMembersKeepDefaultsAndEmptyOptionals) {
    Profile p;
    // Null means "absent" to an optional, so it loses this old value, while a plain field keeps
    // what it has.
    p.nick = "old";
    ASSERT_TRUE(JsonUtility::FromJson(R"({"coins":null,"name":null,"main":null,"items":null,"nick":null,"best":null})", p));
    EXPECT_EQ(p.coins, 10);
    EXPECT_EQ(p.name, "anon");
    EXPECT_FALSE(p.nick.has_value());
    EXPECT_FALSE(p.best.has_value());
}

TEST(JsonUtilityRead, NestedListsMapsAndOptionals) {
    Profile p;
    ASSERT_TRUE(JsonUtility::FromJson(
        R"({"slots":[1,null,3,null],"best":{"id":"b"},"nick":"n",)"
        R"("byRoom":{"hall":[{"id":"k","count":1},{"id":"m"}],"attic":[]},"scores":{"x":5}})",
        p));
    ASSERT_EQ(p.slots.size(), 4u);
    EXPECT_EQ(p.slots[0], 1);
    EXPECT_FALSE(p.slots[1].has_value());
    EXPECT_EQ(p.slots[2], 3);
    EXPECT_FALSE(p.slots[3].has_value());
    ASSERT_TRUE(p.best.has_value());
    // The text gives no count, so the new item keeps its own default of 0.
    EXPECT_EQ(*p.best, (Item{"b", 0}));
    EXPECT_EQ(p.nick, "n");
    ASSERT_EQ(p.byRoom.size(), 2u);
    EXPECT_EQ(p.byRoom["hall"], (std::vector<Item>{{"k", 1}, {"m", 0}}));
    EXPECT_TRUE(p.byRoom["attic"].empty());
    EXPECT_EQ(p.scores, (std::map<std::string, int>{{"x", 5}}));
}

struct WrongType {
    const char* text;
    // Nested members are written as a path, such as items[0].count.
    const char* path;  // the member named in the problem
};

class JsonUtilityWrongType : public testing::TestWithParam<WrongType> {};

TEST_P(JsonUtilityWrongType, KeepsTheDefaultAndReportsTheMember) {
    Profile p;
    std::string error;
    // A wrong type in one member is not a failed read: the result stays true and the problem is
    // found only in the error text.
    ASSERT_TRUE(JsonUtility::FromJson(GetParam().text, p, &error));
    EXPECT_NE(error.find(GetParam().path), std::string::npos) << error;
    // Everything else still reads: "name" is valid in every case.
    EXPECT_EQ(p.name, "read");
    Profile defaults;
    defaults.name = "read";
    // The element is copied over, so its content is not checked here; the comparison covers the
    // other fields.
    if (p.items.size() == 1) defaults.items = p.items;  // the nested case keeps its readable part
    EXPECT_EQ(p, defaults);
}

// The number cases each miss their field in one way: 1.5 has a fraction, 4294967296 is 2^32 and
// past an int, 1e30 is past a 64-bit integer (about 9.2e18) and 1e300 past a float (about 3.4e38).
// Booleans and enums are strict too: 1 is not true, and "Blue" is not a Tint.
INSTANTIATE_TEST_SUITE_P(
    Members, JsonUtilityWrongType,
    testing::Values(WrongType{R"({"name":"read","coins":"many"})", "coins"},
                    WrongType{R"({"name":"read","coins":1.5})", "coins"},
                    WrongType{R"({"name":"read","coins":4294967296})", "coins"},
                    WrongType{R"({"name":"read","big":1e30})", "big"},
                    WrongType{R"({"name":"read","rate":1e300})", "rate"},
                    WrongType{R"({"name":"read","rate":"fast"})", "rate"},
                    WrongType{R"({"name":"read","premium":1})", "premium"},
                    WrongType{R"({"name":"read","tint":"Blue"})", "tint"},
                    WrongType{R"({"name":"read","main":[]})", "main"},
                    WrongType{R"({"name":"read","items":{}})", "items"},
                    WrongType{R"({"name":"read","scores":[1]})", "scores"},
                    WrongType{R"({"name":"read","items":[{"id":"a","count":"x"}]})", "items[0].count"},
                    WrongType{R"({"name":"read","items":[5]})", "items[0]"}));

TEST(JsonUtilityRead, AWrongTypedMapValueIsReportedWithItsKey) {
    Profile p;
    std::string error;
    ASSERT_TRUE(JsonUtility::FromJson(R"({"scores":{"a":"x","b":2}})", p, &error));
    EXPECT_NE(error.find("scores.a"), std::string::npos) << error;
    // The bad value leaves its key in the map with 0, and the entry after it is still read.
    EXPECT_EQ(p.scores, (std::map<std::string, int>{{"a", 0}, {"b", 2}}));
}

TEST(JsonUtilityRead, AnIntegralFloatReadsAsAnInteger) {
    Profile p;
    ASSERT_TRUE(JsonUtility::FromJson(R"({"coins":5.0,"big":-3.0})", p));
    // A number with a zero fraction loses nothing as an integer, unlike the 1.5 refused above.
    EXPECT_EQ(p.coins, 5);
    EXPECT_EQ(p.big, -3);
}

class JsonUtilityMalformed : public testing::TestWithParam<std::string> {};

TEST_P(JsonUtilityMalformed, ReturnsFalseWithAnErrorAndLeavesTheRecord) {
    // Starts filled, so any field that was reset or partly read before the error would show in the
    // comparison.
    Profile p = Filled();
    std::string error;
    EXPECT_FALSE(JsonUtility::FromJson(GetParam(), p, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(p, Filled());
}

// Besides broken text this holds valid JSON that is not an object, such as a list, null and 12,
// and an object followed by a second one. The trailing-comma case has a readable "coins" before
// its fault, and that value must not reach the record.
INSTANTIATE_TEST_SUITE_P(Texts, JsonUtilityMalformed,
                         testing::Values("", "   ", "{", R"({"coins":})", R"({"coins":1,})", "{} {}", "[1,2]", "null",
                                         "\"text\"", "12", std::string(100000, '[')));

TEST(JsonUtilityRead, DeepNestingIsRefusedWithAnError) {
    // "a" is not a field of the record, so the depth limit applies even to content that would be
    // ignored.
    std::string deep = R"({"a":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    Profile p;
    std::string error;
    EXPECT_FALSE(JsonUtility::FromJson(deep, p, &error));
    EXPECT_NE(error.find("nested"), std::string::npos) << error;
}

struct Event {
    std::string type;
    std::optional<std::string> description;
    std::optional<int> step;
    // Holds any JSON value as it is, with no fixed shape.
    Json data;
    void Fields(FieldVisitor& f) {
        f("type", type);
        f("description", description);
        f("step", step);
        f("data", data);
    }
};

TEST(JsonUtilityGeneral, WritesAbsentValuesAsNullAndFreeFormJsonAsItIs) {
    Event e;
    e.type = "game_start";
    e.data = Json::Object({{"tutorial", Json::Object({{"userid", -1}, {"rate", 0.25}, {"", ""}})}});
    // Both optionals are unset and come out as null, while the empty key and empty text inside the
    // free-form part pass through unchanged.
    EXPECT_EQ(JsonUtility::ToGeneralJson(e),
              R"({"type":"game_start","description":null,"step":null,"data":{"tutorial":{"userid":-1,"rate":0.25,"":""}}})");
    // The plain writer writes the defaults instead.
    EXPECT_EQ(JsonUtility::ToJson(e), R"({"type":"game_start","description":"","step":0,"data":{"tutorial":{"userid":-1,"rate":0.25,"":""}}})");
}

TEST(JsonUtilityGeneral, FreeFormJsonReadsBackWhateverItsShape) {
    Event e;
    ASSERT_TRUE(JsonUtility::FromJson(R"({"type":"t","data":[1,"two",{"three":[3.5,null,true]}]})", e));
    // The free-form field accepts a list as readily as an object, and the null inside it stays a
    // null.
    EXPECT_EQ(e.data, Json::Array({1, "two", Json::Object({{"three", Json::Array({3.5, nullptr, true})}})}));
    Event missing;
    // A free-form field that the text does not mention keeps its value, like other fields.
    missing.data = "kept";
    ASSERT_TRUE(JsonUtility::FromJson(R"({"type":"t"})", missing));
    EXPECT_EQ(missing.data, Json("kept"));
}

struct IsObjectCase {
    const char* text;
    bool object;
};

TEST(JsonUtilityIsJsonObject, Table) {
    // Space around the object is accepted. Anything else after it is not, nor are single quotes, a
    // trailing comma or an object written inside a text.
    const IsObjectCase cases[] = {
        {"{}", true},           {"  {\"a\":1}\n", true}, {R"({"a":{"b":[]}})", true}, {"", false},
        {"[]", false},          {"null", false},         {"\"{}\"", false},          {"1", false},
        {"{", false},           {"{} x", false},         {"{'a':1}", false},         {R"({"a":1,})", false},
        {"<html></html>", false},
    };
    for (auto& c : cases) EXPECT_EQ(JsonUtility::IsJsonObject(c.text), c.object) << c.text;
}

}  // namespace
