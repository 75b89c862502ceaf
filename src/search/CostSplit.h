#pragma once

#include <limits>
#include <vector>

#include "search/CostUnits.h"

namespace rostrix {

// The positions of a count by cost with transforms in three groups: A and B, whose counts by
// cost are convolved block by block, and C, whose counts are tallied one window at a time.
// Each group lists its positions in the order its tallies take them, the one searched last at
// the end.
struct CostSplit {
    std::vector<const CostUnits::Position*> a;
    std::vector<const CostUnits::Position*> b;
    std::vector<const CostUnits::Position*> c;
    // Steps of about a transform butterfly each; infinite when no split keeps every group's
    // counts in 32 bits, or for more than 12 positions.
    double work = std::numeric_limits<double>::infinity();
};

// The split of the least work with blocks of `blockLength` costs, weighing every split.
[[nodiscard]] CostSplit chooseCostSplit(const CostUnits& units, double capUnits,
                                        double blockLength);

}  // namespace rostrix
