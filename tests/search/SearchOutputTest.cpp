/*
 * Checks the console text each engine writes during a search, and the float notation it leaves on
 * the stream. expectSearchTranscript checks the header, the summary and the rate, and returns the
 * progress lines between them, which each test compares exactly. Short searches leave fixed
 * notation with precision 0, while the long one leaves scientific notation with 2 decimals.
 */
#include <gtest/gtest.h>

#include <iomanip>

#include "SearchTranscript.h"
#include "TestPlayers.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

namespace {

// Holds the console text together with the float-format bits and precision the stream has after
// the search.
struct ConsoleRun {
    std::string text;
    std::ios_base::fmtflags floatField{};
    std::streamsize precision = 0;
};

ConsoleRun runOnConsole(BestTeamSearch& search, double cap, bool plain) {
    std::ostringstream console;
    // Starts from default notation and precision 6, so any notation found afterwards was set by
    // the search.
    console << std::defaultfloat << std::setprecision(6);
    if (plain) {
        search.computeBestTeamsPlain(0, cap, 25, {1}, console);
    } else {
        search.computeBestTeams(0, cap, 25, {1}, console);
    }
    // The flags are masked to the floatfield bits only.
    return {console.str(), console.flags() & std::ios_base::floatfield, console.precision()};
}

TEST(SearchOutputTest, ShortSearchPrintsItsCountsInFixedNotation) {
    // One of 2 goalies times two of 3 others, C(3, 2) = 3, gives 2 x 3 = 6 teams; 3 of them cost 8
    // or less.
    BestTeamSearch search({1, 2});
    search.addCandidate(0, testPlayer("g0", 3, 1));
    search.addCandidate(0, testPlayer("g1", 5, 1));
    for (const double cost : {1.0, 2.0, 4.0}) {
        search.addCandidate(1, testPlayer("c", cost, 1));
    }
    for (const bool plain : {true, false}) {
        const ConsoleRun run = runOnConsole(search, 8, plain);
        // Costs 6, 8 and 10 with g0, 8, 10 and 12 with g1.
        EXPECT_EQ(expectSearchTranscript(run.text, 6, 3, false), "");
        EXPECT_EQ(run.floatField, std::ios_base::fixed);
        EXPECT_EQ(run.precision, 0);
    }
}

TEST(SearchOutputTest, LongSearchPrintsProgressAndItsSummaryInScientificNotation) {
    BestTeamSearch search({1, 1});
    // 800 x 700 = 560000 one-plus-one teams.
    for (int i = 0; i < 800; ++i) {
        search.addCandidate(0, testPlayer("a", i, i % 7));
    }
    for (int i = 0; i < 700; ++i) {
        search.addCandidate(1, testPlayer("b", i, i % 5));
    }
    for (const bool plain : {true, false}) {
        const ConsoleRun run = runOnConsole(search, 99.5, plain);
        // Cost sums i + j <= 99 for i, j >= 0: 100 * 101 / 2 teams.
        EXPECT_EQ(expectSearchTranscript(run.text, 560000, 5050, true), "5.00e+05/5.60e+05\n");
        EXPECT_EQ(run.floatField, std::ios_base::scientific);
        EXPECT_EQ(run.precision, 2);
        // 5050 valid teams exceed 25, so the kept list is full.
        EXPECT_EQ(search.bestTeams.size(), 25u);
    }
}

// Both costs exceed the cap of 5: 2 teams tried and none valid.
TEST(SearchOutputTest, SearchWithoutValidTeamsLeavesNoBestTeams) {
    BestTeamSearch search({1});
    search.addCandidate(0, testPlayer("a", 10, 3));
    search.addCandidate(0, testPlayer("b", 20, 4));
    for (const bool plain : {true, false}) {
        const ConsoleRun run = runOnConsole(search, 5, plain);
        EXPECT_EQ(expectSearchTranscript(run.text, 2, 0, false), "");
        EXPECT_TRUE(search.bestTeams.empty());
        // The cost and point caches are filled per position even when no team is valid.
        EXPECT_EQ(search.candidateCosts, (std::vector<std::vector<double>>{{10, 20}}));
        EXPECT_EQ(search.candidatePoints, (std::vector<std::vector<double>>{{3, 4}}));
        EXPECT_EQ(search.salaryCap, 5);
    }
}

}  // namespace

}  // namespace rostrix
