/*
 * Checks the text of the team list: one summary line for each team, the two lines shown when no
 * team fits under the cap, and one line for each player. A player line shows the cost and points
 * for the chosen week index and week weights.
 */
#include "TeamListText.h"

#include <gtest/gtest.h>

#include "SamplePlayers.h"

namespace rostrix {

namespace {

using Lines = std::vector<std::string>;

// Costs with more than six digits switch to exponent form. 999999 stays whole, while 5000000
// becomes 5e+06.
TEST(TeamListTextTest, TeamLineShowsPointsWithDecimalsAndLargeCostInExponentForm) {
    TeamCombination team;
    team.totalPoints = 123.5;
    team.totalCost = 5000000;
    EXPECT_EQ(teamLineText(team), "Points: 123.5 - Cost: 5e+06");
    team.totalPoints = 0;
    team.totalCost = 999999;
    EXPECT_EQ(teamLineText(team), "Points: 0 - Cost: 999999");
}

TEST(TeamListTextTest, NoTeamLinesAskForCheaperPlayers) {
    EXPECT_EQ(noTeamLines(), (Lines{"No teams satisfied the salary cap constraint.",
                                    "Pick some cheaper players."}));
}

TEST(TeamListTextTest, PlayerLinesUseTheGivenWeekAndWeights) {
    Team aaa("AAA");
    // Team AAA plays 3 games in week index 0 and 4 games in week index 1.
    aaa.gamesByWeek = {3, 4};
    TeamCombination team;
    team.players = {samplePlayer("Zed Able", &aaa, {3450000, 3000000}, {3, 5}, {1, 2}),
                    samplePlayer("amy Baker", &aaa, {999999, 999999}, {1, 5}, {1, 2}),
                    samplePlayer("Ed Eddy", nullptr, {500000, 500000}, {2, 2}, {1, 1})};
    const std::vector<unsigned> picks{2, 1};
    // Week index 1 takes each player's second cost, so Zed Able's 3000000 shows as 3e+06.
    EXPECT_EQ(teamPlayerLines(team, picks, 1, {1, 1}),
              (Lines{"Zed Able - Cost: 3e+06 - Pts: 10", "amy Baker - Cost: 999999 - Pts: 10",
                     "Ed Eddy - Cost: 500000 - Pts: 0"}));
    // Week index 0 takes the first cost, so 3450000 shows as 3.45e+06, and the points differ from
    // week index 1.
    EXPECT_EQ(teamPlayerLines(team, picks, 0, {1, 1}),
              (Lines{"Zed Able - Cost: 3.45e+06 - Pts: 9", "amy Baker - Cost: 999999 - Pts: 3",
                     "Ed Eddy - Cost: 500000 - Pts: 0"}));
    // Week 2 alone: 2 points and 4 points in one game.
    EXPECT_EQ(teamPlayerLines(team, picks, 1, {0, 1})[1], "amy Baker - Cost: 999999 - Pts: 16");
}

TEST(TeamListTextTest, PlayerLinesStopAtTheTeamsPlayers) {
    TeamCombination team;
    team.players = {samplePlayer("Only One", nullptr, {1}, {1}, {1})};
    // The picks add up to three, but the team holds only one player, so only one line comes out.
    EXPECT_EQ(teamPlayerLines(team, {2, 1}, 0, {1}), (Lines{"Only One - Cost: 1 - Pts: 0"}));
}

}  // namespace

}  // namespace rostrix
