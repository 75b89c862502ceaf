#include "search/counting/TransformCount.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "search/counting/CostSteps.h"
#include "search/counting/GroupTally.h"
#include "search/counting/ModularTransform.h"
#include "search/counting/TransformSplit.h"
#include "search/engine/PossibleTeamCount.h"

namespace rostrix {

namespace {

// The sum and the largest of a block's counts.
struct BlockFigures {
    std::uint64_t total = 0;
    std::uint32_t largest = 0;
};

BlockFigures figuresOfBlock(const std::vector<std::uint32_t>& counts, std::size_t length) {
    BlockFigures figures;
    for (std::size_t i = 0; i < length; ++i) {
        figures.total += counts[i];
        figures.largest = std::max(figures.largest, counts[i]);
    }
    return figures;
}

// A block's counts as the transform takes them: below its prime.
void reduceBelow(std::uint32_t modulus, const BlockFigures& figures,
                 std::vector<std::uint32_t>& counts) {
    if (figures.largest >= modulus) {
        for (std::uint32_t& count : counts) {
            count %= modulus;
        }
    }
}

// Memory of a count with blocks of `length` costs and `primes` transform primes: the two
// blocks being transformed, a sum and a table of roots per prime, both 2 x length values, and
// the counts the windows of C share.
double bytesFor(std::size_t length, std::size_t primes) {
    return static_cast<double>(length) * 4 * ((2 + 2 * primes) * 2 + 1);
}

// The count with one split and one block length.
class BlockCount {
public:
    BlockCount(const TransformSplit& split, std::int64_t cap, std::size_t blockLength)
        : a(split.a),
          b(split.b),
          c(split.c),
          capSteps(cap),
          length(blockLength),
          stride(static_cast<std::int64_t>(blockLength)),
          x(2 * blockLength),
          y(2 * blockLength),
          firstA(a.cheapest() / stride),
          lastA(std::min(a.dearest(), cap) / stride),
          firstB(b.cheapest() / stride),
          lastB(std::min(b.dearest(), cap) / stride) {}

    [[nodiscard]] bool anyTeamWithin() const {
        return a.cheapest() + b.cheapest() + c.cheapest() <= capSteps;
    }

    // Tallies every block of A and B once for the sums and largest counts that bound the
    // convolutions, and from them the number of primes the transforms need (at most 3).
    [[nodiscard]] std::size_t primesNeeded(const CancelFlag* cancel);

    // The count, with transforms modulo `primes` primes; nullopt when cancelled.
    [[nodiscard]] std::optional<ExactCount> count(std::size_t primes, const CancelFlag* cancel,
                                                  WorkProgress* progress);

private:
    [[nodiscard]] std::int64_t firstPairedA(std::int64_t k) const {
        return std::max(firstA, k - lastB);
    }
    [[nodiscard]] std::int64_t lastPairedA(std::int64_t k) const {
        return std::min(lastA, k - firstB);
    }
    [[nodiscard]] bool hasTeams(std::int64_t i, std::int64_t j) const {
        return inA[static_cast<std::size_t>(i - firstA)].total > 0 &&
               inB[static_cast<std::size_t>(j - firstB)].total > 0;
    }
    // Block k's convolution of A and B modulo the transform's prime into `sums`; false when
    // cancelled.
    [[nodiscard]] bool convolveBlock(std::int64_t k, const ModularTransform& transform,
                                     std::vector<std::uint32_t>& sums, const CancelFlag* cancel);
    void tallyWindow(std::int64_t k, const CancelFlag* cancel);

