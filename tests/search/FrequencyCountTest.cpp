// Counting the teams within the cap from the teams' generating polynomial at roots of unity:
// against the plain engine on small random problems with caps at the edges, each prime and
// block layout on its own, and counts beyond 2^64 against independent counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "RandomProblems.h"
#include "TwoPriceTeams.h"
#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/counting/FrequencyCount.h"
#include "search/counting/FrequencyLayout.h"
#include "search/counting/FrequencyResidue.h"
#include "search/counting/ModularArithmetic.h"
#include "search/counting/ModularTransform.h"
#include "search/counting/PeopleClassCount.h"
#include "search/engine/SearchEngines.h"

namespace rostrix {

namespace {

struct Shape {
    std::vector<unsigned> picks;
    std::vector<unsigned> counts;
    int cheapest;
    int dearest;
};

// From one position to five, costs from a few dollars apart to hundreds of thousands.
const Shape kShapes[] = {
    {{1}, {9}, 0, 20},
    {{3}, {8}, 100, 140},
    {{2, 1}, {7, 5}, 0, 3},
    {{2, 4, 3, 1}, {5, 7, 6, 4}, 475000, 480000},
    {{1, 2, 1, 2, 1}, {4, 5, 3, 5, 4}, 0, 30000},
    {{4, 2}, {9, 6}, 1, 9},
    {{2, 2, 2}, {6, 6, 6}, 1000, 1000},  // every team costs the same
};

SearchProblem randomCosts(std::mt19937_64& rng, const Shape& shape) {
    return randomWholeCosts(rng, shape.picks, shape.counts, shape.cheapest, shape.dearest);
}

// The cap as the fast engine applies it to whole costs.
CapTest wholeCap(double cap) {
    return {CapReach::SomeTeams, cap, cap, 0};
}

std::string frequencyCount(const SearchProblem& problem) {
    const std::optional<ExactCount> count =
        FrequencyCount(frequencyProblemOf(problem, wholeCap(problem.salaryCap))).count(nullptr);
    return count ? decimalText(*count) : "declined";
}

ExactCount plainValidCount(const SearchProblem& problem) {
    std::ostringstream out;
    return runPlainSearch(problem, out).valid;
}

// The cheapest, the dearest and a random team's cost: the caps at the edges.
struct TeamCosts {
    double cheapest = 0;
    double dearest = 0;
    double random = 0;
};

TeamCosts teamCostsOf(std::mt19937_64& rng, const SearchProblem& problem) {
    TeamCosts costs;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        std::vector<double> sorted = problem.costs[p];
        std::sort(sorted.begin(), sorted.end());
        std::vector<double> shuffled = sorted;
        std::shuffle(shuffled.begin(), shuffled.end(), rng);
        const auto picks = static_cast<std::ptrdiff_t>(problem.picks[p]);
        costs.cheapest += std::accumulate(sorted.begin(), sorted.begin() + picks, 0.0);
        costs.dearest += std::accumulate(sorted.end() - picks, sorted.end(), 0.0);
        costs.random += std::accumulate(shuffled.begin(), shuffled.begin() + picks, 0.0);
    }
    return costs;
}

TEST(FrequencyCountTest, MatchesThePlainCountOnRandomProblemsWithCapsAtTheEdges) {
    std::mt19937_64 rng(8128);
    for (std::size_t s = 0; s < std::size(kShapes); ++s) {
        for (int round = 0; round < 12; ++round) {
            SearchProblem problem = randomCosts(rng, kShapes[s]);
            const TeamCosts team = teamCostsOf(rng, problem);
            for (const double cap : {team.cheapest - 1, team.cheapest, team.random - 1, team.random,
                                     team.dearest - 1, team.dearest, team.dearest + 5}) {
                problem.salaryCap = cap;
                SCOPED_TRACE("shape " + std::to_string(s) + ", round " + std::to_string(round) +
                             ", cap " + std::to_string(cap));
                ASSERT_EQ(frequencyCount(problem), decimalText(plainValidCount(problem)));
            }
        }
    }
}

// Each prime alone, with blocks of 8 roots (the six-step split at its finest) to the whole
// length in one block, on one thread and two: the count modulo the prime.
TEST(FrequencyCountTest, EachPrimeAndBlockLayoutGivesTheCountModuloItsPrime) {
    std::mt19937_64 rng(31337);
    for (int round = 0; round < 3; ++round) {
        SearchProblem problem = randomCosts(rng, kShapes[3]);
        problem.salaryCap = teamCostsOf(rng, problem).random;
        const ExactCount expected = plainValidCount(problem);
        const FrequencyProblem counted = frequencyProblemOf(problem, wholeCap(problem.salaryCap));
        const auto largest = static_cast<std::uint64_t>(counted.largest);
        for (const unsigned logBlock : {3U, 6U, 16U}) {
            // The fixed primes and the primes chosen for these costs.
            std::vector<FrequencyLayout> layouts = chooseFrequencyLayouts(largest, logBlock, 3);
            ASSERT_EQ(layouts.size(), 3U);
            for (std::size_t prime = 0; prime < ModularTransform::kPrimeCount; ++prime) {
                const std::optional<FrequencyLayout> layout =
                    chooseFrequencyLayout(prime, largest, logBlock);
                ASSERT_TRUE(layout);
                layouts.push_back(*layout);
            }
            for (const FrequencyLayout& layout : layouts) {
                EXPECT_GT(layout.length, largest);
                EXPECT_EQ((layout.p - 1) % layout.length, 0U);
                for (const unsigned workers : {1U, 2U}) {
                    SCOPED_TRACE("round " + std::to_string(round) + ", prime " +
                                 std::to_string(layout.p) + ", blocks of 2^" +
                                 std::to_string(layout.logBlock) + ", " + std::to_string(workers) +
                                 " workers");
                    const std::optional<std::uint32_t> residue =
                        frequencyResidue(counted, layout, workers, nullptr, {});
                    ASSERT_TRUE(residue);
                    EXPECT_EQ(*residue, static_cast<std::uint32_t>(expected % layout.p));
                }
            }
        }
    }
}

std::vector<std::uint32_t> primeFactorsOf(std::uint64_t n) {
    std::vector<std::uint32_t> factors;
    for (std::uint32_t f = 2; static_cast<std::uint64_t>(f) * f <= n; ++f) {
        if (n % f == 0) {
            factors.push_back(f);
            while (n % f == 0) {
                n /= f;
            }
        }
    }
    if (n > 1) {
        factors.push_back(static_cast<std::uint32_t>(n));
    }
    return factors;
}

bool primeByTrialDivision(std::uint32_t n) {
    const std::vector<std::uint32_t> factors = primeFactorsOf(n);
    return n >= 2 && factors.size() == 1 && factors[0] == n;
}

// Every small number, numbers near 2^31 and the pseudoprimes that fool one base of the test.
TEST(FrequencyCountTest, PrimalityAgreesWithTrialDivision) {
    std::vector<std::uint32_t> numbers(5000);
    std::iota(numbers.begin(), numbers.end(), 0U);
    std::mt19937_64 rng(5);
    std::uniform_int_distribution<std::uint32_t> high(1U << 30, (1U << 31) - 1);
    for (int i = 0; i < 3000; ++i) {
        numbers.push_back(high(rng) | 1U);
    }
    for (const std::uint32_t tricky : {2047U, 3277U, 4033U, 4681U, 8321U, 561U, 25326001U,
                                       3215031751U, 4294967291U, 4294967295U}) {
        numbers.push_back(tricky);
    }
    for (const std::uint32_t n : numbers) {
        EXPECT_EQ(isPrime(n), primeByTrialDivision(n)) << n;
    }
}

// The primes chosen for a length: prime, distinct, with the length dividing p - 1 and a root
// of exactly that order, and the length at most a twentieth above the costs' (the fixed
// primes' lengths are up to a fifth above): the season pool in whole dollars, real cap hits.
TEST(FrequencyCountTest, ChosenPrimesFitTheLengthClosely) {
    for (const std::uint64_t largest : {0ULL, 7ULL, 1000ULL, 92200000ULL, 121000000ULL}) {
        SCOPED_TRACE("costs up to " + std::to_string(largest));
        const std::vector<FrequencyLayout> layouts = chooseFrequencyLayouts(largest, 9, 3);
        ASSERT_EQ(layouts.size(), 3U);
        std::vector<std::uint32_t> primes;
        for (const FrequencyLayout& layout : layouts) {
            EXPECT_TRUE(primeByTrialDivision(layout.p)) << layout.p;
            EXPECT_GE(layout.p, 1800000000U);
            EXPECT_EQ(std::count(primes.begin(), primes.end(), layout.p), 0);
            primes.push_back(layout.p);
            EXPECT_GT(layout.length, largest);
            EXPECT_LE(layout.length, largest + largest / 20 + 2 * layout.blockLength);
            EXPECT_EQ(layout.length, layout.blocks * layout.blockLength);
            EXPECT_EQ((layout.p - 1) % layout.length, 0U);
            EXPECT_EQ(power(layout.root, layout.length, layout.p), 1U);
            for (const std::uint32_t f : primeFactorsOf(layout.length)) {
                EXPECT_NE(power(layout.root, layout.length / f, layout.p), 1U) << f;
            }
        }
    }
}

// Costs so dear that the lengths near 2^31 leave about one candidate each, or none (the
// fixed primes then count): whatever comes back is right.
TEST(FrequencyCountTest, ChosenPrimesForLengthsNear2To31AreRightOrAbsent) {
    for (const std::uint64_t largest : {1500000000ULL, 1900000000ULL, 2100000000ULL}) {
        for (const FrequencyLayout& layout : chooseFrequencyLayouts(largest, 9, 3)) {
            EXPECT_TRUE(primeByTrialDivision(layout.p)) << largest;
            EXPECT_GT(layout.length, largest);
            EXPECT_EQ((layout.p - 1) % layout.length, 0U);
        }
    }
}

// A number below the product of three primes from its remainders, fixed primes or chosen ones.
TEST(FrequencyCountTest, RemaindersCombineToTheNumber) {
    const std::vector<std::vector<std::uint32_t>> moduliSets = {
        {ModularTransform::kPrimes[0], ModularTransform::kPrimes[1], ModularTransform::kPrimes[2]},
        {2147483629U, 2147483587U, 1800000011U},
        {7U, 5U, 3U}};
    std::mt19937_64 rng(8);
    for (const std::vector<std::uint32_t>& moduli : moduliSets) {
        unsigned __int128 product = 1;
        for (const std::uint32_t m : moduli) {
            ASSERT_TRUE(primeByTrialDivision(m)) << m;
            product *= m;
        }
        for (int i = 0; i < 200; ++i) {
            const unsigned __int128 value =
                ((static_cast<unsigned __int128>(rng()) << 64) | rng()) % product;
            std::uint32_t remainders[3];
            for (std::size_t k = 0; k < 3; ++k) {
                remainders[k] = static_cast<std::uint32_t>(value % moduli[k]);
            }
            EXPECT_TRUE(combineRemainders(remainders, moduli.data(), 3) == value)
                << decimalText(value);
        }
    }
}

TEST(FrequencyCountTest, PrimitiveRootsGenerateTheWholeGroup) {
    for (const std::uint32_t p : ModularTransform::kPrimes) {
        const std::uint32_t g = primitiveRoot(p);
        // g^((p-1)/f) != 1 for every prime factor f of p - 1: 2, 3, 5 and 7 cover the primes.
        for (const std::uint32_t f : {2U, 3U, 5U, 7U}) {
            if ((p - 1) % f == 0) {
                std::uint64_t x = 1;
                std::uint64_t base = g;
                for (std::uint64_t e = (p - 1) / f; e > 0; e >>= 1) {
                    if (e & 1) {
                        x = x * base % p;
                    }
                    base = base * base % p;
                }
                EXPECT_NE(x, 1U) << "p " << p << ", factor " << f;
            }
        }
    }
}

// The season's shape with two prices: 2.46 x 10^21 teams, beyond 2^64 and the product of two
// primes, the costs up to 10 x 20,011. Cheap players cost up to 40, dear ones 20,011 more:
// the count of teams with at most m dear players, by how many each position takes.
TEST(FrequencyCountTest, CountsBeyond2To64MatchACountByDearPlayers) {
    const std::vector<unsigned> picks = {2, 4, 3, 1};
    const std::vector<unsigned> counts = {250, 350, 250, 50};
    const std::vector<unsigned> dearCounts = {30, 100, 60, 10};
    constexpr double kDear = 20011;
    std::mt19937_64 rng(77);
    std::uniform_int_distribution<int> dollars(0, 40);
    SearchProblem problem;
    problem.picks = picks;
    for (std::size_t p = 0; p < picks.size(); ++p) {
        std::vector<double> costs(counts[p]);
        for (std::size_t i = 0; i < costs.size(); ++i) {
            costs[i] = dollars(rng) + (i < dearCounts[p] ? kDear : 0);
        }
        problem.costs.push_back(costs);
        problem.points.emplace_back(counts[p], 1.0);
    }
    EXPECT_GT(countTeamsExactly(problem), ExactCount{1} << 64);
    for (const unsigned mostDear : {1U, 4U, 7U}) {
        problem.salaryCap = mostDear * kDear + 10 * 40 + 1000;
        SCOPED_TRACE("at most " + std::to_string(mostDear) + " dear");
        EXPECT_EQ(frequencyCount(problem),
                  decimalText(teamsWithAtMostDear(picks, counts, dearCounts, mostDear)));
    }
}

// A cancel requested before or while counting: no count, rather than a wrong one.
TEST(FrequencyCountTest, ARequestedCancelGivesNoCount) {
    std::mt19937_64 rng(12);
    SearchProblem problem = randomCosts(rng, kShapes[4]);
    problem.salaryCap = teamCostsOf(rng, problem).random;
    CancelFlag cancel;
    cancel.request();
    EXPECT_FALSE(FrequencyCount(frequencyProblemOf(problem, wholeCap(problem.salaryCap)))
                     .count(&cancel)
                     .has_value());
}

// People listed at two or three positions, whole costs a few dollars apart: every way of taking
// people from the classes counted at once by frequencies (the tables refused), against the
// plain engine, which refuses every team holding a person twice. Centres picking 2 and wingers
// 4 give classes taking up to 6 from the people at both.
TEST(FrequencyCountTest, SharedPeopleCountedAtOnceMatchThePlainCount) {
    const Shape shapes[] = {
        {{2, 4}, {5, 7}, 100, 160},
        {{2, 4, 1}, {4, 6, 4}, 0, 30},
        {{1, 2, 2}, {5, 5, 5}, 1000, 1090},
        {{3, 1, 2, 1}, {5, 4, 4, 3}, 7, 20},
    };
    FastSearchOptions options;
    options.maxCostTableEntries = 0;
    std::mt19937_64 rng(4096);
    int counted = 0;
    for (std::size_t s = 0; s < std::size(shapes); ++s) {
        for (int round = 0; round < 40; ++round) {
            SearchProblem problem = randomCosts(rng, shapes[s]);
            shareRandomPeople(rng, problem);
            problem.salaryCap = teamCostsOf(rng, problem).random;
            const std::optional<ExactCount> count =
                countByPeopleClasses(problem, wholeCap(problem.salaryCap), options, 4096,
                                     std::numeric_limits<double>::infinity(), nullptr);
            if (!count) {
                continue;  // a person twice at one position, or at two costs
            }
            ++counted;
            SCOPED_TRACE("shape " + std::to_string(s) + ", round " + std::to_string(round));
            ASSERT_EQ(decimalText(*count), decimalText(plainValidCount(problem)));
        }
    }
    EXPECT_GE(counted, 100);
}

// Costs 0 to 3000 in the season's shape: 2.46 x 10^21 teams, and about 10^17 at each cost
// near the cap. Three primes, and two with the bracket of coarse counts (costs rounded to steps
// of 3 or so), against a count by cost position by position.
TEST(FrequencyCountTest, TwoPrimesWithABracketAgreeWithACountByCost) {
    std::mt19937_64 rng(1009);
    SearchProblem problem = randomCosts(rng, {{2, 4, 3, 1}, {250, 350, 250, 50}, 0, 3000});
    problem.salaryCap = 9000;
    const auto most = static_cast<std::size_t>(problem.salaryCap);
    std::vector<ExactCount> teams(most + 1, 0);
    teams[0] = 1;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        // Index sets by size and cost, one candidate at a time.
        std::vector<std::vector<ExactCount>> sets(problem.picks[p] + 1,
                                                  std::vector<ExactCount>(most + 1, 0));
        sets[0][0] = 1;
        for (const double cost : problem.costs[p]) {
            const auto c = static_cast<std::size_t>(cost);
            for (unsigned j = problem.picks[p]; j >= 1; --j) {
                for (std::size_t at = most + 1; at-- > c;) {
                    sets[j][at] += sets[j - 1][at - c];
                }
            }
        }
        std::vector<ExactCount> combined(most + 1, 0);
        for (std::size_t a = 0; a <= most; ++a) {
            for (std::size_t b = 0; a + b <= most; ++b) {
                combined[a + b] += teams[a] * sets[problem.picks[p]][b];
            }
        }
        teams = combined;
    }
    ExactCount expected = 0;
    for (const ExactCount n : teams) {
        expected += n;
    }
    const FrequencyProblem counted = frequencyProblemOf(problem, wholeCap(problem.salaryCap));
    for (const std::int64_t coarseLargest : {std::int64_t{1} << 40, std::int64_t{8192}}) {
        SCOPED_TRACE("coarse counts up to " + std::to_string(coarseLargest));
        const std::optional<ExactCount> count =
            FrequencyCount(counted, coarseLargest).count(nullptr);
        ASSERT_TRUE(count);
        EXPECT_EQ(decimalText(*count), decimalText(expected));
    }
}

}  // namespace

}  // namespace rostrix
