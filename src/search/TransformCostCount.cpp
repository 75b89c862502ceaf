#include "TransformCostCount.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "CostGroup.h"
#include "CostUnits.h"
#include "ModularTransform.h"
#include "TeamCount.h"

namespace rostrix {

namespace {

using Position = CostUnits::Position;
using Members = std::vector<const Position*>;

constexpr std::size_t kMostSplitPositions = 12;  // 3^12 splits are weighed at most

// What the choice of a split needs to know of a group.
struct GroupFigures {
    double cheapest = 0;
    double dearest = 0;
    double sets = 1;
    double visits = 1;  // partial sets one tally visits at most
};

// The member searched last is the one whose last pick saves the most.
Members searchOrder(Members members) {
    const auto saving = [](const Position* p) {
        return static_cast<double>(p->units.size() - p->picks + 1) / p->picks;
    };
    const auto best = std::max_element(
        members.begin(), members.end(),
        [&](const Position* a, const Position* b) { return saving(a) < saving(b); });
    if (best != members.end()) {
        std::rotate(best, best + 1, members.end());
    }
    return members;
}

// A position's figures, worked out once for all the splits that are weighed.
struct PositionFigures {
    double cheapest = 0;
    double dearest = 0;
    double sets = 1;
    double setsBeforeLastPick = 1;
};

PositionFigures figuresOfPosition(const Position& position) {
    std::vector<std::int64_t> costs = position.units;
    std::sort(costs.begin(), costs.end());
    const unsigned k = position.picks;
    const std::size_t n = costs.size();
    PositionFigures figures;
    for (unsigned e = 0; e < k; ++e) {
        figures.cheapest += static_cast<double>(costs[e]);
        figures.dearest += static_cast<double>(costs[n - 1 - e]);
    }
    figures.sets = binomialAsDouble(n, k);
    figures.setsBeforeLastPick = binomialAsDouble(n, k - 1);
    return figures;
}

// The figures of a group of positions, each position's found at its place in `positions`.
GroupFigures figuresOf(const Members& unordered, const std::vector<Position>& positions,
                       const std::vector<PositionFigures>& byPosition) {
    const Members members = searchOrder(unordered);
    GroupFigures figures;
    for (std::size_t m = 0; m < members.size(); ++m) {
        const PositionFigures& position =
            byPosition[static_cast<std::size_t>(members[m] - positions.data())];
        figures.cheapest += position.cheapest;
        figures.dearest += position.dearest;
        figures.sets *= position.sets;
        figures.visits *= m + 1 == members.size() ? position.setsBeforeLastPick : position.sets;
    }
    return figures;
}

// The blocks of `length` costs that hold a group's sets within the cap.
struct BlockRange {
    double first = 0;
    double last = -1;
};

BlockRange blocksOf(const GroupFigures& group, double capUnits, double length) {
    BlockRange range;
    if (group.cheapest <= capUnits) {
        range.first = std::floor(group.cheapest / length);
        range.last = std::floor(std::min(group.dearest, capUnits) / length);
    }
    return range;
}

// The number of block pairs (i, j) with i and j in their ranges and i + j <= most.
double blockPairs(const BlockRange& a, const BlockRange& b, double most) {
    double pairs = 0;
    // For i up to most - b.last every j counts; then one fewer per step; none past most - b.first.
    const double full = std::min(a.last, most - b.last);
    if (full >= a.first) {
        pairs += (full - a.first + 1) * (b.last - b.first + 1);
    }
    const double from = std::max(a.first, most - b.last + 1);
    const double to = std::min(a.last, most - b.first);
    if (to >= from) {
        // j from b.first to most - i: most - i - b.first + 1 pairs for each i.
        const double count = to - from + 1;
        pairs += count * (most - b.first + 1) - (from + to) * count / 2;
    }
    return pairs;
}

struct Split {
    Members a;
    Members b;
    Members c;
    double work = std::numeric_limits<double>::infinity();
};

// The work of counting with the split: the transforms, the tallies and the passes over the
// blocks, in steps of about a butterfly each.
double workOf(const GroupFigures& a, const GroupFigures& b, const GroupFigures& c, double capUnits,
              double length) {
    constexpr double kThirtyOneBits = 2147483648.0;
    if (a.sets >= kThirtyOneBits || b.sets >= kThirtyOneBits || c.sets >= 2 * kThirtyOneBits) {
        return std::numeric_limits<double>::infinity();
    }
    const BlockRange blocksA = blocksOf(a, capUnits, length);
    const BlockRange blocksB = blocksOf(b, capUnits, length);
    const double lastBlock = std::floor(capUnits / length);
    const double pairs = blockPairs(blocksA, blocksB, lastBlock);
    const double size = 2 * length;
    const double transform = size / 2 * std::log2(size);
    const double blocks = lastBlock + 1;
    const double perBlockA = a.sets / std::max(1.0, blocksA.last - blocksA.first + 1);
    const double perBlockB = b.sets / std::max(1.0, blocksB.last - blocksB.first + 1);
    // A tally's visits and counts go to memory in no order: a few butterflies' time each.
    constexpr double kScattered = 4;
    return pairs * (2 * transform + 4 * size +
                    kScattered * (a.visits + b.visits + perBlockA + perBlockB)) +
           blocks * (transform + 4 * size + kScattered * c.visits) + kScattered * 2 * c.sets;
}

Split chooseSplit(const CostUnits& units, double capUnits, double length) {
    Split best;
    const std::size_t count = units.positions.size();
    if (count > kMostSplitPositions) {
        return best;
    }
    std::size_t splits = 1;
    std::vector<PositionFigures> byPosition;
    for (const Position& position : units.positions) {
        splits *= 3;
        byPosition.push_back(figuresOfPosition(position));
    }
    for (std::size_t code = 0; code < splits; ++code) {
        Split split;
        std::size_t rest = code;
        for (const Position& position : units.positions) {
            Members* group[] = {&split.a, &split.b, &split.c};
            group[rest % 3]->push_back(&position);
            rest /= 3;
        }
        split.work = workOf(figuresOf(split.a, units.positions, byPosition),
                            figuresOf(split.b, units.positions, byPosition),
                            figuresOf(split.c, units.positions, byPosition), capUnits, length);
        if (split.work < best.work) {
            best = std::move(split);
        }
    }
    return best;
}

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

bool isRequested(const CancelFlag* cancel) {
    return cancel != nullptr && cancel->isRequested();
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
    BlockCount(const Split& split, std::int64_t cap, std::size_t blockLength)
        : a(searchOrder(split.a)),
          b(searchOrder(split.b)),
          c(searchOrder(split.c)),
          capUnits(cap),
          length(blockLength),
          step(static_cast<std::int64_t>(blockLength)),
          x(2 * blockLength),
          y(2 * blockLength),
          firstA(a.cheapest() / step),
          lastA(std::min(a.dearest(), cap) / step),
          firstB(b.cheapest() / step),
          lastB(std::min(b.dearest(), cap) / step) {}

    [[nodiscard]] bool anyTeamWithin() const {
        return a.cheapest() + b.cheapest() + c.cheapest() <= capUnits;
    }

    // Tallies every block of A and B once for the sums and largest counts that bound the
    // convolutions, and from them the number of primes the transforms need (at most 3).
    [[nodiscard]] std::size_t primesNeeded(const CancelFlag* cancel);

    // The count, with transforms modulo `primes` primes; false when cancelled.
    [[nodiscard]] bool count(std::size_t primes, const CancelFlag* cancel, ExactCount& result);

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

    CostGroup a;
    CostGroup b;
    CostGroup c;
    std::int64_t capUnits;
    std::size_t length;
    std::int64_t step;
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
        a.tally(i * step, length, x.data(), cancel);
        inA.push_back(figuresOfBlock(x, length));
    }
    for (std::int64_t j = firstB; j <= lastB && !isRequested(cancel); ++j) {
        std::fill(x.begin(), x.end(), 0);
        b.tally(j * step, length, x.data(), cancel);
        inB.push_back(figuresOfBlock(x, length));
    }
    if (isRequested(cancel)) {
        return 0;
    }
    std::size_t most = 1;
    const std::int64_t lastBlock = capUnits / step;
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
        a.tally(i * step, length, x.data(), cancel);
        reduceBelow(transform.modulus(), inA[static_cast<std::size_t>(i - firstA)], x);
        std::fill(y.begin(), y.end(), 0);
        b.tally((k - i) * step, length, y.data(), cancel);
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
    const std::int64_t windowStart = capUnits - (k + 2) * step + 2;
    std::fill(x.begin(), x.end(), 0);
    if (firstWindow) {
        c.tally(windowStart, 2 * length - 1, x.data(), cancel);
        shared.resize(length - 1);
        firstWindow = false;
    } else {
        std::copy(shared.begin(), shared.end(), x.begin());
        c.tally(windowStart + step - 1, length, x.data() + length - 1, cancel);
    }
    std::copy(x.begin() + step, x.begin() + step + (step - 1), shared.begin());
}

// Block k holds the teams of A and B costing kL to kL + 2L - 2, whose partners in C cost at
// most cap - kL - 2L + 2 to cap - kL: walking k down walks C's windows up.
bool BlockCount::count(std::size_t primes, const CancelFlag* cancel, ExactCount& result) {
    const auto size = static_cast<unsigned>(std::countr_zero(2 * length));
    std::vector<ModularTransform> transforms;
    std::vector<std::vector<std::uint32_t>> sums;
    for (std::size_t r = 0; r < primes; ++r) {
        transforms.emplace_back(size, r);
        sums.emplace_back(2 * length);
    }
    ExactCount total = 0;
    ExactCount cheaperInC = 0;  // sets of C costing less than the current window
    for (std::int64_t k = capUnits / step; k >= 0; --k) {
        bool anyPair = false;
        for (std::int64_t i = firstPairedA(k); i <= lastPairedA(k); ++i) {
            anyPair = anyPair || hasTeams(i, k - i);
        }
        const std::size_t blockPrimes = primesOfBlock[static_cast<std::size_t>(k)];
        for (std::size_t r = 0; anyPair && r < blockPrimes; ++r) {
            if (!convolveBlock(k, transforms[r], sums[r], cancel)) {
                return false;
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
            return false;
        }
    }
    result = total;
    return true;
}

}  // namespace

bool countWithinCapByTransforms(const SearchProblem& problem, const CapTest& cap,
                                std::size_t blockLength, double mostWork, const CancelFlag* cancel,
                                ExactCount& count) {
    if (blockLength == 0 || countTeamsExactly(problem) == kLargestCount) {
        return false;
    }
    const CostUnits units = measureInCostUnits(problem, cap);
    if (units.capUnits < 0) {
        count = 0;
        return true;
    }
    // Block starts and window ends are 64-bit costs in units.
    if (units.capUnits > (__int128{1} << 52)) {
        return false;
    }
    const auto capUnits = static_cast<std::int64_t>(units.capUnits);
    // Blocks of a power of two costs, no longer than the costs within the cap need.
    const std::size_t largestLength = std::size_t{1} << (ModularTransform::kLargestLogSize - 1);
    std::size_t length = std::bit_floor(std::min(blockLength, largestLength));
    length = std::min(length, std::bit_ceil(static_cast<std::size_t>(capUnits) + 1));
    const double memory = bytesFor(length, 1);
    const std::size_t firstLength = length;
    const Split split =
        chooseSplit(units, static_cast<double>(capUnits), static_cast<double>(length));
    if (!(split.work <= mostWork)) {
        return false;
    }
    // Many teams at one cost need more primes, in shorter blocks to stay within the memory.
    for (;;) {
        BlockCount blocks(split, capUnits, length);
        if (!blocks.anyTeamWithin()) {
            count = 0;
            return true;
        }
        const std::size_t primes = blocks.primesNeeded(cancel);
        if (primes > ModularTransform::kPrimeCount || isRequested(cancel)) {
            return false;
        }
        if (bytesFor(length, primes) <= memory || length == 1) {
            // Each prime repeats the transforms, and halved blocks double them.
            const double slower = static_cast<double>(primes * (firstLength / length));
            return split.work * slower <= mostWork && blocks.count(primes, cancel, count);
        }
        length /= 2;
    }
}

}  // namespace rostrix
