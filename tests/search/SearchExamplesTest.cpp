/*
 * Checks BestTeamSearch on small hand-built candidate pools. Each search goes through both
 * computeBestTeamsPlain and computeBestTeams, and the two must agree before the kept teams are
 * examined. The cases cover the cap boundary and the order of the kept list below and above the
 * keep count. They also cover ties at zero points, how a selection becomes a team, duplicate
 * candidates, negative costs, the clamping of the keep count and candidate sorting.
 */
#include <gtest/gtest.h>

#include "TestPlayers.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

namespace {

// Runs the search through both engines; they must agree, and the plain one's teams are
// returned.
std::vector<TeamCombination> bestTeamsOf(BestTeamSearch& search, double cap, int keep = 25) {
    // Both runs write to this stream, and its text is never read.
    std::ostringstream console;
    search.computeBestTeamsPlain(0, cap, keep, {1}, console);
    // Copied, because the second run replaces search.bestTeams.
    const std::vector<TeamCombination> plain = search.bestTeams;
    search.computeBestTeams(0, cap, keep, {1}, console);
    EXPECT_EQ(search.bestTeams.size(), plain.size());
    for (std::size_t t = 0; t < plain.size() && t < search.bestTeams.size(); ++t) {
        EXPECT_EQ(namesOf(search.bestTeams[t].players), namesOf(plain[t].players));
        EXPECT_EQ(search.bestTeams[t].totalCost, plain[t].totalCost);
        EXPECT_EQ(search.bestTeams[t].totalPoints, plain[t].totalPoints);
    }
    return plain;
}

std::vector<double> totalsOf(const std::vector<TeamCombination>& teams) {
    std::vector<double> totals;
    for (const TeamCombination& team : teams) {
        totals.push_back(team.totalPoints);
    }
    return totals;
}

TEST(SearchExamplesTest, ATeamCostingExactlyTheCapIsWithinIt) {
    BestTeamSearch search({2});
    search.addCandidate(0, testPlayer("a", 600000, 3.5));
    search.addCandidate(0, testPlayer("b", 400000, 2));
    // 600000 + 400000 = 1000000 equals the cap, so the pair counts as valid; at a cap of 999999.5
    // the same pair is over and nothing is kept.
    const std::vector<TeamCombination> teams = bestTeamsOf(search, 1000000);
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0].totalCost, 1000000);
    EXPECT_EQ(teams[0].totalPoints, 5.5);
    EXPECT_EQ(teams[0].salaryCap, 1000000);
    EXPECT_EQ(teams[0].week, 0);
    EXPECT_EQ(teams[0].weights, (WeekWeights{1}));
    EXPECT_TRUE(bestTeamsOf(search, 999999.5).empty());
}

TEST(SearchExamplesTest, UpTo25ValidTeamsAreAllKeptInEnumerationOrder) {
    BestTeamSearch search({1});
    const double points[] = {3, 9, 1, 7, 7, 2, 8, 0, 5, 4};
    for (int i = 0; i < 10; ++i) {
        search.addCandidate(0,
                            testPlayer(numberedName("c", static_cast<unsigned>(i)), 10, points[i]));
    }
    // Cost 11 exceeds the cap of 10, so only the ten one-player teams at cost 10 are valid, fewer
    // than 25.
    search.addCandidate(0, testPlayer("too dear", 11, 100));
    const std::vector<TeamCombination> teams = bestTeamsOf(search, 10);
    // The totals come back in the order the candidates were added, not sorted by points.
    EXPECT_EQ(totalsOf(teams), (std::vector<double>{3, 9, 1, 7, 7, 2, 8, 0, 5, 4}));
}

TEST(SearchExamplesTest, From26ValidTeamsOnThe25BestAreKeptHighestFirst) {
    BestTeamSearch search({1});
    std::vector<double> all;
    for (int i = 0; i < 40; ++i) {
        // Since 17 and 40 share no factor, (i * 17) % 40 visits every value 0 to 39 once; for
        // example i = 1 gives 17.5 and i = 2 gives 34.5. That makes 40 distinct totals, all within
        // the cap.
        const double points = (i * 17) % 40 + 0.5;
        all.push_back(points);
        search.addCandidate(0, testPlayer(numberedName("c", static_cast<unsigned>(i)), 10, points));
    }
    const std::vector<TeamCombination> teams = bestTeamsOf(search, 1000);
    // The expected list is the 25 highest totals, 39.5 down to 15.5, in descending order.
    std::sort(all.rbegin(), all.rend());
    all.resize(25);
    EXPECT_EQ(totalsOf(teams), all);
}

TEST(SearchExamplesTest, TeamsWithoutPointsEnterWhileTheListIsNotFull) {
    BestTeamSearch search({1});
    for (int i = 0; i < 30; ++i) {
        search.addCandidate(0, testPlayer(numberedName("c", static_cast<unsigned>(i)), 1, 0));
    }
    const std::vector<TeamCombination> teams = bestTeamsOf(search, 100);
    // The 26th team overflows the list: the reversal puts the equal teams in reverse order
    // and drops the first; later teams only tie with the threshold.
    ASSERT_EQ(teams.size(), 25u);
    for (std::size_t t = 0; t < teams.size(); ++t) {
        // t = 0 expects c25 and t = 24 expects c1, so c0 is the one dropped.
        EXPECT_EQ(teams[t].players[0].name, numberedName("c", static_cast<unsigned>(25 - t)));
    }
    // With a keep count of 40, all 30 zero-point teams fit and none is dropped.
    EXPECT_EQ(bestTeamsOf(search, 100, 40).size(), 30u);
}

