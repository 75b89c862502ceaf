#include "search/kept/PriceBound.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace rostrix {

namespace {

// λ times the cap plus the best priced values of every position's picks: the bound of the
// whole team at price λ, convex in λ.
double wholeTeamBound(const std::vector<std::vector<double>>& costs,
                      const std::vector<std::vector<double>>& points,
                      const std::vector<unsigned>& picks, double capWithMargin, double lambda) {
    double total = lambda * capWithMargin;
    std::vector<double> priced;
    for (std::size_t p = 0; p < picks.size(); ++p) {
        if (picks[p] == 0) {
            continue;
        }
        priced.resize(costs[p].size());
        for (std::size_t i = 0; i < priced.size(); ++i) {
            priced[i] = points[p][i] - lambda * costs[p][i];
        }
        const std::size_t k = std::min<std::size_t>(picks[p], priced.size());
        std::partial_sort(priced.begin(), priced.begin() + static_cast<std::ptrdiff_t>(k),
                          priced.end(), std::greater<>());
        for (std::size_t i = 0; i < k; ++i) {
            total += priced[i];
        }
    }
    return total;
}

}  // namespace

PriceBound::PriceBound(const std::vector<std::vector<double>>& costs,
                       const std::vector<std::vector<double>>& points,
                       const std::vector<unsigned>& picks, double capWithMargin) {
    if (!std::isfinite(capWithMargin) || capWithMargin <= 0) {
        return;
    }
    // The price at which the dearest point per unit of cost is worth nothing bounds the range.
    double highest = 0;
    double largest = std::abs(capWithMargin);
    for (std::size_t p = 0; p < picks.size(); ++p) {
        if (picks[p] == 0) {
            continue;
        }
        for (std::size_t i = 0; i < costs[p].size(); ++i) {
            const double cost = costs[p][i];
            const double value = points[p][i];
            if (!std::isfinite(cost) || !std::isfinite(value)) {
                return;
            }
            largest = std::max({largest, std::abs(cost), std::abs(value)});
            if (cost > 0 && value > 0) {
                highest = std::max(highest, value / cost);
            }
        }
    }
    if (!(highest > 0) || !std::isfinite(highest)) {
        return;
    }
    // Ternary search on a convex function: the bound at the price found is never above the
    // bound at price 0, which is the plain sum of the best points.
    double low = 0;
    double high = highest;
    for (int step = 0; step < 200; ++step) {
        const double a = low + (high - low) / 3;
        const double b = high - (high - low) / 3;
        if (wholeTeamBound(costs, points, picks, capWithMargin, a) <=
            wholeTeamBound(costs, points, picks, capWithMargin, b)) {
            high = b;
        } else {
            low = a;
        }
    }
    lambda = (low + high) / 2;
    const double bound = wholeTeamBound(costs, points, picks, capWithMargin, lambda);
    if (!(bound < wholeTeamBound(costs, points, picks, capWithMargin, 0))) {
        lambda = 0;
        return;
    }
    const double byPrice = lambda * capWithMargin;
    followsCost = byPrice > 0 && bound - byPrice < 0.05 * byPrice;
    pricedValues.resize(costs.size());
    std::size_t teamSize = 0;
    for (std::size_t p = 0; p < costs.size(); ++p) {
        teamSize += picks[p];
        pricedValues[p].resize(costs[p].size());
        for (std::size_t i = 0; i < costs[p].size(); ++i) {
            pricedValues[p][i] = points[p][i] - lambda * costs[p][i];
        }
    }
    // Each priced value, each of the team's additions and λ times the room are rounded once
    // or twice; every term is at most `largest` times (1 + λ) in magnitude. A thousand times
    // that rounding is still far below any gap between teams the bound has to tell apart.
    const double term = largest * (1 + lambda);
    roundingMargin = 1000.0 * static_cast<double>(teamSize + 2) * term * 0x1p-52;
    enabled = true;
}

}  // namespace rostrix
