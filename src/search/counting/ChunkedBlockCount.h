#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/counting/ModularTransform.h"
#include "search/counting/TransformSplit.h"

namespace rostrix {

// The blocks of a count by cost with transforms: the sets of A and of B in blocks of `length`
// costs (block i: costs iL to iL + L - 1), and block k of their convolution (costs kL to
// kL + 2L - 2), for every k up to the cap's.
struct BlockRanges {
    std::int64_t capSteps = 0;
    std::size_t length = 1;
    std::int64_t firstA = 0;
    std::int64_t lastA = -1;
    std::int64_t firstB = 0;
    std::int64_t lastB = -1;
    std::int64_t lastK = -1;  // -1: no team is within the cap

    BlockRanges(const TransformSplit& split, std::int64_t cap, std::size_t blockLength);
};

// The sum and the largest of a block's counts of sets.
struct BlockFigures {
    std::uint64_t total = 0;
    std::uint32_t largest = 0;
};

// The figures of every block of B within the cap, from firstB on.
[[nodiscard]] std::vector<BlockFigures> figuresOfBlocksOfB(const TransformSplit& split,
                                                           const BlockRanges& ranges,
                                                           const CancelFlag* cancel);

// The teams within the cap whose sets of A fall in blocks `firstI` to `lastI` of A. Those
// blocks are tallied and transformed once and kept; walking block k of the convolution down,
// each block of B is transformed once and kept while a kept block of A still meets it, so the
// blocks of A and B are multiplied without transforming either again. The convolution's
// values are put together from as many of `transforms` (one per prime) as their bound from
// the figures needs; the blocks then go through in as many parts, so that the memory stays
// about 2 x (lastI - firstI + 3) x 2L values. nullopt when cancelled or when the values
// could pass the product of every prime.
[[nodiscard]] std::optional<ExactCount> countChunkOfBlocks(
    const TransformSplit& split, const BlockRanges& ranges,
    const std::vector<ModularTransform>& transforms, const std::vector<BlockFigures>& inB,
    std::int64_t firstI, std::int64_t lastI, const CancelFlag* cancel);

}  // namespace rostrix
