#include <gtest/gtest.h>

#include "gui/SearchProgressLogic.h"

namespace rostrix {

namespace {

// The dialog comes once, after about a second, and never for a search that has ended.
TEST(SearchProgressLogicTest, DialogAppearsOnceForASearchStillRunningAfterASecond) {
    struct Case {
        long elapsedMs;
        bool ended;
        bool alreadyShown;
        bool shows;
    };
    const Case cases[] = {
        {0, false, false, false},    {999, false, false, false}, {1000, false, false, true},
        {60000, false, false, true}, {1500, true, false, false}, {1500, false, true, false},
    };
    for (const Case& c : cases) {
        SearchProgressLogic logic(1000);
        if (c.alreadyShown) {
            logic.dialogShown();
        }
        EXPECT_EQ(logic.shouldShowDialog(c.elapsedMs, c.ended), c.shows)
            << c.elapsedMs << " ms, ended " << c.ended << ", shown " << c.alreadyShown;
    }
}

TEST(SearchProgressLogicTest, DialogNamesTheSearchAndWhatCancelKeeps) {
    EXPECT_EQ(SearchProgressLogic::dialogTitle(), "Computing Best Teams");
    EXPECT_EQ(SearchProgressLogic(2910600).dialogMessage(),
              "Searching 2.91e+06 team combinations.\n"
              "Cancel keeps the best teams of the previous search.");
    EXPECT_EQ(SearchProgressLogic(6).dialogMessage(),
              "Searching 6 team combinations.\n"
              "Cancel keeps the best teams of the previous search.");
}

}  // namespace

}  // namespace rostrix
