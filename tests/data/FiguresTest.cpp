/*
 * Checks the figures a Player derives from cumulative statistics and per-week team and cost.
 * Points per game divides the season totals. Weighted points per game weighs each week's own
 * points and games up to the week asked. Projected points multiply that rate by the week's team
 * games, and rating divides projected points by cost to the power 0.35. The fixture builds one
 * player over three weeks, and the tests check that bounds, missing teams, short weight lists and
 * lists of uneven length give 0 instead of reading past a list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/Player.h"
#include "data/Team.h"
#include "data/WeekWeights.h"

namespace rostrix {

namespace {

// Three weeks: totals 2/1, 5/2, 11/4, so week points 2, 3, 6 and week games 1, 1, 2;
// teams Bos (games 3, 2, 4) in weeks 0 and 2, and no team in week 1; costs 4, 5, 8.
class FiguresTest : public ::testing::Test {
protected:
    // Each setStatsCumulative call appends the next week's totals, so the calls must come in week
    // order.
    void SetUp() override {
        bos.gamesByWeek = {3, 2, 4};
        player.setName("Ann");
        player.setStatsCumulative(2, 1);
        player.setStatsCumulative(5, 2);
        player.setStatsCumulative(11, 4);
        // The middle entry is the placeholder team, which teamInWeek reports by the name "---".
        player.teamByWeek = {&bos, &noTeam, &bos};
        player.addCost(4);
        player.addCost(5);
        player.addCost(8);
    }

    // Declared before player, so the pointers teamByWeek holds to it stay valid for the player's
    // whole life.
    Team bos{"Bos"};
    Player player;
};

TEST_F(FiguresTest, PointsPerGameDividesTheSeasonTotals) {
    EXPECT_DOUBLE_EQ(player.pointsPerGame(0), 2.0);
    EXPECT_DOUBLE_EQ(player.pointsPerGame(1), 2.5);
    EXPECT_DOUBLE_EQ(player.pointsPerGame(2), 2.75);

    Player idle;
    idle.setStatsCumulative(0, 0);
    idle.setStatsCumulative(3, 0);
    // Week 1 adds 3 points but no games, so the totals are 3/0.
    EXPECT_EQ(idle.pointsPerGame(0), 0.0);
    EXPECT_EQ(idle.pointsPerGame(1), 0.0) << "no games: 0, not a division";
}

// Every per-week value is read through one bounds check: weeks outside the loaded ones give
// "no statistics" and 0, never an entry past a list.
TEST_F(FiguresTest, WeekAccessorsGiveTheLoadedWeeksAndNothingOutsideThem) {
    struct WeekCase {
        int week;
        bool hasStats;
        double pointsToDate;
        double gamesToDate;
        double cost;
        const char* team;
    };
    // Weeks -1, 3 and 1000 lie outside the three loaded weeks, so each of their values is the
    // empty answer.
    const std::vector<WeekCase> cases = {
        {-1, false, 0, 0, 0, "---"}, {0, true, 2, 1, 4, "Bos"},  {1, true, 5, 2, 5, "---"},
        {2, true, 11, 4, 8, "Bos"},  {3, false, 0, 0, 0, "---"}, {1000, false, 0, 0, 0, "---"},
    };
    for (const WeekCase& c : cases) {
        EXPECT_EQ(player.hasStatsInWeek(c.week), c.hasStats) << c.week;
        EXPECT_EQ(player.pointsToDate(c.week), c.pointsToDate) << c.week;
        EXPECT_EQ(player.gamesToDate(c.week), c.gamesToDate) << c.week;
        EXPECT_EQ(player.costInWeek(c.week), c.cost) << c.week;
        EXPECT_EQ(player.teamInWeek(c.week).name, c.team) << c.week;
    }
    // Statistics lists of different lengths: only weeks every list holds count as loaded.
    player.pointsByWeek.pop_back();
    // With week 2's points dropped, the lists no longer share a length. Week 2 stops counting for
    // the weighted figures, but its points to date are still read.
    EXPECT_FALSE(player.hasStatsInWeek(2));
    EXPECT_EQ(player.weightedPointsPerGame(2, {1, 1, 1}), 0.0);
    EXPECT_EQ(player.pointsToDate(2), 11.0);
}

TEST_F(FiguresTest, GamesThisWeekAreTheGamesOfThatWeeksTeam) {
    EXPECT_EQ(player.gamesThisWeek(0), 3.0);
    EXPECT_EQ(player.gamesThisWeek(1), 0.0) << "no team";
    EXPECT_EQ(player.gamesThisWeek(2), 4.0);

    // A default Team is named "---". Even with games listed, it counts none, so the projection and
    // rating built on games also fall to 0.
    Team unnamed;
    unnamed.gamesByWeek = {5, 5, 5};
    player.teamByWeek[2] = &unnamed;
    EXPECT_EQ(player.gamesThisWeek(2), 0.0) << "a \"---\" team counts no games";
    EXPECT_EQ(player.weightedProjectedPoints(2, {1, 1, 1}), 0.0);
    EXPECT_EQ(player.weightedRating(2, {1, 1, 1}), 0.0);
}

struct WeightedCase {
    int week;
    WeekWeights weights;
    double pointsPerGame;
};

TEST_F(FiguresTest, WeightedFiguresWeighEachWeekUpToTheOneAsked) {
    // Worked cases: at week 2 with weights {0,0,2}, only week 2 counts, 2*6/(2*2)=3. With {3,0,1},
    // (3*2+6)/(3*1+2)=12/5. At week 1, only the first two weights apply, (2+6)/(1+2)=8/3, so {1,2}
    // and {1,2,3} agree.
    const std::vector<WeightedCase> cases = {
        {2, {1, 1, 1}, 11.0 / 4.0}, {2, {0, 0, 2}, 3.0},     {1, {1, 2, 3}, 8.0 / 3.0},
        {1, {1, 2}, 8.0 / 3.0},     {0, {5, 100, 100}, 2.0}, {2, {0, 0, 0}, 0.0},
        {2, {3, 0, 1}, 12.0 / 5.0},
    };
    for (const WeightedCase& c : cases) {
        const double games = player.gamesThisWeek(c.week);
        const double projected = c.pointsPerGame * games;
        const double cost = player.costByWeek[c.week];
        SCOPED_TRACE("week " + std::to_string(c.week));
        EXPECT_DOUBLE_EQ(player.weightedPointsPerGame(c.week, c.weights), c.pointsPerGame);
        EXPECT_DOUBLE_EQ(player.weightedProjectedPoints(c.week, c.weights), projected);
        // At week 2 the cost is 8, so the rating is 11 / 8^0.35.
        EXPECT_DOUBLE_EQ(player.weightedRating(c.week, c.weights),
                         projected / std::pow(cost, 0.35));
    }
}

TEST_F(FiguresTest, EqualWeightsGiveThePlainPointsPerGame) {
    for (int week = 0; week < 3; ++week) {
        EXPECT_DOUBLE_EQ(player.weightedPointsPerGame(week, {1, 1, 1}), player.pointsPerGame(week));
    }
}

TEST_F(FiguresTest, LaterWeeksDoNotChangeAnEarlierWeeksFigures) {
    // Four weights, so the fourth week added below can be weighed as well.
    const WeekWeights weights = {2, 3, 4, 5};
    const double before[] = {player.pointsPerGame(1), player.weightedPointsPerGame(1, weights),
                             player.weightedProjectedPoints(1, weights),
                             player.weightedRating(1, weights)};
    // Appends a fourth week of totals, team and cost. Week 1's figures must read only weeks 0 and
    // 1.
    player.setStatsCumulative(40, 5);
    player.teamByWeek.push_back(&bos);
    player.addCost(1);
    const double after[] = {player.pointsPerGame(1), player.weightedPointsPerGame(1, weights),
                            player.weightedProjectedPoints(1, weights),
                            player.weightedRating(1, weights)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(before[i], after[i]) << "figure " << i;
    }
}

TEST_F(FiguresTest, RatingIsZeroForNoCostAndNotANumberForANegativeCost) {
    // Zero cost gives 0 rather than a division by zero. A negative cost raised to 0.35 by std::pow
    // is not a number.
    player.costByWeek[0] = 0;
    EXPECT_EQ(player.weightedRating(0, {1}), 0.0);
    player.costByWeek[0] = -4;
    EXPECT_TRUE(std::isnan(player.weightedRating(0, {1})));
}

TEST_F(FiguresTest, TeamAndCostOfAWeekOrNoneOutsideThePlayerInfo) {
    EXPECT_EQ(&player.teamInWeek(0), &bos);
    EXPECT_EQ(player.teamInWeek(1).name, "---");
    EXPECT_DOUBLE_EQ(player.costInWeek(1), 5.0);
    EXPECT_EQ(player.teamInWeek(3).name, "---");
    EXPECT_EQ(player.teamInWeek(-1).name, "---");
    EXPECT_EQ(player.costInWeek(3), 0.0);
    EXPECT_EQ(player.costInWeek(-1), 0.0);
}

TEST_F(FiguresTest, WeeksNotLoadedOrTooFewWeightsGiveZero) {
    const WeekWeights enough = {1, 1, 1, 1, 1};
    for (int week : {3, 4, 1000, -1}) {
        SCOPED_TRACE("week " + std::to_string(week));
        EXPECT_EQ(player.pointsPerGame(week), 0.0);
        EXPECT_EQ(player.gamesThisWeek(week), 0.0);
        EXPECT_EQ(player.weightedPointsPerGame(week, enough), 0.0);
        EXPECT_EQ(player.weightedProjectedPoints(week, enough), 0.0);
        EXPECT_EQ(player.weightedRating(week, enough), 0.0);
    }
    // Week 2 needs three weights, one for each of weeks 0 to 2; fewer gives 0.
    for (const WeekWeights& few : {WeekWeights{}, WeekWeights{1}, WeekWeights{1, 1}}) {
        SCOPED_TRACE(std::to_string(few.size()) + " weights");
        EXPECT_EQ(player.weightedPointsPerGame(2, few), 0.0);
        EXPECT_EQ(player.weightedProjectedPoints(2, few), 0.0);
        EXPECT_EQ(player.weightedRating(2, few), 0.0);
        // Zero, even where a negative cost would make a computed rating not a number.
        player.costByWeek[2] = -8;
        EXPECT_EQ(player.weightedRating(2, few), 0.0);
        player.costByWeek[2] = 8;
    }
}

TEST_F(FiguresTest, SeriesOfDifferentLengthsGiveZeroWhereOneEnds) {
    // Statistics for a fourth week, but no player info and no games for it.
    player.setStatsCumulative(14, 5);
    const WeekWeights weights = {1, 1, 1, 1};
    EXPECT_DOUBLE_EQ(player.pointsPerGame(3), 14.0 / 5.0);
    EXPECT_EQ(player.gamesThisWeek(3), 0.0);
    EXPECT_EQ(player.weightedProjectedPoints(3, weights), 0.0);
    EXPECT_EQ(player.weightedRating(3, weights), 0.0);

    // Player info for a fifth week with a negative cost, but statistics for four weeks only.
    player.teamByWeek.push_back(&bos);
    // Costs for weeks 3 and 4. Week 4 has no statistics, so its rating is 0 rather than the
    // not-a-number a cost of -2 would give.
    player.addCost(4);
    player.addCost(-2);
    EXPECT_EQ(player.weightedRating(4, {1, 1, 1, 1, 1}), 0.0);

    // The team plays no listed games in the week asked.
    bos.gamesByWeek = {3};
    // Bos now lists games for week 0 only.
    EXPECT_EQ(player.gamesThisWeek(2), 0.0);

    // A default player holds no lists at all, so every figure is 0.
    Player fresh;
    EXPECT_EQ(fresh.pointsPerGame(0), 0.0);
    EXPECT_EQ(fresh.gamesThisWeek(0), 0.0);
    EXPECT_EQ(fresh.weightedPointsPerGame(0, {1}), 0.0);
    EXPECT_EQ(fresh.weightedProjectedPoints(0, {1}), 0.0);
    EXPECT_EQ(fresh.weightedRating(0, {1}), 0.0);
}

}  // namespace

}  // namespace rostrix
