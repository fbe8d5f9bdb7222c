/*
 * Checks Utf8::Decode and Utf8::Encode on well-formed text and on input that is not valid Unicode.
 * Bad input in either direction gives replacement characters, not an error.
 */
#include "engine/localization/Utf8.h"

#include <gtest/gtest.h>

namespace Utf8 = Engine::Utf8;

namespace {

TEST(Utf8, DecodesEveryLengthAndRoundTrips) {
    // The six characters take 1, 2, 2, 2, 3 and 4 bytes, so each UTF-8 length occurs.
    const std::string text = "a\u00E9\u0416\u05E9\u20AC\U0001F600";
    const std::u32string cps = Utf8::Decode(text);
    EXPECT_EQ(cps, (std::u32string{U'a', 0xE9, 0x416, 0x5E9, 0x20AC, 0x1F600}));
    EXPECT_EQ(Utf8::Encode(cps), text);
}

TEST(Utf8, MalformedBytesBecomeOneReplacementEachAndNeverOverrun) {
    // The count is one replacement per bad byte, not per sequence. Some literals are split because
    // a hex escape would otherwise swallow a following letter such as b.
    const std::pair<std::string, std::u32string> cases[] = {
        {"\xFF", {Utf8::kReplacement}},
        {"a\x80" "b", {U'a', Utf8::kReplacement, U'b'}},
        {"\xE2\x82", {Utf8::kReplacement, Utf8::kReplacement}},                        // truncated
        {"\xC0\xAF", {Utf8::kReplacement, Utf8::kReplacement}},                        // overlong '/'
        {"\xED\xA0\x80", {Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement}}, // surrogate
        {"\xF4\x90\x80\x80", std::u32string(4, Utf8::kReplacement)},                    // above U+10FFFF
        {"\xC3" "A", {Utf8::kReplacement, U'A'}},                                       // bad continuation
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(Utf8::Decode(bytes), expected) << ::testing::PrintToString(bytes);
    }
}

TEST(Utf8, EncodingInvalidCodePointsGivesReplacement) {
    // The first value is a surrogate and the second is one past the last code point, 0x10FFFF.
    EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

} // namespace
