#pragma once

#include <limits>
#include <vector>

#include "search/counting/CostSteps.h"

namespace rostrix {

// The positions of a count by cost with transforms in three groups: A and B, whose counts by
// cost are convolved block by block, and C, whose counts are tallied one window at a time.
// Each group lists its positions in the order its tallies take them, the one searched last at
// the end.
struct TransformSplit {
    std::vector<const CostSteps::Position*> a;
    std::vector<const CostSteps::Position*> b;
    std::vector<const CostSteps::Position*> c;
    // In butterflies of a transform (or the like); infinite when no split keeps every group's
    // counts in 32 bits, or for more than 12 positions.
    double work = std::numeric_limits<double>::infinity();
};

// The split of the least work with blocks of `blockLength` costs, weighing every split, when
// the transforms of A's blocks are kept a chunk at a time and each block of B is transformed
// once per chunk (counting/ChunkedBlockCount.h), `workers` chunks at once, each worker
// holding at most `bytesPerWorker`.
[[nodiscard]] TransformSplit chooseChunkedTransformSplit(const CostSteps& measured, double capSteps,
                                                         double blockLength, double bytesPerWorker,
                                                         unsigned workers);

// The blocks of A a worker keeps at once within `bytesPerWorker`, with `primes` transforms,
// and no more than leave every worker a chunk.
[[nodiscard]] std::size_t chunkBlocks(double blocksOfA, double blockLength, double bytesPerWorker,
                                      std::size_t primes, unsigned workers);

}  // namespace rostrix
