/*
 * Feeds small CSV texts to CsvReader::Parse and checks the rows, the starting line of each row and
 * the error report. One table lists texts that must parse and another lists texts that must fail;
 * GoogleTest turns each entry into a test named after it. Both suites pass the name t.csv, which
 * the failure suite then looks for in the message.
 */
#include "engine/localization/CsvReader.h"

#include <gtest/gtest.h>

#include <ostream>

using Engine::CsvReader;
using Rows = std::vector<CsvReader::Row>;

namespace {

struct CsvCase {
    // Becomes the last part of the test name, so it has to be unique within its table and free of
    // spaces and punctuation.
    const char* name;
    std::string_view text;
    Rows rows;
};

// GoogleTest picks this overload up by argument-dependent lookup, so a failure prints the case
// name and not the raw bytes of the struct.
void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CsvReaderCases : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderCases, ReadsRows) {
    const CsvCase& c = GetParam();
    const CsvReader::Result result = CsvReader::Parse(c.text, "t.csv");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.rows, c.rows);
    // rowLines runs parallel to rows, so one index serves both.
    EXPECT_EQ(result.rowLines.size(), result.rows.size());
    EXPECT_TRUE(result.error.empty());
}

using namespace std::string_view_literals;

// The final newline ends a row without opening another: "a\n\nb\n" gives three rows, the middle
// one holding a single empty field. The sv suffix on the last case carries the length, because a
// plain literal would be measured only up to its first NUL and lose ",c".
INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvReaderCases,
    ::testing::Values(
        CsvCase{"Plain", "a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        CsvCase{"LastLineWithoutNewline", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"Crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"LoneCrEndsALine", "a\rb", {{"a"}, {"b"}}},
        CsvCase{"QuotedComma", "\"a,b\",c\n", {{"a,b", "c"}}},
        CsvCase{"DoubledQuotes", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
        CsvCase{"OnlyADoubledQuote", "\"\"\"\"", {{"\""}}},
        CsvCase{"LfInsideQuotes", "\"l1\nl2\",x\ny", {{"l1\nl2", "x"}, {"y"}}},
        CsvCase{"CrlfInsideQuotesBecomesLf", "\"l1\r\nl2\"\r\nz\r\n", {{"l1\nl2"}, {"z"}}},
        CsvCase{"QuotedFieldAtLineEnd", "a,\"b\"\r\nc", {{"a", "b"}, {"c"}}},
        CsvCase{"BomSkipped", "\xEF\xBB\xBFKey,English\n", {{"Key", "English"}}},
        CsvCase{"OnlyABom", "\xEF\xBB\xBF", {}},
        CsvCase{"Empty", "", {}},
        CsvCase{"EmptyFields", ",,\n", {{"", "", ""}}},
        CsvCase{"TrailingEmptyField", "a,\nb,", {{"a", ""}, {"b", ""}}},
        CsvCase{"EmptyQuotedField", "\"\",x", {{"", "x"}}},
        CsvCase{"BlankLineIsOneEmptyField", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        CsvCase{"QuoteInsideUnquotedFieldIsLiteral", "ab\"c,d", {{"ab\"c", "d"}}},
        CsvCase{"SpacesKept", " a , b ", {{" a ", " b "}}},
        CsvCase{"Utf8Untouched", "Ключ,Русский\nМеню,\"Да, нет\"", {{"Ключ", "Русский"}, {"Меню", "Да, нет"}}},
        CsvCase{"NulByteIsData", "a\0b,c"sv, {{std::string("a\0b", 3), "c"}}}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

TEST(CsvReader, RowLinesCountLinesInsideQuotedFields) {
    const auto result = CsvReader::Parse("a\n\"x\ny\"\r\nb\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.rowLines, (std::vector<int>{1, 2, 4}));
}

struct CsvErrorCase {
    const char* name;
    std::string_view text;
    int line;
    const char* messagePart;
};

void PrintTo(const CsvErrorCase& c, std::ostream* os) { *os << c.name; }

class CsvReaderErrors : public ::testing::TestWithParam<CsvErrorCase> {};

TEST_P(CsvReaderErrors, ReportTheLineAndReturnNoRows) {
    const CsvErrorCase& c = GetParam();
    const CsvReader::Result result = CsvReader::Parse(c.text, "t.csv");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(result.errorLine, c.line);
    EXPECT_NE(result.error.find("t.csv:" + std::to_string(c.line) + ":"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.messagePart), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, CsvReaderErrors,
    ::testing::Values(
        CsvErrorCase{"UnterminatedQuoteOnFirstLine", "a,\"open\nmore\nlines", 1, "unterminated"},
        CsvErrorCase{"UnterminatedQuoteLater", "Key,English\r\nx,\"bad", 2, "unterminated"},
        CsvErrorCase{"LoneQuoteAtEnd", "a\nb\n\"", 3, "unterminated"},
        CsvErrorCase{"TextAfterClosingQuote", "\"a\"b,c", 1, "after a closing quote"},
        CsvErrorCase{"TextAfterClosingQuoteOnLaterLine", "a\n\"x\ny\"z", 3, "after a closing quote"}),
    [](const ::testing::TestParamInfo<CsvErrorCase>& info) { return std::string(info.param.name); });

} // namespace
