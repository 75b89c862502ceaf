// Numbers in spreadsheet cells and in the pool files.
#include <gtest/gtest.h>

#include "import/NumberText.h"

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

TEST(FileNumber, ValueLinesOfPoolFilesAreStrict) {
    EXPECT_EQ(parseFileNumber(" 17 "), 17.0);
    EXPECT_EQ(parseFileNumber("$17"), std::nullopt);
    EXPECT_EQ(parseFileNumber("1,700"), std::nullopt);
    EXPECT_EQ(parseFileNumber("17 points"), std::nullopt);
}

}  // namespace

}  // namespace rostrix
