#include <gtest/gtest.h>

#include <cmath>
#include <optional>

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

TEST(SearchProgressLogicTest, DialogNamesTheSearchWhatCancelKeepsAndTheTimeLeft) {
    EXPECT_EQ(SearchProgressLogic::dialogTitle(), "Computing Best Teams");
    EXPECT_EQ(SearchProgressLogic(2910600).dialogMessage(std::nullopt),
              "Searching 2.91e+06 team combinations.\n"
              "Cancel keeps the best teams of the previous search.\n"
              "Time left: not known yet.");
    EXPECT_EQ(SearchProgressLogic(6).dialogMessage(12300),
              "Searching 6 team combinations.\n"
              "Cancel keeps the best teams of the previous search.\n"
              "About 12.3 s left.");
    // Once the teams are listed, the rest is the count, and Cancel keeps them.
    SearchProgressLogic counting(2910600);
    EXPECT_FALSE(counting.areTeamsKnown());
    counting.teamsKnown();
    EXPECT_TRUE(counting.areTeamsKnown());
    EXPECT_EQ(counting.dialogMessage(61000),
              "The best teams are listed; counting the valid teams.\n"
              "Cancel keeps these teams, without the count.\n"
              "About 1:01 min left.");
}

// The rest at the pace so far, only once the search has run a second and done a hundredth.
TEST(SearchProgressLogicTest, TimeLeftIsThePaceSoFarOnceItMeansSomething) {
    struct Case {
        long elapsedMs;
        double done;
        std::optional<long> left;
    };
    const Case cases[] = {
        {2000, 0.5, 2000},           {1000, 0.25, 3000},
        {4000, 0.8, 1000},           {999, 0.5, std::nullopt},
        {5000, 0.009, std::nullopt}, {5000, 0.0, std::nullopt},
        {5000, 1.0, std::nullopt},   {5000, std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SearchProgressLogic::timeLeftMs(c.elapsedMs, c.done), c.left)
            << c.elapsedMs << " ms, " << c.done << " done";
    }
}

}  // namespace

}  // namespace rostrix
