// Numbers in spreadsheet cells and in the pool files.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "data/NumberText.h"

namespace rostrix {

namespace {

TEST(CellNumber, ReadsWhatSpreadsheetsWrite_AndRefusesTheRest) {
    const struct {
        const char* cell;
        std::optional<double> value;
    } cases[] = {
        {"1650000", 1650000},
        {" 3.5 ", 3.5},
        {"-2", -2},
        {"+4", 4},
        {"1e3", 1000},
        {"$1,650,000", 1650000},
        {"\xE2\x82\xAC"
         "900",
         900},
        {"-$5", -5},
        {"12,345.5", 12345.5},
        {"n/a", std::nullopt},
        {"", std::nullopt},
        {"1,5", std::nullopt},
        {"12abc", std::nullopt},
        {"1,23,456", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1A", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseCellNumber(c.cell), c.value) << "'" << c.cell << "'";
    }
}

TEST(FileNumber, WritesTheShortestPlainDecimalThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1650000, "1650000"},
                 {19000000, "19000000"},
                 {3.5, "3.5"},
                 {-2, "-2"},
                 {0.1, "0.1"},
                 {-0.0, "0"},
                 {0.7142857142857143, "0.7142857142857143"}};
    for (const auto& c : cases) {
        EXPECT_EQ(fileNumber(c.value), c.text);
    }
}

// std::to_chars' shortest round-trip digits ("1.14e+00") written out without an exponent.
std::string plainDecimal(double value) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, written.ptr);
    const size_t e = scientific.find('e');
    std::string digits;
    for (char ch : scientific.substr(0, e)) {
        if (ch >= '0' && ch <= '9') {
            digits += ch;
        }
    }
    // The point stands after digit `point` of `digits`.
    const long point = std::stol(scientific.substr(e + 1)) + 1;
    std::string plain;
    if (point <= 0) {
        plain = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        plain = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        plain = digits.substr(0, static_cast<size_t>(point)) + "." +
                digits.substr(static_cast<size_t>(point));
    }
    return (value < 0 ? "-" : "") + plain;
}

// Values whose default 17-digit text is longer than needed: the file text is the shortest that
// reads back, with the digits of std::to_chars' shortest form, never in exponent form.
TEST(FileNumber, EveryValueReadsBackFromItsShortestText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.14, "1.14"},
        {-1.14, "-1.14"},
        {0.1 + 0.2, "0.30000000000000004"},  // not 0.3: that is another double
        {0.3, "0.3"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.0 / 3.0, "0.6666666666666666"},
        {2.675, "2.675"},
        {100.0 / 7.0, "14.285714285714286"},
        {1e-7, "0.0000001"},
        {123456789.125, "123456789.125"},
        {1e22, "10000000000000000000000"},
        {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 is not a double
        {5e-324, nullptr},                         // the smallest: 323 zeros after the point
        {1.7976931348623157e308, nullptr},         // the largest: 309 digits
        {0.000123, "0.000123"},
        {1650000.5, "1650000.5"},
    };
    for (const auto& c : cases) {
        const std::string text = fileNumber(c.value);
        if (c.text != nullptr) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        EXPECT_EQ(parseFileNumber(text), c.value) << text;

        // As long as the shortest round-trip digits written out without an exponent; the same
        // text where those digits reach the units (beyond, the exact integer is as short).
        const std::string plain = plainDecimal(c.value);
        EXPECT_EQ(text.size(), plain.size()) << text << " vs " << plain;
        if (std::abs(c.value) < 1e16) {
            EXPECT_EQ(text, plain);
        }
    }
}

TEST(FileNumber, ValueLinesOfPoolFilesAreStrict) {
    EXPECT_EQ(parseFileNumber(" 17 "), 17.0);
    EXPECT_EQ(parseFileNumber("$17"), std::nullopt);
    EXPECT_EQ(parseFileNumber("1,700"), std::nullopt);
    EXPECT_EQ(parseFileNumber("17 points"), std::nullopt);
}

}  // namespace

}  // namespace rostrix
