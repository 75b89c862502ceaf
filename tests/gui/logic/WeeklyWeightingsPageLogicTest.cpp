// The decisions of the Weekly Weightings tab.
#include "gui/WeeklyWeightingsPageLogic.h"

#include <gtest/gtest.h>

namespace rostrix {

namespace {

// weekLabelText takes a zero-based week index, prints it one higher and adds a colon and a space.
TEST(WeeklyWeightingsTest, LabelNumbersWeeksFromOne) {
    EXPECT_EQ(weekLabelText(0), "Week 1: ");
    EXPECT_EQ(weekLabelText(2), "Week 3: ");
    EXPECT_EQ(weekLabelText(9), "Week 10: ");
}

// weekLabelMnemonic gives the label's index of the mnemonic character, or -1 for none. For weeks 1
// to 10 that index lands on the last digit.
TEST(WeeklyWeightingsTest, WeeksOneToTenHaveTheirLastDigitAsTheirOwnMnemonic) {
    std::string keys;
    for (unsigned week = 0; week < 10; ++week) {
        const int index = weekLabelMnemonic(week);
        ASSERT_GE(index, 0) << week;
        // at() throws on an index past the label's end, so a mnemonic out of range fails the test.
        keys += weekLabelText(week).at(static_cast<size_t>(index));
    }
    EXPECT_EQ(keys, "1234567890");
    // From week 11 on the last digit is already taken.
    for (unsigned week : {10u, 11u, 13u, 52u}) {
        EXPECT_EQ(weekLabelMnemonic(week), -1) << week;
    }
}

// With n weeks, the first n/2 rounded up go left. For 5 weeks, indices 0 to 2 go left; for 25
// weeks, 13 go left.
TEST(WeeklyWeightingsTest, LeftGridTakesTheFirstHalfRoundedUp) {
    struct Case {
        unsigned weekCount;
        unsigned leftCount;
    };
    for (const Case& c : {Case{5, 3}, Case{4, 2}, Case{1, 1}, Case{25, 13}}) {
        for (unsigned week = 0; week < c.weekCount; ++week) {
            EXPECT_EQ(weekGoesLeft(week, c.weekCount), week < c.leftCount)
                << "week " << week << " of " << c.weekCount;
        }
    }
}

}  // namespace

}  // namespace rostrix
