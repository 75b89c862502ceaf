// People listed at several positions: exact counts far beyond 2^53 teams against a count in
// closed form, and the kept list against a plain enumeration that applies its rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

#include "search/ExactCount.h"
#include "search/engine/SearchEngines.h"
#include "search/kept/KeptTeamList.h"

namespace rostrix {

namespace {

ExactCount choose(unsigned n, unsigned k) {
    if (k > n) {
        return 0;
    }
    ExactCount result = 1;
    for (unsigned i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;  // exact: a product of i consecutive numbers
    }
    return result;
}

// Every person listed at every position; `cheap` people cost 1,000,000, `dear` ones
// 2,000,000, and the cap lets at most `mostDear` dear people into a team.
struct EveryoneEverywhere {
    std::vector<unsigned> picks;
    unsigned cheap;
    unsigned dear;
    unsigned mostDear;
};

SearchProblem problemOf(const EveryoneEverywhere& shape) {
    SearchProblem problem;
    problem.picks = shape.picks;
    unsigned teamSize = 0;
    for (const unsigned k : shape.picks) {
        teamSize += k;
        std::vector<double> costs;
        std::vector<std::uint32_t> people;
        for (unsigned i = 0; i < shape.cheap + shape.dear; ++i) {
            costs.push_back(i < shape.dear ? 2000000.0 : 1000000.0);
            people.push_back(i);
        }
        problem.costs.push_back(costs);
        // Points by person, so that each lineup has one total wherever its people stand.
        std::vector<double> points;
        for (unsigned i = 0; i < costs.size(); ++i) {
            points.push_back(static_cast<double>((i * 37) % 101) / 8);
        }
        problem.points.push_back(points);
        problem.people.push_back(people);
    }
    problem.salaryCap = 1000000.0 * (teamSize + shape.mostDear);
    return problem;
}

// Teams of distinct people: choose the people (at most mostDear dear ones), then place them,
// which the multinomial of the picks counts.
ExactCount closedFormValid(const EveryoneEverywhere& shape) {
    unsigned teamSize = 0;
    ExactCount placements = 1;
    for (const unsigned k : shape.picks) {
        teamSize += k;
        placements *= choose(teamSize, k);
    }
    ExactCount lineups = 0;
    for (unsigned j = 0; j <= shape.mostDear; ++j) {
        lineups += choose(shape.dear, j) * choose(shape.cheap, teamSize - j);
    }
    return lineups * placements;
}

ExactCount closedFormTried(const EveryoneEverywhere& shape) {
    ExactCount tried = 1;
    for (const unsigned k : shape.picks) {
        tried *= choose(shape.cheap + shape.dear, k);
    }
    return tried;
}

void expectDistinctPeopleAndLineups(const SearchOutcome& outcome) {
    std::set<std::vector<std::uint32_t>> lineups;
    for (const KeptTeam& team : outcome.teams) {
        EXPECT_TRUE(std::adjacent_find(team.lineup.begin(), team.lineup.end()) ==
                    team.lineup.end());
        EXPECT_TRUE(lineups.insert(team.lineup).second) << "a lineup kept twice";
    }
}

TEST(SharedPeopleTest, CountsBeyond2To53MatchTheClosedForm) {
    const EveryoneEverywhere shapes[] = {
        {{4, 5}, 80, 80, 4},        // two positions
        {{3, 3, 2}, 30, 30, 4},     // three, with a cap
        {{1, 4, 4}, 90, 90, 9},     // every team within the cap
        {{2, 2, 1, 2}, 25, 25, 3},  // four
    };
    for (const EveryoneEverywhere& shape : shapes) {
        const SearchProblem problem = problemOf(shape);
        std::ostringstream out;
        const SearchOutcome outcome = runFastSearch(problem, out);
        SCOPED_TRACE(decimalText(closedFormValid(shape)));
        EXPECT_TRUE(shape.picks.size() > 2 || closedFormValid(shape) > ExactCount{1} << 53);
        EXPECT_EQ(decimalText(outcome.tried), decimalText(closedFormTried(shape)));
        EXPECT_EQ(decimalText(outcome.valid), decimalText(closedFormValid(shape)));
        EXPECT_EQ(outcome.teams.size(), 25U);
        expectDistinctPeopleAndLineups(outcome);
    }
}

// The kept list's rule by plain enumeration: every selection in odometer order; one holding a
// person twice or above the cap is skipped; one whose lineup a kept team has is skipped; the
// rest beat the threshold or not exactly as in the list without people.
std::vector<KeptTeam> referenceKept(const SearchProblem& problem) {
    std::vector<KeptTeam> kept;
    double threshold = -std::numeric_limits<double>::infinity();
    CandidateSelection selection = firstSelection(problem);
    do {
        std::vector<std::uint32_t> lineup;
        for (std::size_t p = 0; p < selection.size(); ++p) {
            for (const unsigned i : selection[p]) {
                lineup.push_back(problem.people[p][i]);
            }
        }
        std::sort(lineup.begin(), lineup.end());
        if (std::adjacent_find(lineup.begin(), lineup.end()) != lineup.end() ||
            !(selectionCost(problem, selection) <= problem.salaryCap) ||
            !(selectionPoints(problem, selection) > threshold)) {
            continue;
        }
        if (std::any_of(kept.begin(), kept.end(),
                        [&](const KeptTeam& team) { return team.lineup == lineup; })) {
            continue;
        }
        KeptTeam team = buildKeptTeam(problem, selection);
        kept.push_back(team);
        if (kept.size() > effectiveKeepCount(problem)) {
            std::stable_sort(kept.begin(), kept.end(), [](const KeptTeam& a, const KeptTeam& b) {
                return a.totalPoints < b.totalPoints;
            });
            std::reverse(kept.begin(), kept.end());
            kept.pop_back();
            threshold = kept.back().totalPoints;
        }
    } while (nextSelection(problem, selection));
    return kept;
}

TEST(SharedPeopleTest, EachLineupIsKeptOnceAtItsFirstPlacement) {
    std::mt19937_64 rng(5);
    for (const int keep : {1, 3, 8, 25}) {
        // Centres 0-5, wingers 6-13, three of each listed at the other position too.
        SearchProblem problem;
        problem.picks = {2, 3};
        problem.people = {{0, 1, 2, 3, 4, 5, 9, 10, 11}, {6, 7, 8, 9, 10, 11, 12, 13, 0, 2, 4}};
        std::vector<double> costOf(14);
        std::vector<double> pointsOf(14);
        for (std::size_t person = 0; person < 14; ++person) {
            costOf[person] = 100 * std::uniform_int_distribution<int>(1, 6)(rng);
            pointsOf[person] = std::uniform_int_distribution<int>(1, 9)(rng);
        }
        problem.costs.resize(2);
        problem.points.resize(2);
        for (std::size_t p = 0; p < 2; ++p) {
            for (const std::uint32_t person : problem.people[p]) {
                problem.costs[p].push_back(costOf[person]);
                problem.points[p].push_back(pointsOf[person]);
            }
        }
        problem.salaryCap = 1700;
        problem.keepCount = keep;
        const std::vector<KeptTeam> expected = referenceKept(problem);
        std::ostringstream out;
        for (const SearchOutcome& outcome :
             {runPlainSearch(problem, out), runFastSearch(problem, out)}) {
            ASSERT_EQ(outcome.teams.size(), expected.size());
            for (std::size_t t = 0; t < expected.size(); ++t) {
                EXPECT_EQ(outcome.teams[t].selection, expected[t].selection) << "team " << t;
            }
            expectDistinctPeopleAndLineups(outcome);
        }
    }
}

}  // namespace

}  // namespace rostrix
