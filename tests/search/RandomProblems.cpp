/*
 * Builds random search problems from the caller's generator. randomProblem draws a shape whose
 * team count stays within a limit. It fills that shape with one kind of value for costs and one
 * for points, sometimes plants an infinite, NaN or huge value, then picks a cap and a keep count.
 * shareRandomPeople numbers every candidate as a person and makes some of them the same person as
 * another candidate. The two shaped builders fill a given picks and counts layout with realistic
 * or whole-number values.
 */
#include "RandomProblems.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "search/engine/PossibleTeamCount.h"

namespace rostrix {

namespace {

double uniform(std::mt19937_64& rng, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng);
}

// The bounds are inclusive at both ends.
int integer(std::mt19937_64& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

bool chance(std::mt19937_64& rng, double probability) {
    return std::bernoulli_distribution(probability)(rng);
}

// One value of the given kind; the kinds are picked per problem so that a problem's values
// share a scale and collide often.
double randomValue(std::mt19937_64& rng, int kind) {
    switch (kind) {
        case 0:  // few distinct small integers
            return integer(rng, 0, 4);
        case 1:  // realistic costs
            return 50000.0 * integer(rng, 10, 60);
        case 2:  // tenths: their sums round differently in different orders
            return integer(rng, 0, 30) / 10.0;
        case 3:  // any double, negative ones included
            return uniform(rng, -5, 10);
        case 4:  // signed integers
            return integer(rng, -5, 5);
        case 5:  // integers too large for exact sums
            return std::ldexp(1.0, 51) + integer(rng, -3, 3) * 4096.0;
        case 6:  // large and tiny magnitudes mixed
            return chance(rng, 0.5) ? 1e15 * integer(rng, -2, 2) : integer(rng, 1, 9) / 10.0;
        default:  // fractional projections
            return std::round(uniform(rng, 0, 12) * 1000) / 1000 * 1.5;
    }
}

// Product of C(count, picks) over the positions. A binomial past 64 bits returns UINT64_MAX so
// that the caller's limit rejects the shape, and a position with fewer candidates than picks gives
// 0.
std::uint64_t teamsOf(const std::vector<unsigned>& picks, const std::vector<unsigned>& counts) {
    std::uint64_t teams = 1;
    for (std::size_t p = 0; p < picks.size(); ++p) {
        std::uint64_t combos = 0;
        if (!exactBinomial(counts[p], picks[p], combos)) {
            return UINT64_MAX;
        }
        teams *= combos;
    }
    return teams;
}

// The cost of a random team, added in the search's order: teams at exactly the cap.
double randomTeamCost(std::mt19937_64& rng, const SearchProblem& problem) {
    // For each position, takes min(picks, candidates) distinct random indices and puts them in
    // descending order.
    CandidateSelection selection(problem.picks.size());
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        const unsigned n = static_cast<unsigned>(problem.costs[p].size());
        std::vector<unsigned> all(n);
        for (unsigned i = 0; i < n; ++i) {
            all[i] = i;
        }
        std::shuffle(all.begin(), all.end(), rng);
        all.resize(std::min<std::size_t>(problem.picks[p], n));
        std::sort(all.rbegin(), all.rend());
        selection[p] = all;
    }
    return selectionCost(problem, selection);
}

double randomCap(std::mt19937_64& rng, const SearchProblem& problem) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Four of the twelve outcomes give a fixed or uniform cap that may admit every team or none;
    // the other eight use the cost of a random team.
    switch (integer(rng, 0, 11)) {
        case 0:
            return infinity;
        case 1:
            return chance(rng, 0.5) ? -infinity : std::numeric_limits<double>::quiet_NaN();
        case 2:
            return -1e300;
        case 3:
            return uniform(rng, -10, 20);
        default:
            break;
    }
    const double cost = randomTeamCost(rng, problem);
    // In 15% of those cases the cap moves one representable double above or below that cost, so
    // the team sits just outside or just inside it.
    if (chance(rng, 0.15)) {
        return std::nextafter(cost, chance(rng, 0.5) ? infinity : -infinity);
    }
    return cost;
}

// Candidates with values of the given kinds, some of them copies of earlier ones.
void fillValues(std::mt19937_64& rng, SearchProblem& problem, const std::vector<unsigned>& counts,
                int costKind, int pointsKind) {
    for (std::size_t p = 0; p < counts.size(); ++p) {
        std::vector<double> costs;
        std::vector<double> points;
        for (unsigned i = 0; i < counts[p]; ++i) {
            // From the second candidate on, 15% copy both the cost and the points of a random
            // earlier candidate at the same position; i > 0 keeps the range 0..i-1 non-empty.
            const bool duplicate = i > 0 && chance(rng, 0.15);
            const unsigned source =
                duplicate ? static_cast<unsigned>(integer(rng, 0, static_cast<int>(i) - 1)) : i;
            if (duplicate) {
                costs.push_back(costs[source]);
                points.push_back(points[source]);
            } else {
                costs.push_back(randomValue(rng, costKind));
                // Points kind 8 makes every point zero, a kind that randomValue has no case for.
                points.push_back(pointsKind == 8 ? 0.0 : randomValue(rng, pointsKind));
            }
        }
        problem.costs.push_back(costs);
        problem.points.push_back(points);
    }
}

}  // namespace

