#include "search/counting/RunningCostCount.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace rostrix {

namespace {

// Distinct running costs by increasing value, each with the number of partial teams at it.
using RunningCosts = std::vector<std::pair<double, ExactCount>>;

void appendMerged(RunningCosts& out, double cost, ExactCount teams) {
    if (!out.empty() && out.back().first == cost) {
        out.back().second += teams;
    } else {
        out.emplace_back(cost, teams);
    }
}

// into = into together with `from` after adding `cost` to each running cost. Adding a
// constant keeps the order (rounding is monotonic) but may merge neighbours.
void addShifted(RunningCosts& into, const RunningCosts& from, double cost, RunningCosts& scratch) {
    scratch.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < into.size() || j < from.size()) {
        if (j == from.size() || (i < into.size() && into[i].first <= from[j].first + cost)) {
            appendMerged(scratch, into[i].first, into[i].second);
            ++i;
        } else {
            appendMerged(scratch, from[j].first + cost, from[j].second);
            ++j;
        }
    }
    into.swap(scratch);
}

}  // namespace

std::optional<ExactCount> countByRunningCost(const SearchProblem& problem, std::size_t maxStates) {
    RunningCosts running = {{0.0, 1}};
    RunningCosts scratch;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        const unsigned k = problem.picks[p];
        if (k == 0) {
            continue;
        }
        const std::vector<double>& costs = problem.costs[p];
        const std::size_t n = costs.size();
        // chosen[j]: running costs after j candidates of this position, taken from the highest
        // index down as the search adds them.
        std::vector<RunningCosts> chosen(k + 1);
        chosen[0] = std::move(running);
        for (std::size_t i = n; i-- > 0;) {
            const std::size_t most = std::min<std::size_t>(k, n - i);
            for (std::size_t j = most; j >= 1; --j) {
                // Candidates 0 to i - 1 remain: j of them must still leave room for k.
                if (j + i < k || chosen[j - 1].empty()) {
                    continue;
                }
                addShifted(chosen[j], chosen[j - 1], costs[i], scratch);
                if (chosen[j].size() > maxStates) {
                    return std::nullopt;
                }
            }
        }
        running = std::move(chosen[k]);
    }
    ExactCount count = 0;
    for (const auto& [cost, teams] : running) {
        if (cost <= problem.salaryCap) {
            count += teams;
        }
    }
    return count;
}

}  // namespace rostrix
