/*
 * Keeps only the undominated (cost, points) pairs, by increasing cost, so that a binary search on
 * cost gives the most points within a budget. uniteShifted merges two frontiers in cost order
 * through append, which drops dominated pairs.
 */
#include "search/kept/ParetoFrontier.h"

#include <algorithm>
#include <limits>

namespace rostrix {

ParetoFrontier ParetoFrontier::single(double cost, double points) {
    ParetoFrontier frontier;
    frontier.costs.push_back(cost);
    frontier.points.push_back(points);
    return frontier;
}

// Pairs arrive by non-decreasing cost.
void ParetoFrontier::append(double cost, double pairPoints) {
    if (!points.empty()) {
        // Costs arrive non-decreasing, so a pair with no more points than the last kept one is
        // dominated.
        if (pairPoints <= points.back()) {
            return;
        }
        if (cost == costs.back()) {
            points.back() = pairPoints;
            return;
        }
    }
    costs.push_back(cost);
    points.push_back(pairPoints);
}

void ParetoFrontier::uniteShifted(const ParetoFrontier& a, const ParetoFrontier& b, double cost,
                                  double points, ParetoFrontier& out) {
    out.costs.clear();
    out.points.clear();
    out.costs.reserve(a.size() + b.size());
    out.points.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    // Adding a constant keeps b's costs in order (rounding is monotonic).
    while (i < a.size() || j < b.size()) {
        // On equal cost a's pair goes first; a better shifted b pair then replaces it in append.
        const bool takeA = j == b.size() || (i < a.size() && a.costs[i] <= b.costs[j] + cost);
        if (takeA) {
            out.append(a.costs[i], a.points[i]);
            ++i;
        } else {
            out.append(b.costs[j] + cost, b.points[j] + points);
            ++j;
        }
    }
}

double ParetoFrontier::bestWithin(double budget) const {
    // The last pair at or under the budget holds the most points, since points rise with cost.
    const auto end = std::upper_bound(costs.begin(), costs.end(), budget);
    if (end == costs.begin()) {
        return -std::numeric_limits<double>::infinity();
    }
    return points[static_cast<std::size_t>(end - costs.begin()) - 1];
}

void ParetoFrontier::coarsen(std::size_t maxSize) {
    if (maxSize == 0 || size() <= maxSize) {
        return;
    }
    // Example: ten pairs and maxSize 4 give runs of three, keeping four pairs (the last run has
    // one).
    const std::size_t run = (size() + maxSize - 1) / maxSize;
    std::size_t kept = 0;
    for (std::size_t start = 0; start < size(); start += run) {
        const std::size_t last = std::min(start + run, size()) - 1;
        // Each run's first cost and last points, never below its true best.
        costs[kept] = costs[start];
        points[kept] = points[last];
        ++kept;
    }
    costs.resize(kept);
    points.resize(kept);
}

}  // namespace rostrix
