/*
 * Checks the Select Players grid texts: the fixed labels and widths of the ten columns, the row
 * written for one player in one week with the week weights, and the longest text of each column.
 * Rows come from samplePlayer figures. Points and games there are season-to-date totals, so each
 * week's figure is the difference from the week before.
 */
#include "PlayerGridText.h"

#include <gtest/gtest.h>

#include "SamplePlayers.h"

namespace rostrix {

namespace {

using Row = std::vector<std::string>;

class PlayerGridTextTest : public ::testing::Test {
protected:
    PlayerGridTextTest() { aaa.gamesByWeek = {3, 4, 2}; }

    Team aaa{"AAA"};
    // 3, 2 and 4 points in weeks of one game each.
    Player zed = samplePlayer("Zed Able", &aaa, {3450000, 3450000, 3450000}, {3, 5, 9}, {1, 2, 3});
};

TEST_F(PlayerGridTextTest, ColumnsAreLabelledAndSizedForTheFigures) {
    std::vector<std::string> labels;
    std::vector<int> widths;
    for (const PlayerGridColumn& column : playerGridColumns()) {
        labels.emplace_back(column.label);
        widths.push_back(column.width);
    }
    EXPECT_EQ(labels, (Row{"Name", "Team", "Cost", "Pts", "Gms", "Pts/Gm", "*Pts/Gm*", "Gms",
                           "*Proj Pts*", "*Rating*"}));
    EXPECT_EQ(widths, (std::vector<int>{130, 35, 35, 35, 35, 50, 65, 40, 65, 55}));
}

TEST_F(PlayerGridTextTest, RowShowsTheWeeksFiguresAsAStreamWritesThem) {
    // At week index 2 Zed has 9 points in 3 games to date, so 3 per game plain and weighted. AAA
    // plays 2 games that week, giving 3 × 2 = 6 projected points. The cost 3450000 reads 3.45e+06.
    EXPECT_EQ(playerGridRow(zed, 2, {1, 1, 1}),
              (Row{"Zed Able", "AAA", "3.45e+06", "9", "3", "3", "3", "2", "6", "0.0308969"}));
    // Week index 0 sees only week 1: 3 points in 1 game, and AAA's 3 games give 9 projected
    // points.
    EXPECT_EQ(playerGridRow(zed, 0, {1, 1, 1}),
              (Row{"Zed Able", "AAA", "3.45e+06", "3", "1", "3", "3", "3", "9", "0.0463453"}));
}

TEST_F(PlayerGridTextTest, WeightsChangeOnlyTheStarredColumns) {
    // Week 3 weighted 0: (3 + 2) points over 2 games.
    const Row row = playerGridRow(zed, 2, {1, 1, 0});
    // Plain points per game stays 9 / 3 = 3; the weighted figure drops week 3 to 5 / 2 = 2.5, and
    // 2.5 × 2 games = 5.
    EXPECT_EQ(row[5], "3");
    EXPECT_EQ(row[6], "2.5");
    EXPECT_EQ(row[8], "5");
}

TEST_F(PlayerGridTextTest, PlayerWithoutTeamOrCostShowsNoTeamAndZeroes) {
    const Player loner = samplePlayer("Ed Eddy", nullptr, {}, {2, 2}, {1, 1});
    // No team writes "---" and no cost writes 0. With no team there are 0 games this week, so
    // projected points and rating are 0.
    EXPECT_EQ(playerGridRow(loner, 1, {1, 1}),
              (Row{"Ed Eddy", "---", "0", "2", "1", "2", "2", "0", "0", "0"}));
}

TEST_F(PlayerGridTextTest, WeekWithoutStatisticsShowsOnlyTheName) {
    const Player noStats = samplePlayer("New Guy", &aaa, {1000}, {}, {});
    const Row nameOnly{"New Guy", "", "", "", "", "", "", "", "", ""};
    // A week index past the player's statistics, or -1, fills only the name column.
    EXPECT_EQ(playerGridRow(noStats, 0, {}), nameOnly);
    EXPECT_EQ(playerGridRow(noStats, -1, {}), nameOnly);
    EXPECT_EQ(playerGridRow(zed, 3, {1, 1, 1, 1})[0], "Zed Able");
    EXPECT_EQ(playerGridRow(zed, 3, {1, 1, 1, 1})[2], "");
}

}  // namespace

namespace {

TEST(LongestColumnTextsTest, KeepsTheFirstLongestTextOfEachColumn) {
    // "Bobby" and "Carla" tie at five letters and the first is kept; an empty list of rows gives
    // an empty result.
    EXPECT_EQ(longestColumnTexts({{"Al", "3", "0.5"}, {"Bobby", "12", "1"}, {"Carla", "7", "25"}}),
              (std::vector<std::string>{"Bobby", "12", "0.5"}));
    EXPECT_EQ(longestColumnTexts({}), std::vector<std::string>{});
}

}  // namespace

}  // namespace rostrix
