// The decisions of the Weekly Weightings tab.
#include "gui/WeeklyWeightingsPageLogic.h"

#include <gtest/gtest.h>

namespace rostrix {

namespace {

TEST(WeeklyWeightingsTest, LabelNumbersWeeksFromOne) {
    EXPECT_EQ(weekLabelText(0), "Week 1: ");
    EXPECT_EQ(weekLabelText(2), "Week 3: ");
    EXPECT_EQ(weekLabelText(9), "Week 10: ");
}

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
