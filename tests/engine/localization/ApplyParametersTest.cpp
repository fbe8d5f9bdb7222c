/*
 * Checks how {[name]} placeholders in translated text are filled and how numbers are turned into
 * text for them. A small table is loaded for each fixture test; text comes either straight from a
 * case or from a term lookup, then passes through ApplyParameters. Text values that match a term
 * are themselves translated in the current language, so the result depends on both the parameters
 * and the language selected beforehand.
 */
#include "engine/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

using Engine::FormatNumber;
using Engine::LocalizationManager;
using Engine::LocalizationParameter;
using Params = std::vector<LocalizationParameter>;

namespace {

// The first column holds the term and the others one language each. Common.OnlyRussian has an
// empty English cell to exercise a missing translation, and the key "5" exists to tell the text
// "5" from the number 5.
constexpr std::string_view kTable =
    "Key,English,Русский\n"
    "Common.Quests,Quests,Задания\n"
    "Common.FeatureIsNotReady_p,{[feature]} is not ready,{[feature]}: скоро\n"
    "Common.SpecialOffer.TimerD,{[days]}d {[hours]}h,{[days]}д {[hours]}ч\n"
    "Common.OnlyRussian,,Только\n"
    "5,five,пять\n";

class ApplyParameters : public ::testing::Test {
protected:
    // A failed load ends the test before its body runs, so later mismatches cannot be caused by an
    // empty table.
    void SetUp() override { ASSERT_TRUE(loc_.LoadTableFromString(kTable, "t.csv")) << loc_.LastError(); }

    // Looks up the term first and fills its placeholders second, both in whichever language is
    // current at the call.
    std::string Get(std::string_view term, const Params& params) const {
        return loc_.ApplyParameters(loc_.GetTranslation(term), params);
    }

    LocalizationManager loc_;
};

struct ParamCase {
    // Used as the test name suffix, so it must be unique and made of letters and digits.
    const char* name;
    std::string_view text;
    Params params;
    std::string_view expected;
};

// Found by GoogleTest through argument-dependent lookup; failures then show the case name instead
// of raw bytes.
void PrintTo(const ParamCase& c, std::ostream* os) { *os << c.name; }

class ApplyParametersCases : public ApplyParameters, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(ApplyParametersCases, FillsPlaceholders) {
    const ParamCase& c = GetParam();
    EXPECT_EQ(loc_.ApplyParameters(c.text, c.params), c.expected);
}

// Substitution is a single pass: with a = "{[b]}" the inserted text is left alone, and only the
// original {[b]} becomes B. Placeholders without a matching parameter stay as written. The long
// integer is 2^53 + 1, which a double cannot hold, so a detour through double would change its
// last digit.
INSTANTIATE_TEST_SUITE_P(
    Values, ApplyParametersCases,
    ::testing::Values(
        ParamCase{"Text", "Level {[level]}!", {{"level", "twelve"}}, "Level twelve!"},
        ParamCase{"Integers", "{[days]}d {[hours]}h", {{"days", 3}, {"hours", 0}}, "3d 0h"},
        ParamCase{"NegativeAndLong", "{[a]} {[b]}", {{"a", -7}, {"b", 9007199254740993LL}}, "-7 9007199254740993"},
        ParamCase{"Fraction", "x{[v]}", {{"v", 2.5}}, "x2.5"},
        ParamCase{"WholeDouble", "{[v]}", {{"v", 5.0}}, "5"},
        ParamCase{"Float", "{[v]}", {{"v", 2.7f}}, "2.7"},
        ParamCase{"TermValue", "{[feature]} is not ready", {{"feature", "Common.Quests"}}, "Quests is not ready"},
        ParamCase{"TermWithoutTranslationStaysText", "[{[v]}]", {{"v", "Common.OnlyRussian"}}, "[Common.OnlyRussian]"},
        ParamCase{"NumberIsNeverATerm", "{[v]}", {{"v", 5}}, "5"},
        ParamCase{"TextThatIsATerm", "{[v]}", {{"v", "5"}}, "five"},
        ParamCase{"UnknownPlaceholderStays", "{[a]} {[b]}", {{"a", "A"}}, "A {[b]}"},
        ParamCase{"NoParameters", "{[a]}", {}, "{[a]}"},
        ParamCase{"EveryOccurrence", "{[a]}-{[a]}-{[a]}", {{"a", 1}}, "1-1-1"},
        ParamCase{"FirstOfTwoSameNamesWins", "{[a]}", {{"a", "first"}, {"a", "second"}}, "first"},
        ParamCase{"ValuesAreNotExpandedAgain", "{[a]}{[b]}", {{"a", "{[b]}"}, {"b", "B"}}, "{[b]}B"},
        ParamCase{"NamesAreCaseSensitive", "{[Days]}", {{"days", 1}}, "{[Days]}"},
        ParamCase{"UnclosedPlaceholder", "{[a] and {[a", {{"a", 1}}, "{[a] and {[a"},
        ParamCase{"InnermostOpeningCounts", "{[x {[a]}", {{"a", 1}}, "{[x 1"},
        ParamCase{"EmptyName", "{[]}", {{"", "e"}}, "e"},
        ParamCase{"Utf8AroundPlaceholders", "Уровень {[n]} — ок", {{"n", 4}}, "Уровень 4 — ок"},
        ParamCase{"RichTextValue", "{[n]}", {{"n", "<color=white>5</color>"}}, "<color=white>5</color>"}),
    [](const ::testing::TestParamInfo<ParamCase>& info) { return std::string(info.param.name); });

TEST_F(ApplyParameters, TermValuesFollowTheCurrentLanguage) {
    const Params params{{"feature", "Common.Quests"}};
    EXPECT_EQ(Get("Common.FeatureIsNotReady_p", params), "Quests is not ready");
    // The same parameter list now gives Russian text, so term values are resolved on each call,
    // not when the parameter is built.
    ASSERT_TRUE(loc_.SetCurrentLanguage("Русский"));
    EXPECT_EQ(Get("Common.FeatureIsNotReady_p", params), "Задания: скоро");
    EXPECT_EQ(Get("Common.SpecialOffer.TimerD", {{"days", 2}, {"hours", 23}}), "2д 23ч");
}

struct NumberCase {
    double value;
    const char* text;
};

TEST(FormatNumber, ShortestWithoutTrailingZerosOrExponent) {
    // Negative zero loses its sign, and very large or small values are written out in full, since
    // an exponent would look wrong in game text.
    const NumberCase cases[] = {
        {0.0, "0"},      {-0.0, "0"},     {5.0, "5"},       {2.5, "2.5"},   {-2.25, "-2.25"}, {0.1, "0.1"},
        {1e20, "100000000000000000000"},  {1e-5, "0.00001"}, {123456.75, "123456.75"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
    // Float needs its own overload: widened to double, 0.1f is no longer the nearest value to 0.1
    // and prints 17 significant digits, as the next check shows.
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(static_cast<double>(0.1f)), "0.10000000149011612");
    // The parameter already holds text once constructed, so the choice of format depends on the
    // argument type at that point.
    EXPECT_EQ(LocalizationParameter("n", 0.1f).value, "0.1");  // floats are formatted as floats
    EXPECT_EQ(LocalizationParameter("n", 42u).value, "42");
}

} // namespace