TEST(SearchExamplesTest, TeamsListHighIndicesFirstAndPositionsInOrder) {
    BestTeamSearch search({2, 1});
    for (const char* name : {"c0", "c1", "c2", "c3"}) {
        search.addCandidate(0, testPlayer(name, 1, 1));
    }
    search.addCandidate(1, testPlayer("g0", 1, 1));
    {
        std::ostringstream console;
        // The search is run before buildTeam, and only the state it leaves in search is used.
        search.computeBestTeams(0, 100, 25, {1}, console);
    }
    // Selection indices pick candidates 3 and 1 of position 0 and candidate 0 of position 1; the
    // players come out in that order.
    const TeamCombination team = search.buildTeam({{3, 1}, {0}});
    EXPECT_EQ(namesOf(team.players), (std::vector<std::string>{"c3", "c1", "g0"}));
    EXPECT_EQ(team.totalCost, 3);
    EXPECT_EQ(team.totalPoints, 3);
}

TEST(SearchExamplesTest, APlayerAddedTwiceCanBePickedTwice) {
    BestTeamSearch search({2});
    const Player star = testPlayer("star", 5, 10);
    search.addCandidate(0, star);
    search.addCandidate(0, testPlayer("other", 5, 1));
    // The same Player added twice becomes two candidates, so a two-pick team can hold it at both
    // indices: 10 + 10 = 20 beats any pair with "other".
    search.addCandidate(0, star);
    const std::vector<TeamCombination> teams = bestTeamsOf(search, 10, 1);
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(namesOf(teams[0].players), (std::vector<std::string>{"star", "star"}));
    EXPECT_EQ(teams[0].totalPoints, 20);
}

// A running cost above the cap refuses the player even when later negative costs bring the
// team back within it.
TEST(SearchExamplesTest, BuildingRefusesAPlayerWhoseCostTakesTheTotalAboveTheCap) {
    BestTeamSearch search({1, 1});
    search.addCandidate(0, testPlayer("dear", 150, 10));
    search.addCandidate(1, testPlayer("rebate", -100, 5));
    const std::vector<TeamCombination> teams = bestTeamsOf(search, 100);
    ASSERT_EQ(teams.size(), 1u);
    // The selection's points add both candidates, 10 + 5, while the built team below holds only
    // the rebate player.
    EXPECT_EQ(search.selectionPoints({{0}, {0}}), 15);
    EXPECT_EQ(namesOf(teams[0].players), (std::vector<std::string>{"rebate"}));
    // The refused player's 150 still counts: 150 - 100 = 50.
    EXPECT_EQ(teams[0].totalCost, 50);
    EXPECT_EQ(teams[0].totalPoints, 5);

    TeamCombination team;
    team.salaryCap = 100;
    team.weights = {1};
    // The add is refused, since 150 is over 100, yet the cost below shows it was added to
    // totalCost anyway.
    EXPECT_FALSE(team.addPlayer(testPlayer("dear", 150, 10)));
    EXPECT_EQ(team.totalCost, 150);
    // The running cost becomes 150 - 100 = 50, which is within the cap of 100.
    EXPECT_TRUE(team.addPlayer(testPlayer("rebate", -100, 5)));
    // clearTeam resets the players, cost and points but keeps salaryCap.
    team.clearTeam();
    EXPECT_TRUE(team.players.empty());
    EXPECT_EQ(team.totalCost, 0);
    EXPECT_EQ(team.totalPoints, 0);
    EXPECT_EQ(team.salaryCap, 100);
}

TEST(SearchExamplesTest, KeepCountBelowOneKeepsOneTeam) {
    BestTeamSearch search({1});
    for (const double points : {1.0, 3.0, 2.0}) {
        search.addCandidate(0, testPlayer("c", 1, points));
    }
    // A keep count of 0 is raised to 1, so only the 3-point team is kept, and search.keepCount
    // records the 1.
    const std::vector<TeamCombination> teams = bestTeamsOf(search, 10, 0);
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0].totalPoints, 3);
    EXPECT_EQ(search.keepCount, 1);
}

TEST(SearchExamplesTest, SortOperationsReorderTheCandidatesOfEveryPosition) {
    BestTeamSearch search({1, 1});
    search.addCandidate(0, testPlayer("b", 300, 2));
    search.addCandidate(0, testPlayer("c", 100, 7));
    search.addCandidate(0, testPlayer("a", 200, 2));
    search.addCandidate(1, testPlayer("z", 50, 1));
    search.addCandidate(1, testPlayer("y", 60, 1));
    // sortByName reorders both positions.
    search.sortByName();
    EXPECT_EQ(namesOf(search.candidates[0]), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(namesOf(search.candidates[1]), (std::vector<std::string>{"y", "z"}));
    // With argument 0, position 0 goes from dearest to cheapest: b at 300, a at 200, c at 100.
    search.sortByCost(0);
    EXPECT_EQ(namesOf(search.candidates[0]), (std::vector<std::string>{"b", "a", "c"}));
    // c's 7 points come first, and b stays ahead of a when their 2 points tie; position 1 keeps y
    // before z at 1 point each.
    search.sortByWeightedProjectedPoints(0, {1});
    EXPECT_EQ(namesOf(search.candidates[0]), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(namesOf(search.candidates[1]), (std::vector<std::string>{"y", "z"}));
    // One pick from 3 candidates times one pick from 2 gives 6.
    EXPECT_EQ(search.possibleTeams, 6);
}

}  // namespace

}  // namespace rostrix
