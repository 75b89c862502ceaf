#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "search/counting/ModularArithmetic.h"

namespace rostrix {

// The cyclic length N of a count by frequencies modulo one prime p, and its split
// N = blocks x blockLength: blockLength a power of two (one ModularTransform of it per block
// and array), blocks a divisor of (p - 1) / blockLength that makes N longer than the dearest
// team, so that no team's cost wraps around onto one within the cap.
struct FrequencyLayout {
    std::uint32_t p = 0;
    unsigned logBlock = 0;
    std::size_t blockLength = 0;
    std::size_t blocks = 0;
    std::uint64_t length = 0;
    std::uint32_t root = 0;  // a primitive N-th root of unity modulo p, as a plain value
};

// The layout modulo ModularTransform::kPrimes[prime] for costs 0 to `largestCost` with blocks
// of at most 2^mostLogBlock frequencies (fewer when the costs are fewer, at least 8), blocks
// the smallest divisor that is enough; nullopt when p - 1 has no such divisor.
[[nodiscard]] std::optional<FrequencyLayout> chooseFrequencyLayout(std::size_t prime,
                                                                   std::uint64_t largestCost,
                                                                   unsigned mostLogBlock);

// `count` layouts modulo distinct primes between 1.8e9 and 2^31 whose lengths are the
// shortest that pass largestCost: each prime is sought among blockLength x blocks x j + 1,
// so that the roots of unity barely outnumber the costs (the three fixed primes waste up to
// a fifth of the roots). Fewer when there are not enough such primes with at most a
// twentieth more blocks than needed among the first few thousand candidates.
[[nodiscard]] std::vector<FrequencyLayout> chooseFrequencyLayouts(std::uint64_t largestCost,
                                                                  unsigned mostLogBlock,
                                                                  std::size_t count);

}  // namespace rostrix
