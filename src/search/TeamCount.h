#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rostrix {

// C(n, k) exactly; false when it does not fit 64 bits (result untouched then).
bool exactBinomial(std::size_t n, std::size_t k, std::uint64_t& result);
// C(n, k) as a double: the exact 64-bit value converted wherever it fits.
double binomialAsDouble(std::size_t n, std::size_t k);

// The number of possible teams: the product, in double and in position order, of
// C(counts[p], picks[p]); 0 when some position has fewer candidates than picks, 1 for none.
double possibleTeamCount(const std::vector<unsigned>& picks,
                         const std::vector<std::size_t>& counts);
// The same product exactly; false when it does not fit 64 bits or some count is too small.
bool exactTeamCount(const std::vector<unsigned>& picks, const std::vector<std::size_t>& counts,
                    std::uint64_t& result);

}  // namespace rostrix
