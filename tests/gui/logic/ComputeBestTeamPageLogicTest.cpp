// The decisions of the Compute Best Team tab: the candidate check, the week's cap, the lines.
#include "gui/ComputeBestTeamPageLogic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SamplePlayers.h"

namespace rostrix {

namespace {

// Singular and plural position names in search order, shared by the missing-candidate tests.
class MissingCandidatesTest : public ::testing::Test {
protected:
    std::vector<std::string> singular{"centre", "winger"};
    std::vector<std::string> plural{"centres", "wingers"};
};

TEST_F(MissingCandidatesTest, MissingCandidatesNamesOneMissingPlayerInTheSingular) {
    BestTeamSearch search({2, 3});
    addSampleCandidates(search, 0, 1);
    // One centre of 2 leaves 1 to add, named in the singular; no winger of 3 leaves 3, named in
    // the plural.
    EXPECT_EQ(missingCandidatesText(singular, plural, search),
              "You have not added chosen enough players to consider in the calculation of the "
              "best teams.\nYou need to add \n  1 more centre\n  3 more wingers\n");
}

TEST_F(MissingCandidatesTest, MissingCandidatesListsOnlyShortPositions) {
    BestTeamSearch search({2, 3});
    addSampleCandidates(search, 0, 2);
    addSampleCandidates(search, 1, 1);
    // Centres at 2 of 2 drop out of the list; wingers need 3 - 1 = 2 more.
    EXPECT_EQ(missingCandidatesText(singular, plural, search),
              "You have not added chosen enough players to consider in the calculation of the "
              "best teams.\nYou need to add \n  2 more wingers\n");
}

TEST_F(MissingCandidatesTest, NoMessageWhenEveryPositionIsFilled) {
    BestTeamSearch search({2, 3});
    addSampleCandidates(search, 0, 2);
    addSampleCandidates(search, 1, 5);
    // A surplus of 5 wingers for 3 picks still counts as filled and gives the empty string.
    EXPECT_EQ(missingCandidatesText(singular, plural, search), "");
}

// Caps of weeks 1 and 2, indexed from 0 by the week index passed to chooseSearchWeek.
const std::vector<double> twoCaps{50000000, 45000000};

TEST(SearchWeekChoiceTest, CapOfTheWeekWhenListed) {
    for (SalaryCapType type : {SalaryCapType::Weekly, SalaryCapType::Constant}) {
        // Week index 1 of 3 weeks with statistics takes the second cap, 45000000, whether caps are
        // weekly or constant, and leaves no message.
        const SearchWeekChoice choice = chooseSearchWeek(3, 1, type, twoCaps);
        EXPECT_TRUE(choice.canSearch);
        EXPECT_EQ(choice.salaryCap, 45000000);
        EXPECT_EQ(choice.message, "");
    }
}

TEST(SearchWeekChoiceTest, NoCapTypeSearchesWithoutLimit) {
    for (const std::vector<double>& caps : {std::vector<double>{}, twoCaps}) {
        // With cap type None the list is not consulted, empty or not, and the cap is positive
        // infinity, so no team is over it.
        const SearchWeekChoice choice = chooseSearchWeek(3, 0, SalaryCapType::None, caps);
        EXPECT_TRUE(choice.canSearch);
        EXPECT_TRUE(std::isinf(choice.salaryCap) && choice.salaryCap > 0);
    }
}

TEST(SearchWeekChoiceTest, ConstantCapCarriesTheLastLineToLaterWeeks) {
    // Week index 4 lies past both listed caps; a constant cap carries the last one, 45000000,
    // forward.
    const SearchWeekChoice choice = chooseSearchWeek(5, 4, SalaryCapType::Constant, twoCaps);
    EXPECT_TRUE(choice.canSearch);
    EXPECT_EQ(choice.salaryCap, 45000000);
}

TEST(SearchWeekChoiceTest, MissingCapIsRefusedNamingTheWeekAndTheFile) {
    struct Case {
        SalaryCapType type;
        std::vector<double> caps;
    };
    // Week index 2 has no listed cap under weekly caps, and an empty list leaves even a constant
    // cap nothing to carry. The message names the week one-based, as week 3.
    for (const Case& c : {Case{SalaryCapType::Weekly, twoCaps}, Case{SalaryCapType::Weekly, {}},
                          Case{SalaryCapType::Constant, {}}}) {
        const SearchWeekChoice choice = chooseSearchWeek(3, 2, c.type, c.caps);
        EXPECT_FALSE(choice.canSearch);
        EXPECT_EQ(choice.message,
                  "There is no salary cap for week 3.\nAdd the cap of week 3 to salarycap.txt "
                  "(one line per week) and load the pool again.");
    }
}

TEST(SearchWeekChoiceTest, PoolWithoutStatisticsHasNoWeekToSearch) {
    for (int week : {-1, 0}) {
        // A pool with 0 weeks of statistics cannot search, whether the week index is -1 or 0.
        const SearchWeekChoice choice = chooseSearchWeek(0, week, SalaryCapType::None, twoCaps);
        EXPECT_FALSE(choice.canSearch);
        EXPECT_NE(choice.message.find("no weekly statistics yet"), std::string::npos)
            << choice.message;
    }
}

using Lines = std::vector<std::string>;

TEST(TeamListTextTest, TeamLineShowsPointsWithDecimalsAndLargeCostInExponentForm) {
    TeamCombination team;
    team.totalPoints = 123.5;
    team.totalCost = 5000000;
    // 123.5 keeps its decimal while 5000000 reads 5e+06, as six significant digits write it;
    // 999999 still fits in six digits and stays whole.
    EXPECT_EQ(teamLineText(team), "Points: 123.5 - Cost: 5e+06");
    team.totalPoints = 0;
    team.totalCost = 999999;
    EXPECT_EQ(teamLineText(team), "Points: 0 - Cost: 999999");
}

TEST(TeamListTextTest, NoTeamLinesAskForCheaperPlayers) {
    EXPECT_EQ(noTeamLines(), (Lines{"No teams satisfied the salary cap constraint.",
                                    "Pick some cheaper players."}));
}

// The lines show the week and weights of the search that found the team, not today's choice.
TEST(TeamListTextTest, PlayerLinesUseTheWeekAndWeightsOfTheTeamsSearch) {
    Team aaa("AAA");
    aaa.gamesByWeek = {3, 4};
    TeamCombination team;
    team.players = {samplePlayer("Zed Able", &aaa, {3450000, 3000000}, {3, 5}, {1, 2}),
                    samplePlayer("amy Baker", &aaa, {999999, 999999}, {1, 5}, {1, 2}),
                    samplePlayer("Ed Eddy", nullptr, {500000, 500000}, {2, 2}, {1, 1})};
    // Two centres then one player of the next position; the lines follow team.players in order.
    const std::vector<unsigned> picks{2, 1};
    team.week = 1;
    team.weights = {1, 1};
    // At week index 1 with equal weights, points per game spans both weeks and is multiplied by
    // AAA's 4 games that week. Zed Able gets (3 + 2) / 2 × 4 = 10 and amy Baker (1 + 4) / 2 × 4 =
    // 10. Ed Eddy has no team and gets 0. Costs are week 2's, so 3000000 reads 3e+06.
    EXPECT_EQ(teamPlayerLines(team, picks),
              (Lines{"Zed Able - Cost: 3e+06 - Pts: 10", "amy Baker - Cost: 999999 - Pts: 10",
                     "Ed Eddy - Cost: 500000 - Pts: 0"}));
    team.week = 0;
    // At week index 0 only week 1 counts and AAA plays 3 games: 3 × 3 = 9 and 1 × 3 = 3, with week
    // 1's cost of 3450000.
    EXPECT_EQ(teamPlayerLines(team, picks),
              (Lines{"Zed Able - Cost: 3.45e+06 - Pts: 9", "amy Baker - Cost: 999999 - Pts: 3",
                     "Ed Eddy - Cost: 500000 - Pts: 0"}));
    // Week 2 alone: 2 points and 4 points in one game.
    team.week = 1;
    team.weights = {0, 1};
    // amy Baker scored 4 points in week 2's one game, and 4 × 4 games = 16.
    EXPECT_EQ(teamPlayerLines(team, picks)[1], "amy Baker - Cost: 999999 - Pts: 16");
}

TEST(TeamListTextTest, PlayerLinesStopAtTheTeamsPlayers) {
    TeamCombination team;
    team.players = {samplePlayer("Only One", nullptr, {1}, {1}, {1})};
    team.weights = {1};
    // The picks add up to 3, but the team has one player, so only that player's line is written.
    EXPECT_EQ(teamPlayerLines(team, {2, 1}), (Lines{"Only One - Cost: 1 - Pts: 0"}));
}

}  // namespace

}  // namespace rostrix

