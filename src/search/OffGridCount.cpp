/*
 * Counts the teams within the cap by setting a few candidates apart so that the costs of the rest
 * share a coarse unit. A greedy loop sets candidates apart one at a time, each time the one whose
 * absence most enlarges the greatest common divisor of each position's cost differences. It stops
 * once the cost range in that unit fits the table budget. Then every subset of the set-apart
 * candidates is taken into the team, and the rest is counted under the cap less their cost.
 */
#include "search/OffGridCount.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "search/CostUnitCount.h"
#include "search/CostUnits.h"
#include "search/SumAccuracy.h"

namespace rostrix {

namespace {

// All candidates of a position that are left cost the same: any unit will do.
constexpr std::int64_t kAnyUnit = std::numeric_limits<std::int64_t>::max();

// One candidate of a position that has picks. The cast of its cost to a whole number drops any
// fraction.
struct Candidate {
    std::size_t position = 0;
    std::size_t index = 0;
    std::int64_t cost = 0;
};

// The greatest common divisor of the differences between the costs of each position's
// candidates that are not set apart.
std::int64_t unitWithout(const std::vector<Candidate>& candidates,
                         const std::vector<bool>& setApart) {
    // Differences are taken from each position's first cost left in, so costs of different
    // positions are never compared. Example: costs 50000, 75000 and 100001 at one position give
    // gcd(25000, 50001) = 1; with 100001 set apart the unit is 25000. When no position has two
    // costs left, the gcd stays 0 and any unit will do.
    std::int64_t unit = 0;
    std::vector<std::int64_t> first;  // each position's first cost not set apart
    std::vector<bool> seen;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        if (setApart[c]) {
            continue;
        }
        const Candidate& candidate = candidates[c];
        if (candidate.position >= first.size()) {
            first.resize(candidate.position + 1, 0);
            seen.resize(candidate.position + 1, false);
        }
        if (!seen[candidate.position]) {
            seen[candidate.position] = true;
            first[candidate.position] = candidate.cost;
            continue;
        }
        unit = std::gcd(unit, candidate.cost - first[candidate.position]);
    }
    return unit == 0 ? kAnyUnit : unit;
}

// The teams of the candidates not set apart, `taken[p]` fewer in position p, within `cap`.
bool countRest(const SearchProblem& problem, const std::vector<Candidate>& candidates,
               const std::vector<bool>& setApart, const std::vector<unsigned>& taken, double cap,
               std::size_t maxEntries, const CancelFlag* cancel, ExactCount& count) {
    SearchProblem rest;
    rest.picks.assign(problem.picks.size(), 0);
    rest.costs.assign(problem.picks.size(), {});
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        if (!setApart[c]) {
            rest.costs[candidates[c].position].push_back(static_cast<double>(candidates[c].cost));
        }
    }
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        rest.picks[p] = problem.picks[p] - taken[p];
        // When a subset leaves more picks than candidates at a position, that subset has no team.
        if (rest.picks[p] > rest.costs[p].size()) {
            count = 0;
            return true;
        }
    }
    rest.points = rest.costs;
    const CapTest restCap = makeCapTest(cap, analyseSums(rest.picks, rest.costs));
    // NoTeam and EveryTeam are answered here; only the mixed case builds tables by cost unit, and
    // its false (gave up or cancelled) is passed up.
    switch (restCap.reach) {
        case CapReach::NoTeam:
            count = 0;
            return true;
        case CapReach::EveryTeam:
            count = countTeamsExactly(rest);
            return true;
        case CapReach::SomeTeams:
            break;
    }
    return countWithinCapByCostUnits(rest, restCap, maxEntries, cancel, count);
}

}  // namespace

bool countWithOffGridCandidates(const SearchProblem& problem, const CapTest& cap,
                                std::size_t maxEntries, std::size_t mostOffGrid,
                                const CancelFlag* cancel, ExactCount& count) {
    std::vector<Candidate> candidates;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        // Positions with no picks add no candidates, so their costs never narrow the unit.
        if (problem.picks[p] == 0) {
            continue;
        }
        for (std::size_t i = 0; i < problem.costs[p].size(); ++i) {
            candidates.push_back({p, i, static_cast<std::int64_t>(problem.costs[p][i])});
        }
    }
    // The tables hold the costs from the cheapest team up to the cap, in units.
    const CostUnits measured = measureInCostUnits(problem, cap);
    // This is the span from the cheapest team to the cap in the costs' own measure. Divided by a
    // unit it gives the table entries, which must stay within an eighth of maxEntries. Example: a
    // span of 200000 in a unit of 25000 is 8 entries, which fits once maxEntries is 64.
    const double room = static_cast<double>(measured.capUnits) * static_cast<double>(measured.unit);
    const auto fits = [&](std::int64_t unit) {
        return room / static_cast<double>(unit) <= static_cast<double>(maxEntries) / 8;
    };
    std::vector<bool> setApart(candidates.size(), false);
    std::vector<std::size_t> apart;
    std::int64_t unit = unitWithout(candidates, setApart);
    while (!fits(unit)) {
        if (apart.size() == mostOffGrid) {
            return false;
        }
        // The candidate whose absence coarsens the unit most.
        std::size_t best = candidates.size();
        std::int64_t bestUnit = unit;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (setApart[c]) {
                continue;
            }
            setApart[c] = true;
            const std::int64_t without = unitWithout(candidates, setApart);
            setApart[c] = false;
            // Strictly greater, so on a tie the earlier candidate wins. When no removal coarsens
            // the unit, the count gives up.
            if (without > bestUnit) {
                best = c;
                bestUnit = without;
            }
        }
        if (best == candidates.size()) {
            return false;
        }
        setApart[best] = true;
        apart.push_back(best);
        unit = bestUnit;
    }
    if (apart.empty()) {
        return false;  // nothing set apart: the count by cost alone does as well
    }

    ExactCount total = 0;
    // Each team's set-apart members form exactly one mask, so the counts of different masks never
    // overlap and add up to the whole.
    for (std::size_t mask = 0; mask < (std::size_t{1} << apart.size()); ++mask) {
        std::vector<unsigned> taken(problem.picks.size(), 0);
        double cost = 0;
        bool possible = true;
        for (std::size_t a = 0; a < apart.size(); ++a) {
            if (mask & (std::size_t{1} << a)) {
                const Candidate& candidate = candidates[apart[a]];
                // A mask taking more set-apart candidates at a position than its picks makes no
                // team. This also keeps picks less taken from going below zero in countRest.
                possible =
                    possible && ++taken[candidate.position] <= problem.picks[candidate.position];
                cost += static_cast<double>(candidate.cost);
            }
        }
        if (!possible) {
            continue;
        }
        ExactCount rest = 0;
        // Whole numbers below 2^52: the cap less their cost is exact.
        if (!countRest(problem, candidates, setApart, taken, cap.boundCap - cost, maxEntries,
                       cancel, rest)) {
            return false;
        }
        total += rest;
    }
    count = total;
    return true;
}

}  // namespace rostrix
