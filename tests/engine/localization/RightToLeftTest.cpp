/*
 * Checks FixRTL, which rearranges text from reading order into the order in which it is drawn from
 * left to right, and IsRTL, which tells from a language's name whether it is written right to
 * left. The FixRTL cases are a table of input and exact expected output, with mirrored brackets,
 * markup tags, digits and malformed bytes among them.
 */
#include "engine/localization/RightToLeft.h"

#include <gtest/gtest.h>

#include <ostream>

using Engine::FixRTL;
using Engine::IsRTL;

namespace {

struct RtlCase {
    const char* name;
    // This is in reading order and the next field in drawing order. Editors that apply
    // bidirectional layout may display either one rearranged, so compare code points and not what
    // the screen shows.
    std::string_view text;
    std::string_view expected;
};

void PrintTo(const RtlCase& c, std::ostream* os) { *os << c.name; }

class FixRtlCases : public ::testing::TestWithParam<RtlCase> {};

TEST_P(FixRtlCases, GivesVisualOrder) {
    EXPECT_EQ(FixRTL(GetParam().text), GetParam().expected);
}

// In DigitsKeepTheirOrder the words trade places and their letters reverse, but 25 does not become
// 52. A paired tag travels with its word and still opens before it closes. Bad bytes are replaced
// only when there is right-to-left text to rearrange; otherwise the input comes back byte for
// byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, FixRtlCases,
    ::testing::Values(
        RtlCase{"HebrewWords", "שלום עולם", "םלוע םולש"},
        RtlCase{"ArabicWord", "مرحبا", "ابحرم"},
        RtlCase{"DigitsKeepTheirOrder", "יש 25 נקודות", "תודוקנ 25 שי"},
        RtlCase{"DecimalAndTime", "מחיר 2.5 בשעה 10:30", "10:30 העשב 2.5 ריחמ"},
        RtlCase{"ArabicIndicDigits", "نقاط ٢٥", "٢٥ طاقن"},
        RtlCase{"TrailingPunctuationMovesLeft", "שלום!", "!םולש"},
        RtlCase{"BracketsMirrored", "(שלום) [א]", "[א] (םולש)"},
        RtlCase{"LoneAngleBracketMirrored", "א < ב", "ב > א"},
        RtlCase{"LatinRunKeptWhole", "ניקוד: Score 5 סוף", "ףוס Score 5 :דוקינ"},
        RtlCase{"MarksStayAfterTheirLetter", "\u05E9\u05C1\u05B8\u05DC", "\u05DC\u05E9\u05C1\u05B8"},
        RtlCase{"LinesStayInOrder", "אב\nגד\r\nהו", "בא\nדג\r\nוה"},
        RtlCase{"TaggedWordMovesWithItsTags", "<color=#FFFFFFFF>אב</color> גד", "דג <color=#FFFFFFFF>בא</color>"},
        RtlCase{"NestedTagsStayNested", "<b><i>אב</i></b>", "<b><i>בא</i></b>"},
        RtlCase{"TaggedNumber", "<color=white>15</color> שלום", "םולש <color=white>15</color>"},
        RtlCase{"UnpairedTagMovesAlone", "<sprite=\"TVIcon\" index=2>אב", "בא<sprite=\"TVIcon\" index=2>"},
        RtlCase{"StrayClosingTagMovesAlone", "אב</b> ג", "ג </b>בא"},
        RtlCase{"LatinUntouched", "Hello (world) 12 <b>x</b>", "Hello (world) 12 <b>x</b>"},
        RtlCase{"CyrillicUntouched", "Привет, мир!", "Привет, мир!"},
        RtlCase{"Empty", "", ""},
        RtlCase{"InvalidBytesWithoutRtlKeptAsIs", "ab\xFF\xC0", "ab\xFF\xC0"},
        RtlCase{"InvalidBytesWithRtlBecomeReplacement", "א\xFFב", "ב\uFFFDא"}),
    [](const ::testing::TestParamInfo<RtlCase>& info) { return std::string(info.param.name); });

TEST(FixRtl, IsItsOwnInverseForPlainRtlText) {
    const std::string_view text = "שלום 12 עולם (א) Score: 5!";
    // A second pass has to undo the reversal and the bracket mirroring together, while the number
    // and the Latin run stay readable after both.
    EXPECT_EQ(FixRTL(FixRTL(text)), text);
}

TEST(IsRtl, KnowsRightToLeftLanguageNames) {
    // Case, outer spaces and a region in brackets are ignored, but part of a name is not enough:
    // "Arab" and "Urdu2" are refused.
    const std::pair<const char*, bool> cases[] = {
        {"Arabic", true},  {"arabic", true},  {"Hebrew", true},  {"Persian", true},
        {"Farsi", true},   {"Urdu", true},    {"Arabic (Egypt)", true}, {" Hebrew ", true},
        {"العربية", true}, {"עברית", true},   {"فارسی", true},   {"اردو", true},
        {"English", false}, {"Русский", false}, {"Russian", false}, {"", false},
        {"Arab", false},   {"Urdu2", false},
    };
    for (const auto& [name, rtl] : cases) EXPECT_EQ(IsRTL(name), rtl) << name;
}

} // namespace
