// Candidates no team within the cap can hold: set aside, they change the teams tried and
// nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "OutcomeMatchers.h"
#include "RandomProblems.h"
#include "search/engine/HopelessCandidates.h"
#include "search/engine/SearchEngines.h"

namespace rostrix {

namespace {

// The cheapest team cost without one pick of `position`: what a candidate there adds to.
double cheapestRest(const SearchProblem& problem, std::size_t position) {
    double rest = 0;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        std::vector<double> costs = problem.costs[p];
        std::sort(costs.begin(), costs.end());
        const unsigned picks = p == position ? problem.picks[p] - 1 : problem.picks[p];
        for (unsigned i = 0; i < picks; ++i) {
            rest += costs[i];
        }
    }
    return rest;
}

SearchProblem withCandidate(SearchProblem problem, std::size_t position, unsigned at, double cost,
                            double points) {
    problem.costs[position].insert(problem.costs[position].begin() + at, cost);
    problem.points[position].insert(problem.points[position].begin() + at, points);
    return problem;
}

EngineRun fastRun(const SearchProblem& problem) {
    return runEngine(problem, [](const SearchProblem& numbers, std::ostream& out) {
        return runFastSearch(numbers, out);
    });
}

struct OutlierCase {
    const char* name;
    double cost;  // NaN: the cost that is a dollar above the cheapest team with it
    double points;
};

const double kInfinity = std::numeric_limits<double>::infinity();
const double kNotANumber = std::numeric_limits<double>::quiet_NaN();

const OutlierCase kOutliers[] = {
    {"cents as dollars", 1e16, 50},
    {"largest double", 1e308, 50},
    {"infinite", kInfinity, 50},
    {"not a number", kNotANumber, 50},
    {"a dollar beyond the cheapest team", -1, 50},
    {"infinite points", 1e16, kInfinity},
};

double outlierCost(const OutlierCase& outlier, const SearchProblem& problem, std::size_t position) {
    if (outlier.cost == -1) {
        return problem.salaryCap - cheapestRest(problem, position) + 1;
    }
    return outlier.cost;
}

// Against the same search without the player: more teams tried, the same valid ones and the
// same kept teams, their indices past the player moved by one. Ten billion teams: only a
// search that still counts by cost ends.
TEST(HopelessCandidatesTest, OutlierChangesOnlyTheTeamsTried) {
    std::mt19937_64 rng(31);
    const SearchProblem base = randomProblemOfShape(rng, {2, 4, 3, 1}, {20, 24, 18, 8}, false);
    const EngineRun without = fastRun(base);
    ASSERT_GT(without.outcome.valid, ExactCount{0});
    for (const OutlierCase& outlier : kOutliers) {
        for (const std::size_t position : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
            SCOPED_TRACE(std::string(outlier.name) + " at position " + std::to_string(position));
            const unsigned at = 5;
            const SearchProblem problem = withCandidate(
                base, position, at, outlierCost(outlier, base, position), outlier.points);
            const EngineRun with = fastRun(problem);
            EXPECT_EQ(with.outcome.tried, countTeamsExactly(problem));
            EXPECT_GT(with.outcome.tried, without.outcome.tried);
            EXPECT_EQ(decimalText(with.outcome.valid), decimalText(without.outcome.valid));
            ASSERT_EQ(with.outcome.teams.size(), without.outcome.teams.size());
            for (std::size_t t = 0; t < with.outcome.teams.size(); ++t) {
                CandidateSelection expected = without.outcome.teams[t].selection;
                for (unsigned& index : expected[position]) {
                    index += index >= at ? 1 : 0;
                }
                EXPECT_EQ(with.outcome.teams[t].selection, expected) << "team " << t;
                EXPECT_EQ(bitsOf(with.outcome.teams[t].totalPoints),
                          bitsOf(without.outcome.teams[t].totalPoints));
            }
        }
    }
}

// On small searches the plain engine decides: an outlier, a cost that just fits beside the
// cheapest team and one a dollar beyond it, in costs with and without rounding.
TEST(HopelessCandidatesTest, FastEngineWithOutliersMatchesPlainEngine) {
    std::mt19937_64 rng(5);
    for (int round = 0; round < 40; ++round) {
        const bool tenths = round % 2 == 1;
        const SearchProblem base = randomProblemOfShape(rng, {2, 1, 2}, {7, 5, 6}, tenths);
        const std::size_t position = static_cast<std::size_t>(round % 3);
        const double rest = cheapestRest(base, position);
        for (const double cost : {base.salaryCap - rest, base.salaryCap - rest + 1, 1e16,
                                  kNotANumber, 1e308, std::nextafter(base.salaryCap - rest, 0.0)}) {
            const SearchProblem problem =
                withCandidate(base, position, static_cast<unsigned>(round % 4), cost, 99);
            SCOPED_TRACE("round " + std::to_string(round) + " cost " + std::to_string(cost));
            expectSameRun(
                runEngine(problem, [](const SearchProblem& numbers,
                                      std::ostream& out) { return runPlainSearch(numbers, out); }),
                fastRun(problem));
        }
    }
}

TEST(HopelessCandidatesTest, SetsAsideOnlyWhatNoTeamWithinTheCapHolds) {
    SearchProblem problem;
    problem.picks = {1, 2};
    problem.costs = {{5, kNotANumber, 20}, {1, 2, 30, kInfinity}};
    problem.points = {{1, 1, 1}, {1, 1, 1, 1}};
    problem.salaryCap = 23;  // 20 + 1 + 2 fits; 30 with the cheapest rest, 5 + 1, does not
    const NarrowedProblem narrowed = setAsideHopelessCandidates(problem);
    EXPECT_TRUE(narrowed.narrowed);
    EXPECT_EQ(narrowed.originalIndex, (std::vector<std::vector<unsigned>>{{0, 2}, {0, 1}}));
    EXPECT_EQ(narrowed.problem.costs, (std::vector<std::vector<double>>{{5, 20}, {1, 2}}));
    EXPECT_EQ(originalSelection(narrowed, {{1}, {1, 0}}), (CandidateSelection{{2}, {1, 0}}));

    problem.salaryCap = kInfinity;  // an infinite cost is within an infinite cap
    EXPECT_FALSE(setAsideHopelessCandidates(problem).narrowed);
}

}  // namespace

}  // namespace rostrix
