/*
 * Counts teams exactly, to serve as a test reference. pascalBinomial builds binomials from
 * Pascal's triangle. countFrom recurses over positions: for each number of dear players a position
 * takes, it multiplies the ways to choose those dear players and the cheap rest by the count for
 * the later positions, with the dear allowance reduced.
 */
#include "TwoPriceTeams.h"

#include <algorithm>

namespace rostrix {

ExactCount pascalBinomial(unsigned n, unsigned k) {
    std::vector<ExactCount> row(k + 1, 0);
    row[0] = 1;
    for (unsigned i = 1; i <= n; ++i) {
        // Walking j downward keeps row[j-1] at the previous row's value; when k exceeds n, row[k]
        // stays 0, e.g. C(2,3) ends as row {1,2,1,0}.
        for (unsigned j = std::min(i, k); j >= 1; --j) {
            row[j] += row[j - 1];
        }
    }
    return row[k];
}

namespace {

// Positions from `p` on, with `mostDear` dear players left to take.
ExactCount countFrom(const std::vector<unsigned>& picks, const std::vector<unsigned>& counts,
                     const std::vector<unsigned>& dearCounts, std::size_t p, unsigned mostDear) {
    if (p == picks.size()) {
        return 1;
    }
    ExactCount total = 0;
    // Capping dear by both the position's picks and the remaining allowance keeps mostDear - dear
    // from wrapping below zero.
    for (unsigned dear = 0; dear <= std::min(picks[p], mostDear); ++dear) {
        total += pascalBinomial(dearCounts[p], dear) *
                 pascalBinomial(counts[p] - dearCounts[p], picks[p] - dear) *
                 countFrom(picks, counts, dearCounts, p + 1, mostDear - dear);
    }
    return total;
}

}  // namespace

ExactCount teamsWithAtMostDear(const std::vector<unsigned>& picks,
                               const std::vector<unsigned>& counts,
                               const std::vector<unsigned>& dearCounts, unsigned mostDear) {
    return countFrom(picks, counts, dearCounts, 0, mostDear);
}

}  // namespace rostrix