    GroupTally a;
    GroupTally b;
    GroupTally c;
    std::int64_t capSteps;
    std::size_t length;
    std::int64_t stride;
    std::vector<std::uint32_t> x;
    std::vector<std::uint32_t> y;
    std::int64_t firstA;
    std::int64_t lastA;
    std::int64_t firstB;
    std::int64_t lastB;
    std::vector<BlockFigures> inA;
    std::vector<BlockFigures> inB;
    std::vector<std::size_t> primesOfBlock;  // by k
    // C's counts that the next window shares with the current one: each is tallied once.
    std::vector<std::uint32_t> shared;
    bool firstWindow = true;
};

std::size_t BlockCount::primesNeeded(const CancelFlag* cancel) {
    for (std::int64_t i = firstA; i <= lastA && !isRequested(cancel); ++i) {
        std::fill(x.begin(), x.end(), 0);
        a.tally(i * stride, length, x.data(), cancel);
        inA.push_back(figuresOfBlock(x, length));
    }
    for (std::int64_t j = firstB; j <= lastB && !isRequested(cancel); ++j) {
        std::fill(x.begin(), x.end(), 0);
        b.tally(j * stride, length, x.data(), cancel);
        inB.push_back(figuresOfBlock(x, length));
    }
    if (isRequested(cancel)) {
        return 0;
    }
    std::size_t most = 1;
    const std::int64_t lastBlock = capSteps / stride;
    primesOfBlock.assign(static_cast<std::size_t>(lastBlock + 1), 1);
    for (std::int64_t k = 0; k <= lastBlock; ++k) {
        // No value of the block's convolution exceeds the bound.
        unsigned __int128 bound = 0;
        for (std::int64_t i = firstPairedA(k); i <= lastPairedA(k); ++i) {
            const BlockFigures& fromA = inA[static_cast<std::size_t>(i - firstA)];
            const BlockFigures& fromB = inB[static_cast<std::size_t>(k - i - firstB)];
            bound += std::min(static_cast<unsigned __int128>(fromA.total) * fromB.largest,
                              static_cast<unsigned __int128>(fromB.total) * fromA.largest);
        }
        std::size_t primes = 1;
        unsigned __int128 product = ModularTransform::kPrimes[0];
        while (bound >= product) {
            if (primes == ModularTransform::kPrimeCount) {
                return ModularTransform::kPrimeCount + 1;
            }
            product *= ModularTransform::kPrimes[primes++];
        }
        primesOfBlock[static_cast<std::size_t>(k)] = primes;
        most = std::max(most, primes);
    }
    return most;
}

bool BlockCount::convolveBlock(std::int64_t k, const ModularTransform& transform,
                               std::vector<std::uint32_t>& sums, const CancelFlag* cancel) {
    std::fill(sums.begin(), sums.end(), 0);
    for (std::int64_t i = firstPairedA(k); i <= lastPairedA(k); ++i) {
        if (!hasTeams(i, k - i)) {
            continue;
        }
        std::fill(x.begin(), x.end(), 0);
        a.tally(i * stride, length, x.data(), cancel);
        reduceBelow(transform.modulus(), inA[static_cast<std::size_t>(i - firstA)], x);
        std::fill(y.begin(), y.end(), 0);
        b.tally((k - i) * stride, length, y.data(), cancel);
        reduceBelow(transform.modulus(), inB[static_cast<std::size_t>(k - i - firstB)], y);
        transform.forward(x.data());
        transform.forward(y.data());
        transform.multiplyAdd(sums.data(), x.data(), y.data());
        if (isRequested(cancel)) {
            return false;
        }
    }
    transform.inverseOfProducts(sums.data());
    return true;
}

// Block k's window of C: costs cap - kL - 2L + 2 to cap - kL into x.
void BlockCount::tallyWindow(std::int64_t k, const CancelFlag* cancel) {
    const std::int64_t windowStart = capSteps - (k + 2) * stride + 2;
    std::fill(x.begin(), x.end(), 0);
    if (firstWindow) {
        c.tally(windowStart, 2 * length - 1, x.data(), cancel);
        shared.resize(length - 1);
        firstWindow = false;
    } else {
        std::copy(shared.begin(), shared.end(), x.begin());
        c.tally(windowStart + stride - 1, length, x.data() + length - 1, cancel);
    }
    std::copy(x.begin() + stride, x.begin() + stride + (stride - 1), shared.begin());
}

// Block k holds the teams of A and B costing kL to kL + 2L - 2, whose partners in C cost at
// most cap - kL - 2L + 2 to cap - kL: walking k down walks C's windows up.
std::optional<ExactCount> BlockCount::count(std::size_t primes, const CancelFlag* cancel,
                                            WorkProgress* progress) {
    const auto size = static_cast<unsigned>(std::countr_zero(2 * length));
    std::vector<ModularTransform> transforms;
    std::vector<std::vector<std::uint32_t>> sums;
    for (std::size_t r = 0; r < primes; ++r) {
        transforms.emplace_back(size, r);
        sums.emplace_back(2 * length);
    }
    ExactCount total = 0;
    ExactCount cheaperInC = 0;  // sets of C costing less than the current window
    for (std::int64_t k = capSteps / stride; k >= 0; --k) {
        bool anyPair = false;
        for (std::int64_t i = firstPairedA(k); i <= lastPairedA(k); ++i) {
            anyPair = anyPair || hasTeams(i, k - i);
        }
        const std::size_t blockPrimes = primesOfBlock[static_cast<std::size_t>(k)];
        for (std::size_t r = 0; anyPair && r < blockPrimes; ++r) {
            if (!convolveBlock(k, transforms[r], sums[r], cancel)) {
                return std::nullopt;
            }
        }
        tallyWindow(k, cancel);
        if (anyPair) {
            ExactCount atMost = cheaperInC;
            std::uint32_t remainders[ModularTransform::kPrimeCount];
            for (std::size_t t = 0; t + 1 < 2 * length; ++t) {
                atMost += x[t];
                const std::size_t s = 2 * length - 2 - t;
                for (std::size_t r = 0; r < blockPrimes; ++r) {
                    remainders[r] = sums[r][s];
                }
                const ExactCount teams = blockPrimes == 1
                                             ? ExactCount{remainders[0]}
                                             : ModularTransform::combine(remainders, blockPrimes);
                total += teams * atMost;
            }
        }
        for (std::size_t t = 0; t < length; ++t) {
            cheaperInC += x[t];
        }
        if (isRequested(cancel)) {
            return std::nullopt;
        }
        const auto blocks = static_cast<double>(capSteps / stride + 1);
        reachProgress(progress, (blocks - static_cast<double>(k)) / blocks);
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
    const double memory = bytesFor(length, 1);
    const std::size_t firstLength = length;
    const TransformSplit split =
        chooseTransformSplit(measured, static_cast<double>(capSteps), static_cast<double>(length));
    if (!(split.work <= mostWork)) {
        return std::nullopt;
    }
    // Many teams at one cost need more primes, in shorter blocks to stay within the memory.
    for (;;) {
        BlockCount blocks(split, capSteps, length);
        if (!blocks.anyTeamWithin()) {
            return ExactCount{0};
        }
        const std::size_t primes = blocks.primesNeeded(cancel);
        if (primes > ModularTransform::kPrimeCount || isRequested(cancel)) {
            return std::nullopt;
        }
        if (bytesFor(length, primes) <= memory || length == 1) {
            // Each prime repeats the transforms, and halved blocks double them.
            const double slower = static_cast<double>(primes * (firstLength / length));
            if (!(split.work * slower <= mostWork)) {
                return std::nullopt;
            }
            return blocks.count(primes, cancel, progress);
        }
        length /= 2;
    }
}

}  // namespace rostrix
