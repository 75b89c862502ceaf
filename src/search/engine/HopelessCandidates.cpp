#include "search/engine/HopelessCandidates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace rostrix {

namespace {

// Far beyond the rounding of any order of addition of a team of this size (each addition
// errs by at most 2^-53 of the magnitudes added).
long double roundingAllowance(unsigned teamSize) {
    return 16.0L * (teamSize + 4.0L) * std::ldexp(1.0L, -53);
}

struct PositionFloor {
    // The cheapest picks of the position, added from the cheapest; -infinity when one is.
    long double cheapest = 0;
    // The cheapest picks without the dearest of them: the rest of the position's picks when
    // one of its own candidates is in the team.
    long double cheapestButOne = 0;
    // The most negative a pick of the position can be, as a magnitude (0 when none is).
    long double negativeMagnitude = 0;
    bool enough = false;
};

bool usableCost(double cost, double cap) {
    return !std::isnan(cost) && !(cost == std::numeric_limits<double>::infinity() && cap < cost);
}

PositionFloor floorOf(const std::vector<double>& costs, unsigned picks, double cap) {
    std::vector<double> usable;
    for (const double cost : costs) {
        if (usableCost(cost, cap)) {
            usable.push_back(cost);
        }
    }
    PositionFloor floor;
    floor.enough = usable.size() >= picks;
    if (!floor.enough || picks == 0) {
        return floor;
    }
    std::partial_sort(usable.begin(), usable.begin() + static_cast<long>(picks), usable.end());
    for (unsigned i = 0; i < picks; ++i) {
        floor.cheapest += usable[i];
        if (i + 1 < picks) {
            floor.cheapestButOne += usable[i];
        }
    }
    floor.negativeMagnitude = std::max(0.0L, -static_cast<long double>(usable.front())) * picks;
    return floor;
}

}  // namespace

NarrowedProblem setAsideHopelessCandidates(const SearchProblem& problem) {
    NarrowedProblem result;
    result.problem = problem;
    result.originalIndex.resize(problem.picks.size());
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        result.originalIndex[p].resize(problem.costs[p].size());
        for (unsigned i = 0; i < result.originalIndex[p].size(); ++i) {
            result.originalIndex[p][i] = i;
        }
    }
    const double cap = problem.salaryCap;
    if (!std::isfinite(cap)) {
        return result;
    }
    unsigned teamSize = 0;
    std::vector<PositionFloor> floors;
    long double everyFloor = 0;
    long double negatives = 0;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        floors.push_back(floorOf(problem.costs[p], problem.picks[p], cap));
        everyFloor += floors.back().cheapest;
        negatives += floors.back().negativeMagnitude;
        teamSize += problem.picks[p];
    }
    // The long double range holds these sums without overflow; a -infinity among the
    // cheapest makes every floor -infinity and sets nothing aside.
    const long double allowance = roundingAllowance(teamSize);
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        if (problem.picks[p] == 0) {
            continue;
        }
        const long double rest = everyFloor - floors[p].cheapest + floors[p].cheapestButOne;
        std::vector<double> costs;
        std::vector<double> points;
        std::vector<unsigned> kept;
        const bool named = !problem.people.empty();
        std::vector<std::uint32_t> people;
        for (unsigned i = 0; i < problem.costs[p].size(); ++i) {
            const double cost = problem.costs[p][i];
            bool hopeless = !usableCost(cost, cap);
            if (!hopeless && std::isfinite(cost)) {
                // Any team with this candidate costs at least `least` when added exactly, and
                // in any order at least that less the allowance of its magnitudes.
                const long double least = static_cast<long double>(cost) + rest;
                const long double magnitudes =
                    std::fabs(least) +
                    2 * (negatives + std::max(0.0L, -static_cast<long double>(cost)));
                hopeless = least - allowance * magnitudes > cap + allowance * std::fabs(cap);
            }
            if (hopeless) {
                result.narrowed = true;
                continue;
            }
            costs.push_back(cost);
            points.push_back(problem.points[p][i]);
            if (named) {
                people.push_back(problem.people[p][i]);
            }
            kept.push_back(i);
        }
        result.problem.costs[p] = std::move(costs);
        result.problem.points[p] = std::move(points);
        if (named) {
            result.problem.people[p] = std::move(people);
        }
        result.originalIndex[p] = std::move(kept);
    }
    return result;
}

CandidateSelection originalSelection(const NarrowedProblem& narrowed,
                                     const CandidateSelection& selection) {
    CandidateSelection original = selection;
    for (std::size_t p = 0; p < original.size(); ++p) {
        for (unsigned& index : original[p]) {
            index = narrowed.originalIndex[p][index];
        }
    }
    return original;
}

}  // namespace rostrix
