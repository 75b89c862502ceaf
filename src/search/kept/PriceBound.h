#pragma once

#include <cstddef>
#include <vector>

namespace rostrix {

// A price on cost that bounds the points of a sub-tree's teams however tightly points follow
// cost. For any price λ >= 0 and any team within the cap,
//     points = sum(p - λ c) + λ sum(c) <= sum(p - λ c) + λ (cap - cost so far),
// so the best priced values of the picks still to make, plus λ times the room left, bound what
// those picks can add. The price chosen makes that bound of the whole team smallest. Where
// points are nearly proportional to cost the bound by cost tables is loose (it merges costs to
// stay small), while this one leaves only the teams of the best-priced players.
class PriceBound {
public:
    // The candidates' costs and points by position, the picks, and the cap with its margin.
    // Without finite figures, or a price that helps, the bound stays off.
    PriceBound(const std::vector<std::vector<double>>& costs,
               const std::vector<std::vector<double>>& points, const std::vector<unsigned>& picks,
               double capWithMargin);

    bool active() const { return enabled; }
    double price() const { return lambda; }
    // p - λ c of one candidate.
    double priced(std::size_t position, std::size_t candidate) const {
        return pricedValues[position][candidate];
    }
    // Added to every bound: what rounding of the priced sums and of λ times the room could hide.
    double margin() const { return roundingMargin; }
    // Whether points follow cost so closely that the price explains nearly all of the best
    // team's bound: then tables of priced points by cost, which vary little, bound better than
    // tables of points, which must merge costs to stay small.
    bool pointsFollowCost() const { return followsCost; }

private:
    bool enabled = false;
    double lambda = 0;
    double roundingMargin = 0;
    bool followsCost = false;
    std::vector<std::vector<double>> pricedValues;
};

}  // namespace rostrix
