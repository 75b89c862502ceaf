/*
 * Builds the problems a count by frequencies works on. measureFrequencyProblem() measures each
 * group's costs from its cheapest candidate in steps of one common divisor and turns the cap into
 * steps. settleLargestAndTeams() then bounds the dearest team and multiplies out the number of
 * teams. coarsened() divides an already measured problem's costs by a quantum and settles both
 * figures again.
 */
#include "search/counting/FrequencyProblem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "search/engine/PossibleTeamCount.h"

namespace rostrix {

namespace {

// The people a term of the group takes.
unsigned peopleTaken(const FrequencyProblem::Group& group) {
    // A group with no terms takes no one.
    if (group.terms.empty()) {
        return 0;
    }
    // Reads only the first term, relying on every term of a group taking the same number of
    // people.
    const std::vector<unsigned>& taken = group.terms.front().taken;
    return std::accumulate(taken.begin(), taken.end(), 0U);
}

// The teams of one group: over its terms, the ways times the sets of each class.
ExactCount teamsOfGroup(const FrequencyProblem& problem, const FrequencyProblem::Group& group) {
    ExactCount total = 0;
    for (const FrequencyProblem::Term& term : group.terms) {
        ExactCount product = term.ways;
        for (std::size_t c = 0; c < group.classes.size(); ++c) {
            ExactCount sets = 0;
            // A binomial too large to hold saturates the whole group at kLargestCount.
            if (!exactWideBinomial(problem.classes[group.classes[c]].size(), term.taken[c], sets)) {
                return kLargestCount;
            }
            // Checks the multiplication before doing it; sets of 0 make the term add nothing.
            if (sets != 0 && product > kLargestCount / sets) {
                return kLargestCount;
            }
            product *= sets;
        }
        if (product > kLargestCount - total) {
            return kLargestCount;
        }
        total += product;
    }
    return total;
}

}  // namespace

void settleLargestAndTeams(FrequencyProblem& problem) {
    problem.largest = 0;
    problem.teams = 1;
    for (const FrequencyProblem::Group& group : problem.groups) {
        // At most the dearest people of all the group's classes together.
        std::vector<std::int64_t> costs;
        for (const std::size_t c : group.classes) {
            costs.insert(costs.end(), problem.classes[c].begin(), problem.classes[c].end());
        }
        // Only the dearest `taken` costs are sorted, in descending order. For costs {0, 3, 5, 2}
        // with 2 taken, 5 + 3 = 8 is added to largest.
        const std::size_t taken = std::min<std::size_t>(peopleTaken(group), costs.size());
        std::partial_sort(costs.begin(), costs.begin() + static_cast<std::ptrdiff_t>(taken),
                          costs.end(), std::greater<>());
        problem.largest = std::accumulate(
            costs.begin(), costs.begin() + static_cast<std::ptrdiff_t>(taken), problem.largest);
        const ExactCount teams = teamsOfGroup(problem, group);
        // The count saturates at kLargestCount; a group with no teams sets it to 0 at that group.
        if (problem.teams == kLargestCount || teams == kLargestCount ||
            (teams != 0 && problem.teams > kLargestCount / teams)) {
            problem.teams = teams == 0 ? 0 : kLargestCount;
        } else {
            problem.teams *= teams;
        }
    }
}

FrequencyProblem measureFrequencyProblem(const std::vector<CostGroup>& groups, double cap) {
    FrequencyProblem measured;
    __int128 cheapestTeam = 0;
    std::int64_t step = 0;
    std::vector<double> cheapest;
    for (const CostGroup& group : groups) {
        double least = 0;
        bool any = false;
        for (const std::vector<double>& costs : group.classes) {
            for (const double cost : costs) {
                // The first cost seen starts the minimum; a group with no costs keeps 0.
                least = any ? std::min(least, cost) : cost;
                any = true;
            }
        }
        cheapest.push_back(least);
        FrequencyProblem::Group measuredGroup;
        measuredGroup.terms = group.terms;
        for (const std::vector<double>& costs : group.classes) {
            measuredGroup.classes.push_back(measured.classes.size());
            std::vector<std::int64_t> above;
            for (const double cost : costs) {
                // Whole numbers below 2^52 in magnitude (the sums are exact), so the difference is.
                above.push_back(static_cast<std::int64_t>(cost - least));
                // gcd(0, x) is x, so the first nonzero difference seeds the step.
                step = std::gcd(step, above.back());
            }
            measured.classes.push_back(std::move(above));
        }
        measured.groups.push_back(std::move(measuredGroup));
        // The cheapest team takes the cheapest candidate for each person the group takes.
        cheapestTeam += static_cast<__int128>(least) * peopleTaken(measured.groups.back());
    }
    // A step of 0 means every cost of every group is the same; 1 keeps the division defined.
    step = step == 0 ? 1 : step;
    for (std::vector<std::int64_t>& costs : measured.classes) {
        for (std::int64_t& cost : costs) {
            cost /= step;
        }
    }
    settleLargestAndTeams(measured);
    // A cap beyond every team (infinite when every team is within it) counts them all.
    constexpr double kBeyondEveryTeam = 0x1p62;
    // A NaN cap counts no team, and infinite caps are clamped to 2^62.
    const double bounded =
        std::isnan(cap) ? -kBeyondEveryTeam : std::clamp(cap, -kBeyondEveryTeam, kBeyondEveryTeam);
    const __int128 room = static_cast<__int128>(bounded) - cheapestTeam;
    // With cheapest team 950,000, cap 1,300,000 and step 25,000, the cap is 14 steps. It is capped
    // at largest, which already counts every team.
    measured.cap =
        room < 0 ? -1
                 : static_cast<std::int64_t>(std::min<__int128>(room / step, measured.largest));
    return measured;
}

FrequencyProblem coarsened(const FrequencyProblem& problem, std::int64_t quantum, bool roundUp) {
    FrequencyProblem coarse = problem;
    for (std::vector<std::int64_t>& costs : coarse.classes) {
        for (std::int64_t& cost : costs) {
            // Dividing costs rounded down can only lower team costs, and rounding up can only
            // raise them.
            cost = roundUp ? (cost + quantum - 1) / quantum : cost / quantum;
        }
    }
    coarse.cap = problem.cap / quantum;
    settleLargestAndTeams(coarse);
    // After settling, the cap is held to the coarse dearest team, as in measureFrequencyProblem().
    coarse.cap = std::min(coarse.cap, coarse.largest);
    return coarse;
}

}  // namespace rostrix
