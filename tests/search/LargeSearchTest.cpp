// Searches far beyond 2^53 teams: exact counts against an independent count, the console
// lines of such a search, and stopping a search on request.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "SearchTranscript.h"
#include "TestPlayers.h"
#include "TwoPriceTeams.h"
#include "search/BestTeamSearch.h"
#include "search/ExactCount.h"
#include "search/counting/RunningCostCount.h"
#include "search/engine/SearchEngines.h"

namespace rostrix {

namespace {

// A season-sized shape: 250 centres pick 2, 350 wingers pick 4, 250 defencemen pick 3,
// 50 goalies pick 1: 2460991416623906250000 teams.
const std::vector<unsigned> kPicks = {2, 4, 3, 1};
const std::vector<unsigned> kCounts = {250, 350, 250, 50};
const std::vector<unsigned> kDearCounts = {40, 120, 60, 10};  // the first ones of each position
constexpr double kCheap = 500000;
constexpr double kDear = 1225000;

ExactCount independentValidCount(unsigned mostDear) {
    return teamsWithAtMostDear(kPicks, kCounts, kDearCounts, mostDear);
}

// Points all different, as real projections are: a flood of teams tied with the kept ones
// would have to be visited one by one.
SearchProblem twoPriceProblem(double cap) {
    std::mt19937_64 rng(13);
    std::uniform_real_distribution<double> form(0.0, 2.0);
    SearchProblem problem;
    problem.picks = kPicks;
    for (std::size_t p = 0; p < kPicks.size(); ++p) {
        std::vector<double> costs;
        std::vector<double> points;
        for (unsigned i = 0; i < kCounts[p]; ++i) {
            const bool dear = i < kDearCounts[p];
            costs.push_back(dear ? kDear : kCheap);
            points.push_back((dear ? 3.0 : 1.0) + form(rng));
        }
        problem.costs.push_back(costs);
        problem.points.push_back(points);
    }
    problem.salaryCap = cap;
    return problem;
}

TEST(LargeSearchTest, CountsBeyond2To53AreExact) {
    EXPECT_EQ(decimalText(pascalBinomial(350, 4) * pascalBinomial(250, 2) * pascalBinomial(250, 3) *
                          pascalBinomial(50, 1)),
              "2460991416623906250000");
    for (unsigned mostDear = 0; mostDear <= 10; ++mostDear) {
        // Each dear player adds 725000 to the 5000000 of an all-cheap team; the cap sits
        // between mostDear and mostDear + 1 of them, or exactly on mostDear.
        const double cap = 5000000 + 725000.0 * mostDear + (mostDear % 2 == 0 ? 0 : 1000);
        std::ostringstream out;
        const SearchOutcome outcome = runFastSearch(twoPriceProblem(cap), out);
        SCOPED_TRACE("at most " + std::to_string(mostDear) + " dear players");
        EXPECT_EQ(decimalText(outcome.tried), "2460991416623906250000");
        EXPECT_EQ(decimalText(outcome.valid), decimalText(independentValidCount(mostDear)));
        EXPECT_FALSE(outcome.cancelled);
        ASSERT_EQ(outcome.teams.size(), 25u);
        EXPECT_LE(outcome.teams.back().totalCost, cap);
    }
}

// One cheap winger a dollar dearer than the others: no step coarser than a dollar is common to
// all costs, so the teams with and without that winger are counted apart; a team with him at
// an exact multiple of the steps is a dollar over the cap.
TEST(LargeSearchTest, OneCostOffTheOthersUnitIsCountedApart) {
    const std::size_t wingers = 1;
    std::vector<unsigned> otherCounts = kCounts;
    --otherCounts[wingers];
    std::vector<unsigned> picksWithHim = kPicks;
    --picksWithHim[wingers];
    for (const unsigned mostDear : {0U, 3U, 7U}) {
        for (const double over : {0.0, 1000.0}) {
            SearchProblem problem = twoPriceProblem(5000000 + 725000.0 * mostDear + over);
            problem.costs[wingers].back() = kCheap + 1;
            std::ostringstream out;
            const SearchOutcome outcome = runFastSearch(problem, out);
            ExactCount expected = teamsWithAtMostDear(kPicks, otherCounts, kDearCounts, mostDear);
            if (over > 0) {
                expected += teamsWithAtMostDear(picksWithHim, otherCounts, kDearCounts, mostDear);
            } else if (mostDear > 0) {
                expected +=
                    teamsWithAtMostDear(picksWithHim, otherCounts, kDearCounts, mostDear - 1);
            }
            SCOPED_TRACE("at most " + std::to_string(mostDear) + " dear, " + std::to_string(over) +
                         " over");
            EXPECT_EQ(decimalText(outcome.valid), decimalText(expected));
            ASSERT_EQ(outcome.teams.size(), 25u);
        }
    }
}

// Costs in quarters are no whole numbers: such costs are counted by following the order of
// addition for all teams at once, which is exact at any number of teams too.
TEST(LargeSearchTest, CountsBeyond2To53AreExactWithFractionalCosts) {
    SearchProblem problem = twoPriceProblem(0);
    for (auto& costs : problem.costs) {
        for (double& cost : costs) {
            cost = cost == kDear ? 0.75 : 0.25;
        }
    }
    for (unsigned mostDear = 0; mostDear <= 10; mostDear += 2) {
        problem.salaryCap = 2.5 + 0.5 * mostDear;
        const std::optional<ExactCount> valid = countByRunningCost(problem, 1000);
        ASSERT_TRUE(valid.has_value());
        EXPECT_EQ(decimalText(*valid), decimalText(independentValidCount(mostDear))) << mostDear;
    }
}

TEST(LargeSearchTest, ConsoleShowsEveryDigitAndThinnedProgress) {
    BestTeamSearch search(kPicks);
    const SearchProblem problem = twoPriceProblem(0);
    for (std::size_t p = 0; p < kPicks.size(); ++p) {
        for (std::size_t i = 0; i < problem.costs[p].size(); ++i) {
            search.addCandidate(static_cast<unsigned>(p),
                                testPlayer("p" + std::to_string(p) + "-" + std::to_string(i),
                                           problem.costs[p][i], problem.points[p][i]));
        }
    }
    EXPECT_EQ(decimalText(search.exactPossibleTeams()), "2460991416623906250000");
    std::ostringstream console;
    search.computeBestTeams(0, 7900000, 25, {1}, console);
    const std::string progress = expectSearchTranscript(console.str(), search.exactPossibleTeams(),
                                                        independentValidCount(4), true);
    ASSERT_GE(progress.size(), 18u);
    EXPECT_EQ(progress.substr(0, 18), "5.00e+16/2.46e+21\n");
    EXPECT_EQ(std::count(progress.begin(), progress.end(), '\n'), 49219);
    EXPECT_EQ(progress.substr(progress.size() - 18), "2.46e+21/2.46e+21\n");
    EXPECT_EQ(decimalText(search.triedTeams), "2460991416623906250000");
    EXPECT_EQ(decimalText(search.validTeams), decimalText(independentValidCount(4)));
    EXPECT_EQ(search.bestTeams.size(), 25u);
}

TEST(LargeSearchTest, CancelledSearchKeepsThePreviousResultsAndSaysSo) {
    BestTeamSearch search({1});
    search.addCandidate(0, testPlayer("a", 10, 3));
    search.addCandidate(0, testPlayer("b", 20, 4));
    {
        std::ostringstream quiet;
        search.computeBestTeams(0, 15, 25, {1}, quiet);
    }
    ASSERT_EQ(search.bestTeams.size(), 1u);
    search.addCandidate(0, testPlayer("c", 1, 9));
    CancelFlag cancel;
    cancel.request();
    std::ostringstream console;
    EXPECT_FALSE(search.computeBestTeams(0, 100, 25, {1}, console, cancel));
    EXPECT_EQ(console.str(),
              "3 team combinations will be tested.  Please wait... \n"
              "Search cancelled; the best teams of the previous search are kept.\n");
    ASSERT_EQ(search.bestTeams.size(), 1u);
    EXPECT_EQ(search.bestTeams[0].players[0].name, "a");
    EXPECT_EQ(search.salaryCap, 15);
    EXPECT_EQ(search.candidateCosts, (std::vector<std::vector<double>>{{10, 20}}));
}

// A cancel once the best teams are known keeps them, without the count; one before keeps the
// previous search's teams; none finishes with the count and the whole share done.
TEST(LargeSearchTest, CancelAfterTheTeamsAreKnownKeepsThemWithoutTheCount) {
    enum class CancelAt { Never, Start, TeamsKnown };
    struct Case {
        CancelAt cancelAt;
        SearchEnd end;
        const char* lastLine;
    };
    const Case cases[] = {
        {CancelAt::Never, SearchEnd::Finished, "Tried 3 teams (2 valid)"},
        {CancelAt::Start, SearchEnd::Cancelled,
         "Search cancelled; the best teams of the previous search are kept.\n"},
        {CancelAt::TeamsKnown, SearchEnd::CountUnfinished,
         "Search cancelled while counting the valid teams; the best teams found are kept, the "
         "count was not finished.\n"},
    };
    for (const Case& c : cases) {
        BestTeamSearch search({1});
        search.addCandidate(0, testPlayer("a", 10, 3));
        search.addCandidate(0, testPlayer("b", 20, 4));
        {
            std::ostringstream quiet;
            search.computeBestTeams(0, 15, 25, {1}, quiet);
        }
        search.addCandidate(0, testPlayer("c", 1, 9));
        CancelFlag cancel;
        if (c.cancelAt == CancelAt::Start) {
            cancel.request();
        }
        int announced = 0;
        std::ostringstream console;
        const SearchEnd end = search.computeBestTeams(0, 12, 25, {1}, console, cancel, [&] {
            ++announced;
            if (c.cancelAt == CancelAt::TeamsKnown) {
                cancel.request();
            }
        });
        const int at = static_cast<int>(c.cancelAt);
        EXPECT_EQ(end, c.end) << at;
        EXPECT_NE(console.str().find(c.lastLine), std::string::npos) << at << console.str();
        if (c.cancelAt == CancelAt::Start) {
            EXPECT_EQ(announced, 0);
            ASSERT_EQ(search.bestTeams.size(), 1u);
            EXPECT_EQ(search.bestTeams[0].players[0].name, "a");
            continue;
        }
        EXPECT_EQ(announced, 1) << at;
        // c at 1 and a at 10 are within the cap of 12; b is not.
        ASSERT_EQ(search.bestTeams.size(), 2u) << at;
        EXPECT_NE(search.bestTeams[0].players[0].name, "b");
        EXPECT_NE(search.bestTeams[1].players[0].name, "b");
        EXPECT_EQ(search.salaryCap, 12);
        const bool counted = c.cancelAt == CancelAt::Never;
        EXPECT_EQ(decimalText(search.validTeams), counted ? "2" : "0") << at;
        EXPECT_EQ(decimalText(search.triedTeams), counted ? "3" : "0") << at;
        EXPECT_EQ(cancel.doneFraction(), counted ? 1.0 : 0.0) << at;
    }
}

// A request from another thread stops a running search of either engine soon.
TEST(LargeSearchTest, RequestFromAnotherThreadStopsARunningSearch) {
    const SearchProblem problem = twoPriceProblem(7900000);
    for (const bool plain : {true, false}) {
        CancelFlag cancel;
        SearchOutcome outcome;
        std::ostringstream out;
        // Costs in whole dollars spread over fifty million keep the fast engine busy for
        // seconds.
        SearchProblem busy = problem;
        for (std::size_t p = 0; p < busy.costs.size(); ++p) {
            for (std::size_t i = 0; i < busy.costs[p].size(); ++i) {
                busy.costs[p][i] += static_cast<double>((i * 142857 + p * 104729) % 50000000);
            }
        }
        busy.salaryCap = 250000000;
        std::thread search([&] {
            outcome =
                plain ? runPlainSearch(busy, out, &cancel) : runFastSearch(busy, out, {}, &cancel);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto requested = std::chrono::steady_clock::now();
        cancel.request();
        search.join();
        // Sorting one group of team sums or transforming one block of costs is the longest
        // step that does not look at the flag.
        EXPECT_LT(std::chrono::steady_clock::now() - requested, std::chrono::seconds(5));
        EXPECT_TRUE(outcome.cancelled) << (plain ? "plain" : "fast");
        // Progress lines come as the work advances, so an optimised build may write some
        // before the request; a cancelled search never writes its summary.
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            EXPECT_NE(line.find("/2.46e+21"), std::string::npos) << line;
        }
        EXPECT_EQ(out.str().find("Tried "), std::string::npos);
    }
}

}  // namespace

}  // namespace rostrix
