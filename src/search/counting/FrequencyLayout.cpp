#include "search/counting/FrequencyLayout.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "search/counting/ModularArithmetic.h"
#include "search/counting/ModularTransform.h"

namespace rostrix {

std::uint32_t primitiveRoot(std::uint32_t p) {
    std::vector<std::uint32_t> factors;
    std::uint32_t rest = p - 1;
    for (std::uint32_t f = 2; f * f <= rest; ++f) {
        if (rest % f == 0) {
            factors.push_back(f);
            while (rest % f == 0) {
                rest /= f;
            }
        }
    }
    if (rest > 1) {
        factors.push_back(rest);
    }
    for (std::uint32_t g = 2;; ++g) {
        if (std::all_of(factors.begin(), factors.end(),
                        [&](std::uint32_t f) { return power(g, (p - 1) / f, p) != 1; })) {
            return g;
        }
    }
}

std::optional<FrequencyLayout> chooseFrequencyLayout(std::size_t prime, std::uint64_t largestCost,
                                                     unsigned mostLogBlock) {
    FrequencyLayout layout;
    layout.prime = prime;
    layout.p = ModularTransform::kPrimes[prime];
    const std::uint64_t needed = largestCost + 1;
    const auto fitting = static_cast<unsigned>(std::bit_width(needed - 1));
    layout.logBlock = std::clamp(fitting, 3U, std::max(3U, mostLogBlock));
    layout.blockLength = std::size_t{1} << layout.logBlock;
    const std::uint64_t room = (layout.p - 1) >> layout.logBlock;
    if (((layout.p - 1) & (layout.blockLength - 1)) != 0) {
        return std::nullopt;
    }
    const std::uint64_t fewest = (needed + layout.blockLength - 1) / layout.blockLength;
    for (std::uint64_t blocks = std::max<std::uint64_t>(fewest, 1); blocks <= room; ++blocks) {
        if (room % blocks == 0) {
            layout.blocks = blocks;
            layout.length = blocks * layout.blockLength;
            layout.root = power(primitiveRoot(layout.p), (layout.p - 1) / layout.length, layout.p);
            return layout;
        }
    }
    return std::nullopt;
}

}  // namespace rostrix
