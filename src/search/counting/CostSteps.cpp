/*
 * Turns each position's costs into whole steps above its cheapest candidate, divided by the
 * greatest common divisor of those differences, and turns the cap into the largest team cost in
 * steps that it allows.
 */
#include "search/counting/CostSteps.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace rostrix {

CostSteps measureInCostSteps(const SearchProblem& problem, const CapTest& cap) {
    // Only for a cap that some teams meet and that needs no margin.
    assert(cap.reach == CapReach::SomeTeams && cap.margin == 0);
    CostSteps measured;
    __int128 cheapestTeam = 0;
    std::int64_t step = 0;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        // A position with no picks adds neither steps nor cost to the cheapest team.
        if (problem.picks[p] == 0) {
            continue;
        }
        const std::vector<double>& costs = problem.costs[p];
        const double cheapest = *std::min_element(costs.begin(), costs.end());
        CostSteps::Position position;
        position.picks = problem.picks[p];
        for (const double cost : costs) {
            // Whole numbers below 2^52 in magnitude (the sums are exact), so the difference is.
            const auto above = static_cast<std::int64_t>(cost - cheapest);
            position.steps.push_back(above);
            step = std::gcd(step, above);
        }
        cheapestTeam += static_cast<__int128>(cheapest) * position.picks;
        measured.positions.push_back(std::move(position));
    }
    // Dividing by the step keeps every cost whole, since the step divides every difference.
    measured.step = step == 0 ? 1 : step;  // 0: every candidate of a position costs the same
    for (CostSteps::Position& position : measured.positions) {
        for (std::int64_t& w : position.steps) {
            w /= measured.step;
        }
    }
    const __int128 room = static_cast<__int128>(cap.boundCap) - cheapestTeam;
    // The room is not negative here, so the division rounds down. With room 110,000 and step
    // 25,000 the cap is 4, since team costs in steps are whole.
    measured.capSteps = room < 0 ? -1 : room / measured.step;
    return measured;
}

}  // namespace rostrix
