#pragma once

#include <cstddef>
#include <vector>

namespace rostrix {

// The most points a set of (cost, points) pairs reaches within each budget: the pairs not
// beaten by a cheaper-or-equal pair with at least as many points, by increasing cost (and so
// by increasing points).
class ParetoFrontier {
public:
    // A frontier holding the one pair (cost, points).
    static ParetoFrontier single(double cost, double points);

    // Sets `out` to the frontier of the union of `a` and of `b` with (cost, points) added to
    // every pair. `out` must be neither `a` nor `b`.
    static void uniteShifted(const ParetoFrontier& a, const ParetoFrontier& b, double cost,
                             double points, ParetoFrontier& out);

    // The most points of a pair whose cost is at most `budget`; -infinity when there is none.
    double bestWithin(double budget) const;

    // Keeps at most maxSize pairs by merging runs of neighbours into one pair with the run's
    // lowest cost and highest points: no longer exact, but still never below the true best.
    void coarsen(std::size_t maxSize);

    std::size_t size() const { return costs.size(); }

    std::vector<double> costs;
    std::vector<double> points;

private:
    void append(double cost, double pairPoints);
};

}  // namespace rostrix
