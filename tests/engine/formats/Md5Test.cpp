/*
 * Pins MD5 digests of text and the conversions between UTF-8 strings and byte vectors against
 * fixed expected results. The digest checks for accented, emoji and CJK input depend on the same
 * replacement that the AsciiText table spells out: one question mark per code point, before
 * hashing. If both groups fail together, look at that replacement first, since the plain ASCII
 * digests do not depend on it.
 */
#include <gtest/gtest.h>

#include "engine/formats/Encoding.h"
#include "engine/formats/Md5.h"

using Engine::Encoding;
using Engine::Md5;

namespace {

struct Vector {
    const char* text;
    const char* digest;
};

TEST(Md5, Rfc1321SuiteInUpperCase) {
    // The last two inputs cross a block boundary. MD5 works on 64-byte blocks and appends at least
    // 9 bytes of padding and length, so 62 characters need 71 bytes and spill into a second block.
    const Vector suite[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (auto& v : suite) EXPECT_EQ(Md5::HashAscii(v.text), v.digest) << v.text;
}

TEST(Md5, EachNonAsciiCharacterIsHashedAsOneQuestionMark) {
    // The emoji literal is split before "b" because a hex escape takes every hex digit that
    // follows, so "\x80b" would be read as one oversized escape.
    const Vector cases[] = {
        {"h\xc3\xa9llo", "4C654B1E9F349696BE9B84F27A9965AA"},          // é (2 bytes) -> "h?llo"
        {"a\xf0\x9f\x98\x80" "b", "0166D849F21A9D699D896EA2A79A375F"},  // an emoji (4 bytes) -> "a?b"
        {"\xe6\x97\xa5\xe6\x9c\xac", "EA03FCB8C47822BCE772CF6C07D0EBBB"},  // two CJK characters -> "??"
    };
    for (auto& c : cases) EXPECT_EQ(Md5::HashAscii(c.text), c.digest);
    // Six bytes on the left and five on the right give the same digest, so distinct texts can
    // share a hash here.
    EXPECT_EQ(Md5::HashAscii("h\xc3\xa9llo"), Md5::HashAscii("h?llo"));
}

struct AsciiCase {
    const char* utf8;
    const char* ascii;
};

TEST(Encoding, AsciiReplacesEachNonAsciiCodePointOrStrayByte) {
    const AsciiCase cases[] = {
        {"plain text 123", "plain text 123"},
        {"\xd0\x9f\xd1\x80\xd0\xb8", "???"},   // Cyrillic
        {"a\xff" "b", "a?b"},                   // a byte that starts nothing
        {"a\x80\x80" "b", "a??b"},              // stray continuation bytes
        {"a\xe6\x97", "a??"},                   // a sequence cut short
        {"\xc0\xaf", "??"},                     // an overlong form
        {"\xed\xa0\x80", "???"},                // a UTF-16 surrogate
    };
    for (auto& c : cases) EXPECT_EQ(Encoding::AsciiText(c.utf8), c.ascii) << c.utf8;
    auto bytes = Encoding::AsciiBytes("\xc3\xa9!");
    // Three input bytes become two, because é counts once.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'?', '!'}));
}

TEST(Encoding, Utf8BytesRoundTripAndInvalidBytesBecomeReplacementCharacters) {
    std::string text = "Привет, world \xf0\x9f\x98\x80";
    EXPECT_EQ(Encoding::Utf8Text(Encoding::Utf8Bytes(text)), text);
    EXPECT_EQ(Encoding::Utf8Bytes("ab"), (std::vector<uint8_t>{'a', 'b'}));
    // The conversion loses information for invalid input: 0xff becomes the three bytes of U+FFFD,
    // so three bytes grow to five and cannot be turned back.
    EXPECT_EQ(Encoding::Utf8Text({'a', 0xff, 'b'}), "a\xEF\xBF\xBD" "b");
}

}  // namespace
