#include "search/counting/TransformCount.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "search/counting/ChunkedBlockCount.h"
#include "search/counting/CostSteps.h"
#include "search/counting/ModularTransform.h"
#include "search/counting/TransformSplit.h"
#include "search/engine/PossibleTeamCount.h"

namespace rostrix {

namespace {

// What one worker of the count with kept transforms may hold.
constexpr double kBytesPerWorker = 160.0 * 1024 * 1024;

// The count with the transforms of A kept a chunk of blocks at a time, the chunks shared out
// to `workers` threads; the sum is the same whatever order they end in. Progress is told from
// this thread only.
std::optional<ExactCount> countInChunks(const TransformSplit& split, std::int64_t capSteps,
                                        std::size_t length, unsigned workers,
                                        const CancelFlag* cancel, WorkProgress* progress) {
    const BlockRanges ranges(split, capSteps, length);
    if (ranges.lastK < 0) {
        return ExactCount{0};
    }
    const auto logSize = static_cast<unsigned>(std::countr_zero(2 * length));
    std::vector<ModularTransform> transforms;
    for (std::size_t r = 0; r < ModularTransform::kPrimeCount; ++r) {
        transforms.emplace_back(logSize, r);
    }
    const std::vector<BlockFigures> inB = figuresOfBlocksOfB(split, ranges, cancel);
    if (isRequested(cancel)) {
        return std::nullopt;
    }
    const std::size_t chunk = chunkBlocks(static_cast<double>(ranges.lastA - ranges.firstA + 1),
                                          static_cast<double>(length), kBytesPerWorker, 1, workers);
    std::vector<std::int64_t> firsts;
    for (std::int64_t first = ranges.firstA; first <= ranges.lastA;
         first += static_cast<std::int64_t>(chunk)) {
        firsts.push_back(first);
    }
    std::vector<std::optional<ExactCount>> counts(firsts.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    const auto work = [&](bool tellProgress) {
        for (std::size_t n = next++; n < firsts.size(); n = next++) {
            const std::int64_t last =
                std::min(ranges.lastA, firsts[n] + static_cast<std::int64_t>(chunk) - 1);
            counts[n] = countChunkOfBlocks(split, ranges, transforms, inB, firsts[n], last, cancel);
            ++done;
            if (tellProgress) {
                reachProgress(progress,
                              static_cast<double>(done) / static_cast<double>(firsts.size()));
            }
        }
    };
    if (workers > 1 && firsts.size() > 1) {
        std::thread other(work, false);
        work(true);
        other.join();
    } else {
        work(true);
    }
    ExactCount total = 0;
    for (std::size_t n = 0; n < counts.size(); ++n) {
        if (!counts[n]) {
            return std::nullopt;  // cancelled, or too many teams at one cost for the primes
        }
        total += *counts[n];
    }
    return total;
}

}  // namespace

std::optional<ExactCount> countByTransforms(const SearchProblem& problem, const CapTest& cap,
                                            std::size_t blockLength, double mostWork,
                                            const CancelFlag* cancel, WorkProgress* progress) {
    if (blockLength == 0 || countTeamsExactly(problem) == kLargestCount) {
        return std::nullopt;
    }
    const CostSteps measured = measureInCostSteps(problem, cap);
    if (measured.capSteps < 0) {
        return ExactCount{0};
    }
    // Block starts and window ends are 64-bit costs in steps.
    if (measured.capSteps > (__int128{1} << 52)) {
        return std::nullopt;
    }
    const auto capSteps = static_cast<std::int64_t>(measured.capSteps);
    // Blocks of a power of two costs, no longer than the costs within the cap need.
    const std::size_t largestLength = std::size_t{1} << (ModularTransform::kLargestLogSize - 1);
    std::size_t length = std::bit_floor(std::min(blockLength, largestLength));
    length = std::min(length, std::bit_ceil(static_cast<std::size_t>(capSteps) + 1));
    const unsigned workers = std::thread::hardware_concurrency() >= 2 ? 2 : 1;
    const TransformSplit split =
        chooseChunkedTransformSplit(measured, static_cast<double>(capSteps),
                                    static_cast<double>(length), kBytesPerWorker, workers);
    if (!(split.work <= mostWork)) {
        return std::nullopt;
    }
    return countInChunks(split, capSteps, length, workers, cancel, progress);
}

}  // namespace rostrix
