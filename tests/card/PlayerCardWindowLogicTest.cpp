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

namespace rostrix {
namespace {

// Cascaded from the main window, one step per open card, within the work area and never
// larger than it.
TEST(CardPlacementTest, CascadesFromTheMainWindowAndStaysOnTheScreen) {
    const ScreenRect screen{0, 0, 1280, 1000};
    const ScreenRect main{100, 80, 800, 540};
    struct Case {
        const char* label;
        ScreenRect mainWindow;
        int openCards;
        int width;
        int height;
        ScreenRect expected;
    };
    const Case cases[] = {
        {"first card", main, 0, 700, 600, {132, 112, 700, 600}},
        {"third card", main, 2, 700, 600, {196, 176, 700, 600}},
        {"after ten the cascade starts again", main, 10, 700, 600, {132, 112, 700, 600}},
        {"pushed back from the right and bottom edges",
         {900, 700, 800, 540},
         0,
         700,
         600,
         {580, 400, 700, 600}},
        {"taller than the screen", main, 0, 700, 1400, {132, 0, 700, 1000}},
        {"main window off the top left", {-300, -200, 800, 540}, 0, 700, 600, {0, 0, 700, 600}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardPlacement(c.mainWindow, c.openCards, c.width, c.height, screen), c.expected)
            << c.label;
    }
}

}  // namespace
}  // namespace rostrix
