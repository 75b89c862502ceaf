#include <gtest/gtest.h>

#include <iomanip>
#include <regex>

#include "TestPlayers.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

namespace {

struct ConsoleRun {
    std::string text;
    std::ios_base::fmtflags floatField{};
    std::streamsize precision = 0;
};

ConsoleRun runOnConsole(BestTeamSearch& search, double cap, bool plain) {
    std::ostringstream console;
    console << std::defaultfloat << std::setprecision(6);
    if (plain) {
        search.computeBestTeamsPlain(0, cap, 25, {1}, console);
    } else {
        search.computeBestTeams(0, cap, 25, {1}, console);
    }
    return {console.str(), console.flags() & std::ios_base::floatfield, console.precision()};
}

// The summary's elapsed seconds depend on the clock; the rate must be tried / elapsed as the
// stream writes it in the given notation.
void expectSummary(const std::string& line, const std::string& tried, const std::string& valid,
                   double triedCount, bool scientific) {
    const std::regex pattern("Tried " + tried + " teams \\(" + valid +
                             " valid\\) in ([0-9]+)s \\((.*) teams/s\\)\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, pattern)) << line;
    const int elapsed = std::stoi(match[1].str());
    std::ostringstream rate;
    if (scientific) {
        rate << std::scientific << std::setprecision(2);
    } else {
        rate << std::fixed << std::setprecision(0);
    }
    rate << triedCount / elapsed;
    EXPECT_EQ(match[2].str(), rate.str());
}

TEST(SearchOutputTest, ShortSearchPrintsItsCountsInFixedNotation) {
    BestTeamSearch search({1, 2});
    search.addCandidate(0, testPlayer("g0", 3, 1));
    search.addCandidate(0, testPlayer("g1", 5, 1));
    for (const double cost : {1.0, 2.0, 4.0}) {
        search.addCandidate(1, testPlayer("c", cost, 1));
    }
    for (const bool plain : {true, false}) {
        const ConsoleRun run = runOnConsole(search, 8, plain);
        const std::string header = "6 team combinations will be tested.  Please wait... \n";
        ASSERT_EQ(run.text.substr(0, header.size()), header);
        // Costs 6, 8 and 10 with g0, 8, 10 and 12 with g1.
        expectSummary(run.text.substr(header.size()), "6", "3", 6, false);
        EXPECT_EQ(run.floatField, std::ios_base::fixed);
        EXPECT_EQ(run.precision, 0);
    }
}

TEST(SearchOutputTest, LongSearchPrintsProgressAndItsSummaryInScientificNotation) {
    BestTeamSearch search({1, 1});
    for (int i = 0; i < 800; ++i) {
        search.addCandidate(0, testPlayer("a", i, i % 7));
    }
    for (int i = 0; i < 700; ++i) {
        search.addCandidate(1, testPlayer("b", i, i % 5));
    }
    for (const bool plain : {true, false}) {
        const ConsoleRun run = runOnConsole(search, 99.5, plain);
        const std::string head =
            "560000 team combinations will be tested.  Please wait... \n5.00e+05/5.60e+05\n";
        ASSERT_EQ(run.text.substr(0, head.size()), head);
        // Cost sums i + j <= 99 for i, j >= 0: 100 * 101 / 2 teams.
        expectSummary(run.text.substr(head.size()), "5\\.60e\\+05", "5\\.05e\\+03", 560000, true);
        EXPECT_EQ(run.floatField, std::ios_base::scientific);
        EXPECT_EQ(run.precision, 2);
        EXPECT_EQ(search.bestTeams.size(), 25u);
    }
}

TEST(SearchOutputTest, SearchWithoutValidTeamsLeavesNoBestTeams) {
    BestTeamSearch search({1});
    search.addCandidate(0, testPlayer("a", 10, 3));
    search.addCandidate(0, testPlayer("b", 20, 4));
    for (const bool plain : {true, false}) {
        const ConsoleRun run = runOnConsole(search, 5, plain);
        const std::string header = "2 team combinations will be tested.  Please wait... \n";
        ASSERT_EQ(run.text.substr(0, header.size()), header);
        expectSummary(run.text.substr(header.size()), "2", "0", 2, false);
        EXPECT_TRUE(search.bestTeams.empty());
        EXPECT_EQ(search.candidateCosts, (std::vector<std::vector<double>>{{10, 20}}));
        EXPECT_EQ(search.candidatePoints, (std::vector<std::vector<double>>{{3, 4}}));
        EXPECT_EQ(search.salaryCap, 5);
    }
}

}  // namespace

}  // namespace rostrix
