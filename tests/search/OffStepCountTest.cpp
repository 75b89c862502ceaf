// Costs in coarse steps but for a few: the teams with and without those few counted apart,
// against the plain engine's count.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>

#include "RandomProblems.h"
#include "search/ExactCount.h"
#include "search/counting/OffStepCount.h"
#include "search/engine/CapTest.h"
#include "search/engine/SearchEngines.h"
#include "search/engine/SumAccuracy.h"

namespace rostrix {

namespace {

// Up to four positions of salaries in steps of 1,000 (some negative), `offStep` of the
// candidates moved off the steps by 1 to 999, and a cap at a random team's cost or beside it.
SearchProblem pricesOffTheSteps(std::mt19937_64& rng, unsigned offStep) {
    std::uniform_int_distribution<int> positions(1, 4);
    std::uniform_int_distribution<int> picks(0, 3);
    std::uniform_int_distribution<int> extra(0, 4);
    std::uniform_int_distribution<int> steps(-5, 60);
    SearchProblem problem;
    const int count = positions(rng);
    for (int p = 0; p < count; ++p) {
        const auto k = static_cast<unsigned>(picks(rng));
        const auto n = k + static_cast<unsigned>(extra(rng));
        problem.picks.push_back(k);
        std::vector<double> costs(n);
        for (double& cost : costs) {
            cost = 1000.0 * steps(rng);
        }
        problem.costs.push_back(costs);
        problem.points.emplace_back(n, 1.0);
    }
    std::uniform_int_distribution<int> dollars(1, 999);
    for (unsigned moved = 0; moved < offStep; ++moved) {
        std::vector<double>& costs = problem.costs[rng() % problem.costs.size()];
        if (!costs.empty()) {
            costs[rng() % costs.size()] += dollars(rng);
        }
    }
    double cap = 0;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        for (unsigned e = 0; e < problem.picks[p]; ++e) {
            cap += problem.costs[p][e];
        }
    }
    const double beside[] = {0, 1, -1, 1000, -1000, 20000};
    problem.salaryCap = cap + beside[rng() % std::size(beside)];
    return problem;
}

TEST(OffStepCountTest, MatchesThePlainCountWhenAFewCostsLeaveTheSteps) {
    std::mt19937_64 rng(31);
    constexpr std::size_t kSmallTables = 1024;  // too small for costs in dollars
    int counted = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto offStep = static_cast<unsigned>(i % 4);
        const SearchProblem problem = pricesOffTheSteps(rng, offStep);
        const SumAccuracy costs = analyseSums(problem.picks, problem.costs);
        const CapTest cap = makeCapTest(problem.salaryCap, costs);
        if (!costs.usable || countTeamsExactly(problem) == 0 || cap.reach != CapReach::SomeTeams) {
            continue;
        }
        std::ostringstream out;
        const ExactCount expected = runPlainSearch(problem, out).valid;
        SCOPED_TRACE("problem " + std::to_string(i) + ", " + std::to_string(offStep) +
                     " off the steps");
        if (const std::optional<ExactCount> count =
                countWithOffStepCandidates(problem, cap, kSmallTables, 3, nullptr)) {
            ++counted;
            ASSERT_EQ(decimalText(*count), decimalText(expected));
        }
        // Fewer set apart than are off the steps: the tables would not fit.
        if (offStep >= 2) {
            if (const std::optional<ExactCount> tooFew =
                    countWithOffStepCandidates(problem, cap, kSmallTables, 1, nullptr)) {
                ASSERT_EQ(decimalText(*tooFew), decimalText(expected));
            }
        }
    }
    EXPECT_GE(counted, 500);
}

// Several costs off the steps, none of which coarsens the step alone: those off their
// position's common residue are set apart together, and every way of taking them reads the
// same tables.
TEST(OffStepCountTest, MatchesThePlainCountWhenManyCostsLeaveTheSteps) {
    std::mt19937_64 rng(47);
    constexpr std::size_t kSmallTables = 1024;
    int counted = 0;
    for (int i = 0; i < 1500; ++i) {
        const auto offStep = static_cast<unsigned>(2 + i % 11);
        const SearchProblem problem = pricesOffTheSteps(rng, offStep);
        const SumAccuracy costs = analyseSums(problem.picks, problem.costs);
        const CapTest cap = makeCapTest(problem.salaryCap, costs);
        if (!costs.usable || countTeamsExactly(problem) == 0 || cap.reach != CapReach::SomeTeams) {
            continue;
        }
        std::ostringstream out;
        const ExactCount expected = runPlainSearch(problem, out).valid;
        SCOPED_TRACE("problem " + std::to_string(i) + ", " + std::to_string(offStep) +
                     " off the steps");
        if (const std::optional<ExactCount> count =
                countWithOffStepCandidates(problem, cap, kSmallTables, 16, nullptr)) {
            ++counted;
            ASSERT_EQ(decimalText(*count), decimalText(expected));
        }
    }
    EXPECT_GE(counted, 100);
}

// The fast engine with tables too small for dollars, on positions sharing people: the count
// of each way of taking people from the classes goes through the costs set apart.
TEST(OffStepCountTest, FastEngineMatchesThePlainOneWithPeopleAtSeveralPositions) {
    std::mt19937_64 rng(59);
    FastSearchOptions options;
    options.maxCostTableEntries = 1024;
    int compared = 0;
    for (int i = 0; i < 600; ++i) {
        SearchProblem problem = pricesOffTheSteps(rng, static_cast<unsigned>(i % 8));
        if (problem.picks.size() < 2 || countTeamsExactly(problem) == 0) {
            continue;
        }
        shareRandomPeople(rng, problem);
        std::ostringstream plainOut;
        std::ostringstream fastOut;
        const SearchOutcome plain = runPlainSearch(problem, plainOut);
        const SearchOutcome fast = runFastSearch(problem, fastOut, options);
        SCOPED_TRACE("problem " + std::to_string(i));
        ASSERT_EQ(decimalText(fast.valid), decimalText(plain.valid));
        ASSERT_EQ(decimalText(fast.tried), decimalText(plain.tried));
        ++compared;
    }
    EXPECT_GE(compared, 200);
}

}  // namespace

}  // namespace rostrix