SearchProblem randomProblem(std::mt19937_64& rng, std::uint64_t maxTeams) {
    SearchProblem problem;
    // One to five positions, each with 0 to 4 picks and between picks and 14 candidates; the shape
    // is redrawn until its team count is at most maxTeams.
    const int positions = integer(rng, 1, 5);
    std::vector<unsigned> counts;
    do {
        problem.picks.clear();
        counts.clear();
        for (int p = 0; p < positions; ++p) {
            const unsigned picks = static_cast<unsigned>(integer(rng, 0, 4));
            problem.picks.push_back(picks);
            counts.push_back(picks + static_cast<unsigned>(integer(rng, 0, 14 - picks)));
        }
        // Now and then a position short of candidates: no team at all.
        if (problem.picks[0] > 0 && chance(rng, 0.01)) {
            // One candidate fewer than the picks gives C(picks - 1, picks) = 0 teams, so leaving
            // the loop before the limit check still meets the limit.
            counts[0] = problem.picks[0] - 1;
            break;
        }
    } while (teamsOf(problem.picks, counts) > maxTeams);

    const int costKind = integer(rng, 0, 7);
    const int pointsKind = integer(rng, 0, 8);
    fillValues(rng, problem, counts, costKind, pointsKind);
    // In 2% of problems, the first candidate of the first non-empty position gets an infinite, NaN
    // or 1e305 cost or points.
    if (chance(rng, 0.02)) {
        const double odd[] = {std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(), 1e305};
        for (std::size_t p = 0; p < problem.costs.size(); ++p) {
            if (!problem.costs[p].empty()) {
                (chance(rng, 0.5) ? problem.costs : problem.points)[p][0] = odd[integer(rng, 0, 2)];
                break;
            }
        }
    }
    // The cap is drawn last, so a cap taken at a team's cost includes any planted value.
    problem.salaryCap = randomCap(rng, problem);
    // 3 and 25 are listed twice, so each comes up twice as often as 1 or 0.
    const int keeps[] = {1, 3, 25, 3, 25, 0};
    problem.keepCount = keeps[integer(rng, 0, 5)];
    return problem;
}

void shareRandomPeople(std::mt19937_64& rng, SearchProblem& problem) {
    // Every candidate first gets its own person number, counting up across all positions.
    std::uint32_t next = 0;
    problem.people.assign(problem.costs.size(), {});
    for (std::size_t p = 0; p < problem.costs.size(); ++p) {
        for (std::size_t i = 0; i < problem.costs[p].size(); ++i) {
            problem.people[p].push_back(next++);
        }
    }
    // Per problem: the chance that a candidate becomes another person, whether a shared person
    // takes the source's cost (85%), and whether sharing stays within one position (5%).
    const double sharing = uniform(rng, 0.1, 0.8);
    const bool sameCosts = !chance(rng, 0.15);
    const bool twiceAtOne = chance(rng, 0.05);
    // Position 0 is never rewritten; a source is always an earlier position, or an earlier index
    // of the same position.
    for (std::size_t p = 1; p < problem.costs.size(); ++p) {
        for (std::size_t i = 0; i < problem.costs[p].size(); ++i) {
            if (!chance(rng, sharing)) {
                continue;
            }
            // The same person as a candidate of an earlier position (or of this one).
            const std::size_t q =
                twiceAtOne ? p : static_cast<std::size_t>(integer(rng, 0, static_cast<int>(p) - 1));
            // An empty source position has nothing to copy from, and neither does the first
            // candidate when the source is its own position.
            if (problem.costs[q].empty() || (q == p && i == 0)) {
                continue;
            }
            const std::size_t limit = q == p ? i : problem.costs[q].size();
            const auto j = static_cast<std::size_t>(integer(rng, 0, static_cast<int>(limit) - 1));
            // Never twice at one position unless asked for.
            bool listedHere = false;
            for (std::size_t k = 0; k < problem.costs[p].size(); ++k) {
                listedHere = listedHere || (k != i && problem.people[p][k] == problem.people[q][j]);
            }
            if (listedHere && !twiceAtOne) {
                continue;
            }
            // Points always follow the person; the cost follows only when sameCosts holds, and
            // otherwise the candidate keeps its own.
            problem.people[p][i] = problem.people[q][j];
            problem.points[p][i] = problem.points[q][j];
            if (sameCosts) {
                problem.costs[p][i] = problem.costs[q][j];
            }
        }
    }
    // Costs may have changed, so half the time the cap is drawn again; otherwise the old cap
    // stays.
    if (!chance(rng, 0.5)) {
        problem.salaryCap = randomCap(rng, problem);
    }
}

SearchProblem randomProblemOfShape(std::mt19937_64& rng, const std::vector<unsigned>& picks,
                                   const std::vector<unsigned>& counts, bool tenths) {
    SearchProblem problem;
    problem.picks = picks;
    // Cost kind 2 gives tenths and kind 1 realistic whole costs; points kind 7 gives fractional
    // projections.
    fillValues(rng, problem, counts, tenths ? 2 : 1, 7);
    problem.salaryCap = randomTeamCost(rng, problem);
    return problem;
}

SearchProblem randomWholeCosts(std::mt19937_64& rng, const std::vector<unsigned>& picks,
                               const std::vector<unsigned>& counts, int cheapest, int dearest) {
    // Each cost is a whole number from cheapest to dearest inclusive, every point is 1.0 and the
    // cap is left unset.
    std::uniform_int_distribution<int> draw(cheapest, dearest);
    SearchProblem problem;
    problem.picks = picks;
    for (const unsigned candidates : counts) {
        std::vector<double> costs(candidates);
        for (double& cost : costs) {
            cost = draw(rng);
        }
        problem.costs.push_back(costs);
        problem.points.emplace_back(candidates, 1.0);
    }
    return problem;
}

}  // namespace rostrix
