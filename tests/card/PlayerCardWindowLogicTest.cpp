// The texts of the player card that do not depend on a pool.
#include <gtest/gtest.h>

#include <limits>

#include "card/PlayerCardWindowLogic.h"

namespace rostrix {

namespace {

TEST(PlayerCardTextTest, WholeAmountsHaveThousandsSeparators) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1225000, "1,225,000"},
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-500, "-500"},
        {-1234567.6, "-1,234,568"},
        {999999.5, "1,000,000"},
        {-0.4, "0"},
        {12345678901234, "12,345,678,901,234"},
        // Beyond whole numbers a double can hold, the grids' number text instead of overflow.
        {1e300, "1e+300"},
        {-1e19, "-1e+19"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wholeAmountText(c.value), c.text) << c.value;
    }
}

TEST(PlayerCardTextTest, TitleNamesThePlayerAndPosition) {
    EXPECT_EQ(cardTitle("Zed Able", "centre"), "Zed Able (centre)");
    EXPECT_EQ(cardColumnLabels().size(), static_cast<size_t>(kCardColumnCount));
}

TEST(PlayerCardTextTest, HighlightedRowIsTheChosenWeekWhenTheTableHasIt) {
    EXPECT_EQ(highlightedRow(2, 5), 2);
    EXPECT_EQ(highlightedRow(0, 1), 0);
    EXPECT_EQ(highlightedRow(5, 5), -1);
    EXPECT_EQ(highlightedRow(-1, 5), -1);
    EXPECT_EQ(highlightedRow(0, 0), -1);
}

}  // namespace

}  // namespace rostrix
