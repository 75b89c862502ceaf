#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/ExactCount.h"

namespace rostrix {

// C(n, k) exactly; false when it does not fit 64 bits (result untouched then).
[[nodiscard]] bool exactBinomial(std::size_t n, std::size_t k, std::uint64_t& result);
// C(n, k) exactly in 128 bits; false when it does not fit (result untouched then).
[[nodiscard]] bool exactWideBinomial(std::size_t n, std::size_t k, ExactCount& result);
// C(n, k) as a double: the exact 64-bit value converted wherever it fits.
[[nodiscard]] double binomialAsDouble(std::size_t n, std::size_t k);

// The number of possible teams: the product, in double and in position order, of
// C(counts[p], picks[p]); 0 when some position has fewer candidates than picks, 1 for none.
[[nodiscard]] double possibleTeamCount(const std::vector<unsigned>& picks,
                                       const std::vector<std::size_t>& counts);
// The same product exactly: 0 when some position has fewer candidates than picks; false when
// it does not fit 128 bits (result untouched then).
[[nodiscard]] bool exactTeamCount(const std::vector<unsigned>& picks,
                                  const std::vector<std::size_t>& counts, ExactCount& result);

}  // namespace rostrix
