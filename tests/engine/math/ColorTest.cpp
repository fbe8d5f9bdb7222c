/*
 * Checks parsing and formatting of HTML colour strings, conversion to and from HSV, interpolation
 * and the byte-based Color32. Colour channels are floats with 1 as full strength, so many expected
 * values are written as a byte divided by 255. Results that pass through such fractions are
 * compared with a tolerance.
 */
#include <string>

#include "MathTestUtil.h"

using namespace Engine;
using MathTest::Near;

namespace {

TEST(ColorUtility, ParsesHexFormsAndNames) {
    // A short form doubles each digit, so the 8 in #F80 becomes 88, which is 136. In #336699CC the
    // 33 is 51, and 51/255 is 0.2. Alpha is 1 when the text gives none.
    struct {
        const char* text;
        Color expected;
    } cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
        {"#F80", {1, 136 / 255.0f, 0, 1}},
        {"#F808", {1, 136 / 255.0f, 0, 136 / 255.0f}},
        {"#336699CC", {0.2f, 0.4f, 0.6f, 0.8f}},
        {"red", {1, 0, 0, 1}},
        {"RED", {1, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},  // the web colour, not Color::yellow
        {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"orange", {1, 165 / 255.0f, 0, 1}},
    };
    for (const auto& c : cases) {
        Color out;
        EXPECT_TRUE(ColorUtility::TryParseHtmlString(c.text, out)) << c.text;
        EXPECT_TRUE(Near(out, c.expected, 1e-6f)) << c.text;
    }
}

TEST(ColorUtility, RejectsMalformedStringsAndLeavesTheColour) {
    const char* bad[] = {"", "#", "FF0000", "#GG0000", "#12345", "#1234567", "#FF00000000", "notacolor", " red",
                         "#FF 000"};
    for (const char* text : bad) {
        // Starting from a recognisable colour shows that a failed parse leaves the output alone.
        Color out = Color::magenta;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, Color::magenta) << '"' << text << '"';
    }
}

TEST(ColorUtility, FormatsUpperCaseHex) {
    // 0.999 times 255 is 254.745 and must give FF, so channels are rounded and not cut off.
    struct {
        Color color;
        const char* rgb;
        const char* rgba;
    } cases[] = {
        {{1, 0, 0, 1}, "FF0000", "FF0000FF"},
        {{0.2f, 0.4f, 0.6f, 0.8f}, "336699", "336699CC"},
        {{1, 0.5f, 0, 0}, "FF8000", "FF800000"},  // 127.5 rounds to the even 128
        {{2, -1, 0.999f, 1.5f}, "FF00FF", "FF00FFFF"},  // clamped
        {Color::clear, "000000", "00000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorUtility::ToHtmlStringRGB(c.color), c.rgb);
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c.color), c.rgba);
    }
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#abcdef12", parsed));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(parsed), "ABCDEF12");
}

TEST(Color, HsvConversions) {
    // Hue covers the full circle from 0 to 1: 1/12 is 30 degrees, halfway from red to yellow, and
    // 1 wraps round to red.
    struct {
        float h, s, v;
        Color rgb;
    } cases[] = {
        {0, 1, 1, Color::red},          {1.0f / 3, 1, 1, Color::green}, {2.0f / 3, 1, 1, Color::blue},
        {1, 1, 1, Color::red},          {0.5f, 1, 1, Color::cyan},      {0, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
        {1.0f / 12, 1, 1, {1, 0.5f, 0, 1}}, {0, 0, 0, Color::black},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb, 1e-5f)) << c.h << " " << c.s << " " << c.v;
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        // The colours are compared, not h, s and v themselves: a hue of 1 comes back as 0, and
        // grey or black has no hue of its own to recover.
        EXPECT_TRUE(Near(Color::HSVToRGB(h, s, v), c.rgb, 1e-5f));
        EXPECT_GE(h, 0.0f);
        EXPECT_LT(h, 1.0f);
    }
    // A value above 1 is kept by default; passing false as the fourth argument clamps the result.
    EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2), {2, 2, 2, 1}));
    EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2, false), Color::white));
    float h, s, v;
    Color::RGBToHSV({1, 0, 1, 1}, h, s, v);
    // Magenta lies 300 degrees round the circle, and 300/360 is 5/6.
    EXPECT_NEAR(h, 5.0f / 6, 1e-6f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(v, 1.0f);
}

TEST(Color, ConstantsLerpAndColor32) {
    EXPECT_EQ(Color::gray, Color::grey);
    EXPECT_TRUE(Near(Color::yellow, {1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_EQ(Color::clear.a, 0.0f);
    // Lerp limits the factor 2 to 1 and so stops at white.
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2), Color::white);
    EXPECT_TRUE(Near(Color::LerpUnclamped(Color::black, Color::white, 0.5f), {0.5f, 0.5f, 0.5f, 1}));
    // The constructor without alpha sets it to 1, and multiplication scales alpha too, giving 2.
    EXPECT_EQ(Color(1, 2, 3) * 2, Color(2, 4, 6, 2));
    // The conversion clamps and then rounds: 0.5 is 127.5 and becomes 128, -1 becomes 0, and the
    // alpha of 2 becomes 255.
    Color32 c = Color(1, 0.5f, -1, 2);
    EXPECT_EQ(c, Color32(255, 128, 0, 255));
    Color back = Color32(51, 102, 153, 255);
    EXPECT_TRUE(Near(back, {0.2f, 0.4f, 0.6f, 1}));
}

}  // namespace
