#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

#include "OutcomeMatchers.h"
#include "RandomProblems.h"
#include "search/engine/SearchEngines.h"
#include "search/engine/SharedPeople.h"

namespace rostrix {

namespace {

std::string describe(const SearchProblem& problem) {
    std::ostringstream text;
    text.precision(17);
    text << "cap " << problem.salaryCap << " keep " << problem.keepCount << "\n";
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        text << "position " << p << " picks " << problem.picks[p] << ":";
        for (std::size_t i = 0; i < problem.costs[p].size(); ++i) {
            text << " (" << problem.costs[p][i] << ", " << problem.points[p][i] << ")";
        }
        text << "\n";
        if (!problem.people.empty()) {
            text << "  people:";
            for (const std::uint32_t person : problem.people[p]) {
                text << " " << person;
            }
            text << "\n";
        }
    }
    return text.str();
}

// Runs both engines on the problem, the fast one with the given tuning, and expects the same
// outcome and lines; the plain engine's run, for what a test counts of it.
EngineRun expectEnginesAgree(const SearchProblem& problem, const FastSearchOptions& tuning) {
    const EngineRun plain = runEngine(problem, [](const SearchProblem& numbers, std::ostream& out) {
        return runPlainSearch(numbers, out);
    });
    const EngineRun fast = runEngine(problem, [&](const SearchProblem& numbers, std::ostream& out) {
        return runFastSearch(numbers, out, tuning);
    });
    expectSameRun(plain, fast);
    return plain;
}

// The fast engine against the plain one on many random problems: some with its default
// tuning (whole costs counted by cost), the others with tunings that force its coarse bounds,
// its walked counting, its two ways of settling costs at the cap, and counting by cost with
// transforms in blocks of 4 costs.
TEST(DifferentialTest, FastEngineMatchesPlainEngineOnRandomProblems) {
    const FastSearchOptions tunings[] = {{},
                                         {.maxFrontierSize = 3,
                                          .maxGroupSize = std::size_t{1} << 23,
                                          .maxUnclearCosts = 0,
                                          .maxRunningCosts = 1000000,
                                          .maxCostTableEntries = 0},
                                         {},
                                         {.maxFrontierSize = 1,
                                          .maxGroupSize = 1,
                                          .maxUnclearCosts = 0,
                                          .maxRunningCosts = 4,
                                          .maxCostTableEntries = 0},
                                         {},
                                         {.maxFrontierSize = 8,
                                          .maxGroupSize = 40,
                                          .maxUnclearCosts = 2,
                                          .maxRunningCosts = 30,
                                          .maxCostTableEntries = 64},
                                         {.maxFrontierSize = 8,
                                          .maxGroupSize = 1,
                                          .maxUnclearCosts = 2,
                                          .maxRunningCosts = 30,
                                          .maxCostTableEntries = 0,
                                          .transformBlockLength = 4}};
    std::mt19937_64 rng(20240601);
    constexpr int problems = 3000;
    for (int i = 0; i < problems; ++i) {
        const SearchProblem problem = randomProblem(rng, 4000);
        const FastSearchOptions& tuning = tunings[i % std::size(tunings)];
        SCOPED_TRACE("problem " + std::to_string(i) + "\n" + describe(problem));
        expectEnginesAgree(problem, tuning);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

// Points with few distinct values, whose sums round differently in different orders, and
// points all equal: floods of teams tied at the threshold, which the plain engine settles
// by its own order of addition.
TEST(DifferentialTest, FastEngineMatchesPlainEngineWithHeavyTies) {
    const std::vector<std::vector<double>> valueSets = {
        {1.7}, {0.1}, {0.1, 0.7, 1.3}, {2.2, 3.3, 1.1}, {0.3, 0.6}};
    const FastSearchOptions tunings[] = {{}, {.maxFrontierSize = 2, .maxCostTableEntries = 0}};
    std::mt19937_64 rng(909);
    constexpr int problems = 600;
    for (int i = 0; i < problems; ++i) {
        SearchProblem problem = randomProblem(rng, 4000);
        const std::vector<double>& values = valueSets[i % valueSets.size()];
        for (std::vector<double>& points : problem.points) {
            for (double& value : points) {
                value =
                    values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(rng)];
            }
        }
        SCOPED_TRACE("problem " + std::to_string(i) + "\n" + describe(problem));
        expectEnginesAgree(problem, tunings[i % std::size(tunings)]);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

// Points that follow cost, exactly or with a little noise: the price bound is then as tight as
// a bound can be, and teams tied with the threshold up to rounding are everywhere.
TEST(DifferentialTest, FastEngineMatchesPlainEngineWhenPointsFollowCost) {
    struct Following {
        double perCost;
        double noise;
    };
    const Following kinds[] = {{1e-6, 0}, {1e-6, 1e-12}, {1e-6, 0.01}, {3e-7, 0.5}, {1, 0}};
    std::mt19937_64 rng(4711);
    constexpr int problems = 500;
    for (int i = 0; i < problems; ++i) {
        SearchProblem problem = randomProblem(rng, 4000);
        const Following& kind = kinds[i % std::size(kinds)];
        std::uniform_real_distribution<double> noise(0, kind.noise);
        for (std::size_t p = 0; p < problem.points.size(); ++p) {
            for (std::size_t c = 0; c < problem.points[p].size(); ++c) {
                problem.points[p][c] = problem.costs[p][c] * kind.perCost + noise(rng);
            }
        }
        SCOPED_TRACE("problem " + std::to_string(i) + "\n" + describe(problem));
        expectEnginesAgree(problem, {});
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

// Costs of at least zero, as a pool's are, with the best teams' totals apart by much, by a
// rounding or not at all: the fast engine settles the first from the best teams alone and must
// still replay the list's order for the others.
TEST(DifferentialTest, FastEngineMatchesPlainEngineWhetherTheBestLeadClearlyOrNot) {
    enum class Totals { Apart, WithinRounding, Tied, FewValid };
    const Totals kinds[] = {Totals::Apart, Totals::WithinRounding, Totals::Tied, Totals::FewValid};
    std::mt19937_64 rng(1789);
    constexpr int problems = 800;
    for (int i = 0; i < problems; ++i) {
        SearchProblem problem = randomProblem(rng, 4000);
        const Totals kind = kinds[i % std::size(kinds)];
        std::uniform_int_distribution<int> few(0, 3);
        for (std::size_t p = 0; p < problem.costs.size(); ++p) {
            for (std::size_t c = 0; c < problem.costs[p].size(); ++c) {
                double& cost = problem.costs[p][c];
                double& points = problem.points[p][c];
                cost = std::abs(cost);
                if (kind == Totals::WithinRounding) {
                    // 1/10 and 2/10 do not add up to 3/10: sums equal on paper differ by an ulp.
                    points = 0.1 * few(rng);
                } else if (kind == Totals::Tied) {
                    points = few(rng);
                }
            }
        }
        if (kind == Totals::FewValid) {
            problem.salaryCap = std::min(problem.salaryCap, 0.5);
        }
        SCOPED_TRACE("problem " + std::to_string(i) + "\n" + describe(problem));
        expectEnginesAgree(problem, {});
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

// The kept teams the fast engine announces before it counts are its final ones; a cancel
// once they are known stops the count and keeps them, with no progress line.
TEST(DifferentialTest, TeamsKnownBeforeTheCountAreTheFinalOnes) {
    std::mt19937_64 rng(4242);
    for (int i = 0; i < 300; ++i) {
        const SearchProblem problem =
            i % 2 == 0 ? randomProblem(rng, 4000)
                       : randomProblemOfShape(rng, {2, 3, 2}, {14, 14, 10}, i % 4 == 1);
        SCOPED_TRACE("problem " + std::to_string(i) + "\n" + describe(problem));
        std::vector<KeptTeam> early;
        int calls = 0;
        const EngineRun fast =
            runEngine(problem, [&](const SearchProblem& numbers, std::ostream& out) {
                return runFastSearch(numbers, out, {}, nullptr,
                                     [&](const std::vector<KeptTeam>& teams) {
                                         early = teams;
                                         ++calls;
                                     });
            });
        EXPECT_LE(calls, 1);
        if (calls == 1) {
            EngineRun announced = fast;
            announced.outcome.teams = early;
            expectSameRun(fast, announced);
        }

        CancelFlag cancel;
        std::ostringstream out;
        const SearchOutcome stopped = runFastSearch(
            problem, out, {}, &cancel, [&](const std::vector<KeptTeam>&) { cancel.request(); });
        if (calls == 1) {
            EXPECT_TRUE(stopped.cancelled);
            EXPECT_TRUE(stopped.teamsFinal);
            EXPECT_EQ(stopped.teams.size(), early.size());
            EXPECT_EQ(out.str(), "");
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

// Searches long enough to print progress lines, with whole costs and with costs in tenths.
TEST(DifferentialTest, LongSearchesAgreeLineForLine) {
    std::mt19937_64 rng(77);
    for (const bool tenths : {false, true}) {
        const SearchProblem problem = randomProblemOfShape(rng, {2, 3, 2}, {14, 14, 10}, tenths);
        const EngineRun plain =
            runEngine(problem, [](const SearchProblem& numbers, std::ostream& out) {
                return runPlainSearch(numbers, out);
            });
        const EngineRun fast =
            runEngine(problem, [](const SearchProblem& numbers, std::ostream& out) {
                return runFastSearch(numbers, out);
            });
        EXPECT_EQ(plain.text, "5.00e+05/1.49e+06\n1.00e+06/1.49e+06\n");
        EXPECT_GT(plain.outcome.valid, ExactCount{0});
        expectSameRun(plain, fast);
    }
}

}  // namespace

// The same with people listed at two and three positions: teams holding one twice are tried
// but neither valid nor kept, and each lineup is kept once. Every counting method is reached:
// by cost in classes of people, the walk with each group of positions on one side, and the
// walk's settling of costs at the cap.
TEST(DifferentialTest, FastEngineMatchesPlainEngineWithSharedPeople) {
    const FastSearchOptions tunings[] = {{},
                                         {.maxFrontierSize = 3,
                                          .maxGroupSize = std::size_t{1} << 23,
                                          .maxUnclearCosts = 0,
                                          .maxRunningCosts = 1000000,
                                          .maxCostTableEntries = 0},
                                         {.maxFrontierSize = 1,
                                          .maxGroupSize = 1,
                                          .maxUnclearCosts = 0,
                                          .maxRunningCosts = 4,
                                          .maxCostTableEntries = 0},
                                         {.maxFrontierSize = 8,
                                          .maxGroupSize = 40,
                                          .maxUnclearCosts = 2,
                                          .maxRunningCosts = 30,
                                          .maxCostTableEntries = 64},
                                         {.maxFrontierSize = 8,
                                          .maxGroupSize = 1,
                                          .maxUnclearCosts = 2,
                                          .maxRunningCosts = 30,
                                          .maxCostTableEntries = 0,
                                          .transformBlockLength = 4}};
    std::mt19937_64 rng(20261215);
    constexpr int problems = 1500;
    int sharedProblems = 0;
    for (int i = 0; i < problems; ++i) {
        SearchProblem problem = randomProblem(rng, 4000);
        shareRandomPeople(rng, problem);
        const FastSearchOptions& tuning = tunings[i % std::size(tunings)];
        SCOPED_TRACE("problem " + std::to_string(i) + "\n" + describe(problem));
        const EngineRun plain = expectEnginesAgree(problem, tuning);
        sharedProblems += sharesPeople(problem) && plain.outcome.valid > 0 ? 1 : 0;
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_GT(sharedProblems, problems / 3);
}

}  // namespace rostrix
