#pragma once

#include <vector>

#include "search/ExactCount.h"

namespace rostrix {

// C(n, k) from Pascal's triangle, independent of the engine's own binomials.
[[nodiscard]] ExactCount pascalBinomial(unsigned n, unsigned k);

// Teams of a pool whose candidates are cheap or dear, the first dearCounts[p] of position p
// dear: the number with at most `mostDear` dear players, counted by how many each position
// takes.
[[nodiscard]] ExactCount teamsWithAtMostDear(const std::vector<unsigned>& picks,
                                             const std::vector<unsigned>& counts,
                                             const std::vector<unsigned>& dearCounts,
                                             unsigned mostDear);

}  // namespace rostrix