namespace rostrix {

namespace {

// What the listed teams were searched on, against the choices now: any difference marks them.
TEST(StaleTeamsTest, AnyChangeOfWeekWeightsCandidatesOrCapMarksTheTeams) {
    BestTeamSearch search({1});
    addSampleCandidates(search, 0, 2);
    // The basis records the candidates, week index 2, the weights and the cap 500; comparing it
    // with itself gives an empty notice.
    const SearchBasis searched = searchBasis(search, 2, {1, 1, 1}, 500);
    EXPECT_EQ(staleTeamsNotice(searched, searched), "");

    // Re-sorted candidates are the same candidates.
    BestTeamSearch resorted({1});
    // The same two players are added in reverse order and still match, so candidate order does not
    // count.
    resorted.addCandidate(0, search.candidates[0][1]);
    resorted.addCandidate(0, search.candidates[0][0]);
    EXPECT_EQ(staleTeamsNotice(searched, searchBasis(resorted, 2, {1, 1, 1}, 500)), "");

    BestTeamSearch more({1});
    addSampleCandidates(more, 0, 3);
    // Each entry differs from searched in one thing: week index 1, a weight of 2, cap 600, or a
    // third candidate.
    const std::vector<SearchBasis> changed = {
        searchBasis(search, 1, {1, 1, 1}, 500),
        searchBasis(search, 2, {1, 2, 1}, 500),
        searchBasis(search, 2, {1, 1, 1}, 600),
        searchBasis(more, 2, {1, 1, 1}, 500),
    };
    for (const SearchBasis& now : changed) {
        const std::string notice = staleTeamsNotice(searched, now);
        // The notice names the searched week one-based: index 2 reads as week 3.
        EXPECT_NE(notice.find("earlier search of week 3"), std::string::npos) << notice;
    }
}

TEST(SearchedCapTest, CapOfTheSearchedWeekAndTheSelectedTeamsRoom) {
    BestTeamSearch search({1});
    search.week = 1;
    search.salaryCap = 1000000;
    TeamCombination team;
    team.totalCost = 999999.5;
    team.salaryCap = 1000000;
    search.bestTeams = {team, team};
    // Week index 1 reads as week 2 and team index 1 as team 2. The room is 1000000 - 999999.5 =
    // 0.5. A selection of -1 leaves only the cap line.
    EXPECT_EQ(searchedCapText(search, 1), "Cap of week 2: 1000000\nRoom of team 2: 0.5");
    EXPECT_EQ(searchedCapText(search, -1), "Cap of week 2: 1000000");
    search.salaryCap = std::numeric_limits<double>::infinity();
    // An infinite cap, the one chosen when the pool has no cap type, reads as the week having no
    // cap.
    EXPECT_EQ(searchedCapText(search, 0), "Week 2 has no salary cap");
}

TEST(SearchTimeTest, RunningAndFinishedTimes) {
    // Under a minute, seconds show one decimal cut rather than rounded, so 59999 ms reads 59.9.
    // From 61000 ms on the form is minutes and two-digit seconds with no hours, so 3605000 ms
    // reads 60:05. The third argument adds the time left only while the search is running.
    EXPECT_EQ(searchTimeText(1234, true), "Searching...  1.2 s so far");
    EXPECT_EQ(searchTimeText(59999, false), "The last search took 59.9 s.");
    EXPECT_EQ(searchTimeText(61000, false), "The last search took 1:01 min.");
    EXPECT_EQ(searchTimeText(3600000 + 5000, true), "Searching...  60:05 min so far");
    EXPECT_EQ(searchTimeText(2500, true, 75000), "Searching...  2.5 s so far, about 1:15 min left");
    EXPECT_EQ(searchTimeText(2500, false, 75000), "The last search took 2.5 s.");
}

}  // namespace

}  // namespace rostrix
