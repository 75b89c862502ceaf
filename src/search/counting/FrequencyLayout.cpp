#include "search/counting/FrequencyLayout.h"

#include <algorithm>
#include <bit>

#include "search/counting/ModularTransform.h"

namespace rostrix {

namespace {

// The block length for costs 0 to largestCost: 2^mostLogBlock, or fewer for fewer costs.
unsigned logBlockFor(std::uint64_t largestCost, unsigned mostLogBlock) {
    const auto fitting = static_cast<unsigned>(std::bit_width(largestCost));
    return std::clamp(fitting, 3U, std::max(3U, mostLogBlock));
}

FrequencyLayout layoutOf(std::uint32_t p, unsigned logBlock, std::uint64_t blocks) {
    FrequencyLayout layout;
    layout.p = p;
    layout.logBlock = logBlock;
    layout.blockLength = std::size_t{1} << logBlock;
    layout.blocks = blocks;
    layout.length = blocks * layout.blockLength;
    layout.root = power(primitiveRoot(p), (p - 1) / layout.length, p);
    return layout;
}

// Primes above this keep the product of two near that of the fixed primes, which brackets of
// coarse counts must stay below.
constexpr std::uint64_t kLeastPrime = 1800000000;
constexpr std::uint64_t kMostPrime = (std::uint64_t{1} << 31) - 1;

}  // namespace

std::optional<FrequencyLayout> chooseFrequencyLayout(std::size_t prime, std::uint64_t largestCost,
                                                     unsigned mostLogBlock) {
    const std::uint32_t p = ModularTransform::kPrimes[prime];
    const unsigned logBlock = logBlockFor(largestCost, mostLogBlock);
    const std::uint64_t blockLength = std::uint64_t{1} << logBlock;
    if (((p - 1) & (blockLength - 1)) != 0) {
        return std::nullopt;
    }
    const std::uint64_t room = (p - 1) >> logBlock;
    const std::uint64_t fewest = (largestCost + blockLength) / blockLength;
    for (std::uint64_t blocks = std::max<std::uint64_t>(fewest, 1); blocks <= room; ++blocks) {
        if (room % blocks == 0) {
            return layoutOf(p, logBlock, blocks);
        }
    }
    return std::nullopt;
}

std::vector<FrequencyLayout> chooseFrequencyLayouts(std::uint64_t largestCost,
                                                    unsigned mostLogBlock, std::size_t count) {
    const unsigned logBlock = logBlockFor(largestCost, mostLogBlock);
    const std::uint64_t blockLength = std::uint64_t{1} << logBlock;
    std::vector<FrequencyLayout> layouts;
    std::vector<std::uint32_t> taken;
    const std::uint64_t fewest = (largestCost + blockLength) / blockLength;
    // Up to a twentieth more blocks than needed; past that the fixed primes do as well. Lengths
    // near 2^31 leave one candidate a length, mostly not prime: the tests are limited too.
    const std::uint64_t most = fewest + fewest / 20 + 1;
    int tests = 4096;
    for (std::uint64_t blocks = fewest;
         layouts.size() < count && blocks <= most && blocks * blockLength < kMostPrime && tests > 0;
         ++blocks) {
        const std::uint64_t length = blocks * blockLength;
        // The largest primes first: p = length x j + 1.
        for (std::uint64_t j = (kMostPrime - 1) / length;
             j > 0 && length * j + 1 >= kLeastPrime && layouts.size() < count && tests-- > 0; --j) {
            const auto p = static_cast<std::uint32_t>(length * j + 1);
            if (isPrime(p) && std::find(taken.begin(), taken.end(), p) == taken.end()) {
                taken.push_back(p);
                layouts.push_back(layoutOf(p, logBlock, blocks));
            }
        }
    }
    return layouts;
}

}  // namespace rostrix
