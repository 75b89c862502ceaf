// Counting the teams within the cap by cost with transforms, the way whole-dollar costs are
// counted: against the plain engine on small problems, against the walked count on a
// whole-dollar pool, and against an independent count by cost beyond 2^53 teams.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

#include "RandomProblems.h"
#include "TwoPriceTeams.h"
#include "search/ExactCount.h"
#include "search/counting/CostSteps.h"
#include "search/counting/SortedSumCounter.h"
#include "search/counting/TransformCount.h"
#include "search/engine/CapTest.h"
#include "search/engine/SearchEngines.h"
#include "search/engine/SumAccuracy.h"

namespace rostrix {

namespace {

constexpr double kAnyWork = std::numeric_limits<double>::infinity();
// From one cost per block, the most blocks and block pairs, to one block for every cost.
constexpr std::size_t kBlockLengths[] = {1, 2, 8, 64, 1024, std::size_t{1} << 20};

CapTest capTestOf(const SearchProblem& problem) {
    return makeCapTest(problem.salaryCap, analyseSums(problem.picks, problem.costs));
}

bool hasWholeCostsAndSomeTeamsWithin(const SearchProblem& problem) {
    const SumAccuracy costs = analyseSums(problem.picks, problem.costs);
    return costs.usable && costs.exact && countTeamsExactly(problem) > 0 &&
           makeCapTest(problem.salaryCap, costs).reach == CapReach::SomeTeams;
}

// The count by transforms in blocks of `blockLength` costs, in decimal; "declined" when it
// gives up.
std::string transformCount(const SearchProblem& problem, std::size_t blockLength) {
    const std::optional<ExactCount> count =
        countByTransforms(problem, capTestOf(problem), blockLength, kAnyWork, nullptr);
    if (!count) {
        return "declined";
    }
    return decimalText(*count);
}

ExactCount plainValidCount(const SearchProblem& problem) {
    std::ostringstream out;
    return runPlainSearch(problem, out).valid;
}

// Costs moved by up to 9 each: no common step any more.
SearchProblem withOddDollars(SearchProblem problem, std::mt19937_64& rng) {
    std::uniform_int_distribution<int> dollars(0, 9);
    for (std::vector<double>& costs : problem.costs) {
        for (double& cost : costs) {
            cost += dollars(rng);
        }
    }
    return problem;
}

TEST(TransformCountTest, MatchesThePlainCountOnRandomWholeCostsAtEveryBlockLength) {
    std::mt19937_64 rng(424242);
    int checked = 0;
    for (int i = 0; i < 3000 && checked < 300; ++i) {
        SearchProblem problem = randomProblem(rng, 3000);
        if (i % 2 == 1) {
            problem = withOddDollars(problem, rng);
        }
        if (!hasWholeCostsAndSomeTeamsWithin(problem)) {
            continue;
        }
        ++checked;
        const ExactCount expected = plainValidCount(problem);
        const CostSteps measured = measureInCostSteps(problem, capTestOf(problem));
        for (const std::size_t blockLength : kBlockLengths) {
            // Few blocks of many costs, or many of few where the costs within the cap are few.
            if (measured.capSteps / static_cast<__int128>(blockLength) > 300 ||
                (measured.capSteps > 4096 && blockLength > 1024)) {
                continue;
            }
            SCOPED_TRACE("problem " + std::to_string(i) + ", blocks of " +
                         std::to_string(blockLength));
            ASSERT_EQ(transformCount(problem, blockLength), decimalText(expected));
        }
    }
    EXPECT_GE(checked, 300);
}

// Whole-dollar costs, some people listed at two or three positions, the tables too small and
// the blocks short: the fast engine counts each way of taking people from the classes by
// cost with transforms kept a chunk at a time, on two threads, and must agree with the plain
// one.
TEST(TransformCountTest, FastEngineMatchesThePlainOneWithPeopleInWholeDollars) {
    std::mt19937_64 rng(2718);
    FastSearchOptions options;
    options.maxCostTableEntries = 0;
    int compared = 0;
    for (int i = 0; i < 400; ++i) {
        SearchProblem problem = randomProblemOfShape(rng, {2, 3, 1}, {6, 7, 5}, false);
        problem = withOddDollars(problem, rng);
        shareRandomPeople(rng, problem);
        options.transformBlockLength = std::size_t{1} << (i % 12);
        std::ostringstream plainOut;
        std::ostringstream fastOut;
        const SearchOutcome plain = runPlainSearch(problem, plainOut);
        const SearchOutcome fast = runFastSearch(problem, fastOut, options);
        SCOPED_TRACE("problem " + std::to_string(i));
        ASSERT_EQ(decimalText(fast.valid), decimalText(plain.valid));
        ++compared;
    }
    EXPECT_EQ(compared, 400);
}

// Positions picking 2, 4, 3 and 1 of `counts` candidates with random whole costs from
// `cheapest` to `dearest`.
SearchProblem randomCostsOfShape(std::mt19937_64& rng, const std::vector<unsigned>& counts,
                                 int cheapest, int dearest) {
    return randomWholeCosts(rng, {2, 4, 3, 1}, counts, cheapest, dearest);
}

// 5.7 x 10^9 teams of whole-dollar salaries, at caps letting a few teams, about half of them
// and nearly all of them through.
TEST(TransformCountTest, MatchesTheWalkedCountOnAWholeDollarPool) {
    std::mt19937_64 rng(99);
    SearchProblem problem = randomCostsOfShape(rng, {16, 24, 16, 8}, 1000, 60000);
    for (const double cap : {90000.0, 305000.0, 520000.0}) {
        problem.salaryCap = cap;
        const CapTest capTest = capTestOf(problem);
        SortedSumCounter walked(problem, capTest, FastSearchOptions{});
        const ExactCount expected = walked.count();
        for (const std::size_t blockLength : {std::size_t{1} << 14, std::size_t{1} << 20}) {
            SCOPED_TRACE("cap " + std::to_string(cap) + ", blocks of " +
                         std::to_string(blockLength));
            EXPECT_EQ(transformCount(problem, blockLength), decimalText(expected));
        }
    }
}

// The number of index sets of `picks` costs at every total up to `most`, by adding one
// candidate at a time.
std::vector<ExactCount> setsByCost(const std::vector<double>& costs, unsigned picks,
                                   std::size_t most) {
    std::vector<std::vector<ExactCount>> bySize(picks + 1, std::vector<ExactCount>(most + 1, 0));
    bySize[0][0] = 1;
    for (const double cost : costs) {
        const auto c = static_cast<std::size_t>(cost);
        for (unsigned j = picks; j >= 1; --j) {
            for (std::size_t s = most + 1; s-- > c;) {
                bySize[j][s] += bySize[j - 1][s - c];
            }
        }
    }
    return bySize[picks];
}

// 4.26 x 10^16 teams, beyond 2^53, with distinct whole costs from 0 to 3000: the count against
// one by cost from the positions' own tables.
TEST(TransformCountTest, CountsBeyond2To53MatchAnIndependentCountByCost) {
    std::mt19937_64 rng(5);
    SearchProblem problem = randomCostsOfShape(rng, {80, 120, 80, 20}, 0, 3000);
    for (std::vector<double>& costs : problem.costs) {
        costs[0] = 0;  // cheapest team costs 0: costs are their own steps
        costs[1] = 1;
    }
    EXPECT_GT(countTeamsExactly(problem), ExactCount{1} << 53);
    for (const double cap : {4000.0, 11000.0}) {
        problem.salaryCap = cap;
        const auto most = static_cast<std::size_t>(cap);
        std::vector<ExactCount> teams(most + 1, 0);
        teams[0] = 1;
        for (std::size_t p = 0; p < problem.picks.size(); ++p) {
            const std::vector<ExactCount> sets =
                setsByCost(problem.costs[p], problem.picks[p], most);
            std::vector<ExactCount> combined(most + 1, 0);
            for (std::size_t s = 0; s <= most; ++s) {
                for (std::size_t t = 0; s + t <= most; ++t) {
                    combined[s + t] += teams[s] * sets[t];
                }
            }
            teams = combined;
        }
        ExactCount expected = 0;
        for (const ExactCount n : teams) {
            expected += n;
        }
        for (const std::size_t blockLength : {std::size_t{256}, std::size_t{4096}}) {
            SCOPED_TRACE("cap " + std::to_string(cap) + ", blocks of " +
                         std::to_string(blockLength));
            EXPECT_EQ(transformCount(problem, blockLength), decimalText(expected));
        }
    }
}

// Costs of 0 and 1 only: billions of teams of A and B at one cost, so the convolutions are
// put together from two or three primes. 4.27 x 10^16 teams against a count by how many dear
// players each position takes.
TEST(TransformCountTest, ManyTeamsAtOneCostAreCountedWithMorePrimes) {
    const std::vector<unsigned> picks = {2, 4, 3, 1};
    const std::vector<unsigned> counts = {80, 120, 80, 20};
    const std::vector<unsigned> dearCounts = {10, 40, 20, 5};
    SearchProblem problem;
    problem.picks = picks;
    for (std::size_t p = 0; p < picks.size(); ++p) {
        std::vector<double> costs(counts[p], 0.0);
        std::fill(costs.begin(), costs.begin() + dearCounts[p], 1.0);
        problem.costs.push_back(costs);
        problem.points.emplace_back(counts[p], 1.0);
    }
    for (unsigned mostDear = 0; mostDear < 10; mostDear += 3) {
        problem.salaryCap = mostDear;
        for (const std::size_t blockLength : {std::size_t{1}, std::size_t{4}}) {
            SCOPED_TRACE("at most " + std::to_string(mostDear) + " dear, blocks of " +
                         std::to_string(blockLength));
            EXPECT_EQ(transformCount(problem, blockLength),
                      decimalText(teamsWithAtMostDear(picks, counts, dearCounts, mostDear)));
        }
    }
}

// 2.14 x 10^9 index sets of one cost in each of two positions, just below 2^31: 4.6 x 10^18
// teams of one cost, beyond the product of two primes, and counts of one cost above the third.
TEST(TransformCountTest, TeamsBeyondTwoPrimesAtOneCostAreCountedWithThree) {
    const unsigned many = 2344;  // C(2344, 3) < 2^31 <= C(2345, 3)
    SearchProblem problem;
    problem.picks = {3, 3, 1};
    problem.costs = {
        std::vector<double>(many, 7.0), std::vector<double>(many, 7.0), {0, 1, 2, 3, 4}};
    for (const std::vector<double>& costs : problem.costs) {
        problem.points.emplace_back(costs.size(), 1.0);
    }
    problem.salaryCap = 3 * 7 + 3 * 7 + 2;  // every set of the first two, 3 of the last
    EXPECT_EQ(transformCount(problem, 4),
              decimalText(pascalBinomial(many, 3) * pascalBinomial(many, 3) * 3));
}

}  // namespace

}  // namespace rostrix
