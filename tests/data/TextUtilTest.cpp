/*
 * Table-driven tests of the text helpers: line reading that tolerates CRLF, trimming of four blank
 * characters, ASCII-only lowercasing, leading-number parsing that leaves the output unchanged on
 * failure, stream-style number formatting and CRLF line output. Each case names its input and
 * expected result, and failures print the input between brackets so that blanks stay visible.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/TextUtil.h"

namespace rostrix {

namespace {

struct LineCase {
    const char* label;
    std::string content;
    std::vector<std::string> lines;
};

class ReadLineTest : public ::testing::TestWithParam<LineCase> {};

// A line ends at each LF, and one CR just before the LF, or at the very end of the input, is
// dropped. An empty input gives no lines, and a final LF does not add an empty line.
TEST_P(ReadLineTest, SplitsAtLfAndDropsOneTrailingCr) {
    const LineCase& c = GetParam();
    std::istringstream in(c.content);
    std::vector<std::string> lines;
    std::string line;
    // The bound keeps a reader that never reports the end from hanging the test.
    while (lines.size() < 50 && readLine(in, line)) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, c.lines);
    // After the end has been reported, a further read must report it again, not return an extra
    // empty line.
    EXPECT_FALSE(readLine(in, line)) << "a read after the end must fail again";
}

INSTANTIATE_TEST_SUITE_P(Files, ReadLineTest,
                         ::testing::Values(LineCase{"lf", "a\nb\n", {"a", "b"}},
                                           LineCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
                                           LineCase{"noFinalBreak", "a\nb", {"a", "b"}},
                                           LineCase{"crlfNoFinalBreak", "a\r\nb\r", {"a", "b"}},
                                           LineCase{"twoCrsKeepOne", "a\r\r\nb\n", {"a\r", "b"}},
                                           LineCase{"innerCrStays", "a\rb\n", {"a\rb"}},
                                           LineCase{"emptyLines", "\n\r\n\n", {"", "", ""}},
                                           LineCase{"blankLastLine", "a\n\n", {"a", ""}},
                                           LineCase{"loneCr", "\r", {""}},
                                           LineCase{"emptyFile", "", {}}),
                         [](const ::testing::TestParamInfo<LineCase>& caseInfo) {
                             return std::string(caseInfo.param.label);
                         });

struct TrimCase {
    std::string text;
    std::string trimmed;
};

// Space, tab, CR and LF are stripped from both ends in any mix; any other character, including a
// vertical tab or form feed, stops the stripping.
TEST(TrimWhitespaceTest, StripsBlanksTabsCrsAndLfsAtBothEnds) {
    std::vector<TrimCase> cases = {
        {"  \tname \r", "name"},
        {" \t\r\n \r\n\t", ""},
        {"", ""},
        {"a b", "a b"},
        {"  Jean-Luc  Picard  ", "Jean-Luc  Picard"},
        // Needs several passes: each character kind is stripped once per pass.
        {"\r\n\tx\t\n\r", "x"},
        {"\n \tx \t\n", "x"},
        // Only the four characters count as blanks.
        {"\vx\f", "\vx\f"},
        {"\v x \f", "\v x \f"},
    };
    // Alternating kinds took one pass per character pair (quadratic in the length).
    std::string padding;
    // 65,536 characters cycling through space, tab, CR and LF are placed on both sides of the
    // text, and only the middle words may remain.
    for (int i = 0; i < 1 << 16; ++i) {
        padding += " \t\r\n"[i % 4];
    }
    cases.push_back({padding + "in the middle" + padding, "in the middle"});
    for (const TrimCase& c : cases) {
        EXPECT_EQ(trimWhitespace(c.text), c.trimmed) << "text: [" << c.text << "]";
        // The view and the copying trim must agree on every case.
        EXPECT_EQ(trimmedView(c.text), c.trimmed) << "text: [" << c.text << "]";
    }
}

TEST(ToLowerCaseTest, LowersAsciiLettersOnly) {
    // Only A to Z change: '@' and '[' lie just outside that range and stay, as do the bytes 0xC9
    // and 0xE9.
    EXPECT_EQ(toLowerCase("AbC xyZ"), "abc xyz");
    EXPECT_EQ(toLowerCase("WEEKLY"), "weekly");
    EXPECT_EQ(toLowerCase("123_-[@]"), "123_-[@]");
    EXPECT_EQ(toLowerCase("\xC9T\xE9"), "\xC9t\xE9");
    EXPECT_EQ(toLowerCase(""), "");
}

struct UnsignedCase {
    std::string text;
    bool read;
    unsigned value;
};

// Leading spaces are skipped, then digits are read up to the first non-digit. A sign, a point or
// no digit means failure, and the value keeps its prior 77; "0x1A" reads only the 0.
TEST(ReadUnsignedTest, ReadsLeadingDigitsOrLeavesValueUnchanged) {
    const unsigned before = 77;
    const std::vector<UnsignedCase> cases = {
        {"42", true, 42},       {"  7", true, 7},
        {"12abc", true, 12},    {"2.5", true, 2},
        {"1e3", true, 1},       {"0x1A", true, 0},
        {"007", true, 7},       {"3 4", true, 3},
        {"0", true, 0},         {"4294967295", true, 4294967295u},
        {"abc", false, before}, {"", false, before},
        {"   ", false, before}, {"-5", false, before},
        {"+5", false, before},  {"inf", false, before},
        {"nan", false, before}, {".5", false, before},
    };
    for (const UnsignedCase& c : cases) {
        unsigned value = before;
        EXPECT_EQ(readUnsigned(c.text, value), c.read) << "text: [" << c.text << "]";
        EXPECT_EQ(value, c.value) << "text: [" << c.text << "]";
    }
}

struct DoubleCase {
    std::string text;
    bool read;
    double value;
};

// An optional sign, digits with an optional point, and an exponent only when digits follow it (so
// "1e+" reads 1). inf, nan, a lone sign or point, or a leading e means failure and leaves 77.5; a
// comma ends the number.
TEST(ReadDoubleTest, ReadsLeadingDecimalNumberOrLeavesValueUnchanged) {
    const double before = 77.5;
    const std::vector<DoubleCase> cases = {
        {"2.5", true, 2.5},      {" 3.45e+06", true, 3450000.0},
        {"-5", true, -5.0},      {"+5", true, 5.0},
        {"12abc", true, 12.0},   {"1e3", true, 1000.0},
        {"1E3", true, 1000.0},   {"1e", true, 1.0},
        {"1e+", true, 1.0},      {"2.5e-x", true, 2.5},
        {"1.5e-1x", true, 0.15}, {".5", true, 0.5},
        {"5.", true, 5.0},       {"-.5", true, -0.5},
        {"0x1A", true, 0.0},     {"1,5", true, 1.0},
        {"007.25", true, 7.25},  {"  42 points", true, 42.0},
        {"abc", false, before},  {"", false, before},
        {"   ", false, before},  {"inf", false, before},
        {"-inf", false, before}, {"infinity", false, before},
        {"nan", false, before},  {"-", false, before},
        {"+", false, before},    {".", false, before},
        {"-.", false, before},   {"e5", false, before},
    };
    for (const DoubleCase& c : cases) {
        double value = before;
        EXPECT_EQ(readDouble(c.text, value), c.read) << "text: [" << c.text << "]";
        // EXPECT_DOUBLE_EQ allows a few units of rounding, as 0.15 built from "1.5e-1" may need.
        EXPECT_DOUBLE_EQ(value, c.value) << "text: [" << c.text << "]";
    }
}

// Six significant digits in %g style: 999999 stays plain, 1e6 switches to an exponent, and 1234567
// rounds to 1.23457e+06.
TEST(FormatDoubleTest, WritesLikeADefaultStream) {
    const std::vector<std::pair<double, std::string>> cases = {
        {3450000.0, "3.45e+06"}, {999999.0, "999999"},    {1e6, "1e+06"},
        {123.5, "123.5"},        {0.00001, "1e-05"},      {0.0, "0"},
        {-2.5, "-2.5"},          {2.0 / 3.0, "0.666667"}, {1234567.0, "1.23457e+06"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatDouble(value), text);
    }
}

TEST(FileLineTest, EndsWithCrLf) {
    // Every written line ends in CRLF, even when the text is empty.
    EXPECT_EQ(fileLine("centres"), "centres\r\n");
    EXPECT_EQ(fileLine(""), "\r\n");
}

}  // namespace

}  // namespace rostrix
