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
constexpr double kBelowModulus = ModularTransform::kModulus;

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

GroupFigures figuresOf(const Members& unordered) {
    const Members members = searchOrder(unordered);
    GroupFigures figures;
    for (std::size_t m = 0; m < members.size(); ++m) {
        std::vector<std::int64_t> costs = members[m]->units;
        std::sort(costs.begin(), costs.end());
        const unsigned k = members[m]->picks;
        const std::size_t n = costs.size();
        for (unsigned e = 0; e < k; ++e) {
            figures.cheapest += static_cast<double>(costs[e]);
            figures.dearest += static_cast<double>(costs[n - 1 - e]);
        }
        figures.sets *= binomialAsDouble(n, k);
        figures.visits *= binomialAsDouble(n, k - (m + 1 == members.size() ? 1 : 0));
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
    return pairs * (2 * transform + a.visits + b.visits + perBlockA + perBlockB + 4 * size) +
           blocks * (transform + c.visits + 4 * size) + 2 * c.sets;
}

Split chooseSplit(const CostUnits& units, double capUnits, double length) {
    Split best;
    const std::size_t count = units.positions.size();
    if (count > kMostSplitPositions) {
        return best;
    }
    std::size_t splits = 1;
    for (std::size_t p = 0; p < count; ++p) {
        splits *= 3;
    }
    for (std::size_t code = 0; code < splits; ++code) {
        Split split;
        std::size_t rest = code;
        for (const Position& position : units.positions) {
            Members* group[] = {&split.a, &split.b, &split.c};
            group[rest % 3]->push_back(&position);
            rest /= 3;
        }
        split.work =
            workOf(figuresOf(split.a), figuresOf(split.b), figuresOf(split.c), capUnits, length);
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

BlockFigures figuresOfBlock(const std::uint32_t* counts, std::size_t length) {
    BlockFigures figures;
    for (std::size_t i = 0; i < length; ++i) {
        figures.total += counts[i];
        figures.largest = std::max(figures.largest, counts[i]);
    }
    return figures;
}

bool isRequested(const CancelFlag* cancel) {
    return cancel != nullptr && cancel->isRequested();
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
    const Split split =
        chooseSplit(units, static_cast<double>(capUnits), static_cast<double>(length));
    if (!(split.work <= mostWork)) {
        return false;
    }
    const CostGroup a(searchOrder(split.a));
    const CostGroup b(searchOrder(split.b));
    const CostGroup c(searchOrder(split.c));
    if (a.cheapest() + b.cheapest() + c.cheapest() > capUnits) {
        count = 0;
        return true;
    }

    const auto step = static_cast<std::int64_t>(length);
    const std::size_t size = 2 * length;
    const ModularTransform transform(static_cast<unsigned>(std::countr_zero(size)));
    std::vector<std::uint32_t> sums(size);
    std::vector<std::uint32_t> x(size);
    std::vector<std::uint32_t> y(size);
    const std::int64_t firstA = a.cheapest() / step;
    const std::int64_t lastA = std::min(a.dearest(), capUnits) / step;
    const std::int64_t firstB = b.cheapest() / step;
    const std::int64_t lastB = std::min(b.dearest(), capUnits) / step;
    ExactCount total = 0;
    ExactCount cheaperInC = 0;  // sets of C costing less than the current window
    // Block k holds the teams of A and B costing kL to kL + 2L - 2, whose partners in C cost
    // at most cap - kL - 2L + 2 to cap - kL: walking k down walks C's windows up.
    for (std::int64_t k = capUnits / step; k >= 0; --k) {
        std::fill(sums.begin(), sums.end(), 0);
        bool anyPair = false;
        __int128 bound = 0;  // no count of the block's convolution exceeds it
        for (std::int64_t i = std::max(firstA, k - lastB); i <= std::min(lastA, k - firstB); ++i) {
            std::fill(x.begin(), x.end(), 0);
            a.tally(i * step, length, x.data());
            const BlockFigures inA = figuresOfBlock(x.data(), length);
            if (inA.total == 0) {
                continue;
            }
            std::fill(y.begin(), y.end(), 0);
            b.tally((k - i) * step, length, y.data());
            const BlockFigures inB = figuresOfBlock(y.data(), length);
            if (inB.total == 0) {
                continue;
            }
            bound += std::min(static_cast<__int128>(inA.total) * inB.largest,
                              static_cast<__int128>(inB.total) * inA.largest);
            if (bound >= static_cast<__int128>(kBelowModulus)) {
                return false;
            }
            transform.forward(x.data());
            transform.forward(y.data());
            transform.multiplyAdd(sums.data(), x.data(), y.data());
            anyPair = true;
            if (isRequested(cancel)) {
                return false;
            }
        }
        const std::int64_t windowStart = capUnits - (k + 2) * step + 2;
        std::fill(x.begin(), x.end(), 0);
        c.tally(windowStart, size - 1, x.data());
        if (anyPair) {
            transform.inverseOfProducts(sums.data());
            ExactCount atMost = cheaperInC;
            for (std::size_t t = 0; t + 1 < size; ++t) {
                atMost += x[t];
                total += static_cast<ExactCount>(sums[size - 2 - t]) * atMost;
            }
        }
        for (std::size_t t = 0; t < length; ++t) {
            cheaperInC += x[t];
        }
        if (isRequested(cancel)) {
            return false;
        }
    }
    count = total;
    return true;
}

}  // namespace rostrix
