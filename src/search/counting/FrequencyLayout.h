#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace rostrix {

// The cyclic length N of a count by frequencies modulo one prime p of ModularTransform::kPrimes,
// and its split N = blocks x blockLength: blockLength a power of two (one ModularTransform of
// it per block and array), blocks the smallest divisor of (p - 1) / blockLength that makes N
// longer than the dearest team, so that no team's cost wraps around onto one within the cap.
struct FrequencyLayout {
    std::size_t prime = 0;  // index into ModularTransform::kPrimes
    std::uint32_t p = 0;
    unsigned logBlock = 0;
    std::size_t blockLength = 0;
    std::size_t blocks = 0;
    std::uint64_t length = 0;
    std::uint32_t root = 0;  // a primitive N-th root of unity modulo p, as a plain value
};

// The layout for costs 0 to `largestCost` with blocks of at most 2^mostLogBlock frequencies
// (fewer when the costs are fewer, at least 8); nullopt when p - 1 has no such divisor.
[[nodiscard]] std::optional<FrequencyLayout> chooseFrequencyLayout(std::size_t prime,
                                                                   std::uint64_t largestCost,
                                                                   unsigned mostLogBlock);

// A generator of the multiplicative group modulo the prime p.
[[nodiscard]] std::uint32_t primitiveRoot(std::uint32_t p);

}  // namespace rostrix
