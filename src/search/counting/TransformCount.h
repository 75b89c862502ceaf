#pragma once

#include <cstddef>
#include <optional>

#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/engine/CapTest.h"
#include "search/engine/SearchProblem.h"
#include "search/engine/WorkProgress.h"

namespace rostrix {

// Counts the teams within the cap by cost when every cost is a whole number, however fine
// the step (whole dollars): the positions are split into three groups A, B and C, and the
// count is the sum over costs s of (teams of A and B costing s) x (sets of C costing at most
// cap - s). The first factor is a convolution of A's and B's counts by cost, taken in blocks
// of `blockLength` costs with modular transforms so that memory stays bounded: A's blocks
// are transformed once and kept a chunk at a time (at most 160 MiB a worker), each block of B
// once per chunk, and the chunks shared out to two threads where there are two cores
// (counting/ChunkedBlockCount.h); C's counts are tallied one window at a time. Exact: counts
// of one cost too large for one prime are put together from two or three.
//
// Gives up (nullopt) when it would take more than `mostWork` butterflies of a transform
// (or the like), when no split keeps every group's counts in 32 bits, when the counts of one
// cost could pass the product of the three primes, or when a cancel was requested.
[[nodiscard]] std::optional<ExactCount> countByTransforms(const SearchProblem& problem,
                                                          const CapTest& cap,
                                                          std::size_t blockLength, double mostWork,
                                                          const CancelFlag* cancel,
                                                          WorkProgress* progress = nullptr);

}  // namespace rostrix
