#include "search/counting/TransformSplit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "search/engine/PossibleTeamCount.h"

namespace rostrix {

namespace {

using Position = CostSteps::Position;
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
        return static_cast<double>(p->steps.size() - p->picks + 1) / p->picks;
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
    std::vector<std::int64_t> costs = position.steps;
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

BlockRange blocksOf(const GroupFigures& group, double capSteps, double length) {
    BlockRange range;
    if (group.cheapest <= capSteps) {
        range.first = std::floor(group.cheapest / length);
        range.last = std::floor(std::min(group.dearest, capSteps) / length);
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

// The work of the count with A's transforms kept a chunk at a time: each block of A is
// tallied and transformed once; per chunk, each block of the convolution it reaches takes one
// block of B in, is turned back and met with C's window; each pair of blocks is multiplied.
double chunkedWorkOf(const GroupFigures& a, const GroupFigures& b, const GroupFigures& c,
                     double capSteps, double length, double bytesPerWorker, unsigned workers) {
    constexpr double kThirtyOneBits = 2147483648.0;
    if (a.sets >= kThirtyOneBits || b.sets >= kThirtyOneBits || c.sets >= 2 * kThirtyOneBits) {
        return std::numeric_limits<double>::infinity();
    }
    const BlockRange blocksA = blocksOf(a, capSteps, length);
    const BlockRange blocksB = blocksOf(b, capSteps, length);
    const double countA = std::max(0.0, blocksA.last - blocksA.first + 1);
    const double countB = std::max(0.0, blocksB.last - blocksB.first + 1);
    const double size = 2 * length;
    const double lastBlock = std::floor(capSteps / length);
    const double pairs = blockPairs(blocksA, blocksB, lastBlock);
    const double transform = size / 2 * std::log2(size);
    const double perBlockA = a.sets / std::max(1.0, countA);
    const double perBlockB = b.sets / std::max(1.0, countB);
    constexpr double kScattered = 4;
    const auto chunk = static_cast<double>(chunkBlocks(countA, length, bytesPerWorker, 1, workers));
    double blocksOut = 0;  // blocks of the convolution turned back, over all chunks
    double chunks = 0;
    for (double first = blocksA.first; first <= blocksA.last; first += chunk) {
        const double last = std::min(blocksA.last, first + chunk - 1);
        blocksOut +=
            std::max(0.0, std::min(lastBlock, last + blocksB.last) - (first + blocksB.first) + 1);
        ++chunks;
    }
    const double blocksIn = std::min(blocksOut + chunks * chunk, chunks * countB);
    return countA * (transform + 2 * size + kScattered * (a.visits + perBlockA)) +
           blocksIn * (transform + 2 * size + kScattered * (b.visits + perBlockB)) + pairs * size +
           blocksOut * (transform + 4 * size + kScattered * c.visits) +
           chunks * kScattered * 2 * c.sets;
}

template <class Work>
TransformSplit leastWorkSplit(const CostSteps& measured, const Work& workOfGroups) {
    TransformSplit best;
    const std::size_t count = measured.positions.size();
    if (count > kMostSplitPositions) {
        return best;
    }
    std::size_t splits = 1;
    std::vector<PositionFigures> byPosition;
    for (const Position& position : measured.positions) {
        splits *= 3;
        byPosition.push_back(figuresOfPosition(position));
    }
    for (std::size_t code = 0; code < splits; ++code) {
        TransformSplit split;
        std::size_t rest = code;
        for (const Position& position : measured.positions) {
            Members* group[] = {&split.a, &split.b, &split.c};
            group[rest % 3]->push_back(&position);
            rest /= 3;
        }
        split.work = workOfGroups(figuresOf(split.a, measured.positions, byPosition),
                                  figuresOf(split.b, measured.positions, byPosition),
                                  figuresOf(split.c, measured.positions, byPosition));
        if (split.work < best.work) {
            best = std::move(split);
        }
    }
    best.a = searchOrder(best.a);
    best.b = searchOrder(best.b);
    best.c = searchOrder(best.c);
    return best;
}

}  // namespace

std::size_t chunkBlocks(double blocksOfA, double blockLength, double bytesPerWorker,
                        std::size_t primes, unsigned workers) {
    // Per prime: the kept blocks of A and of B, 2L values each, and the sums, a window and a
    // tally of 2L values.
    const double perBlock = 2 * blockLength * 4 * static_cast<double>(primes);
    const double fits = std::floor((bytesPerWorker / perBlock - 3) / 2);
    const double share = std::ceil(blocksOfA / std::max(1U, workers));
    return static_cast<std::size_t>(std::max(1.0, std::min(fits, std::max(1.0, share))));
}

TransformSplit chooseChunkedTransformSplit(const CostSteps& measured, double capSteps,
                                           double length, double bytesPerWorker, unsigned workers) {
    return leastWorkSplit(
        measured, [&](const GroupFigures& a, const GroupFigures& b, const GroupFigures& c) {
            return chunkedWorkOf(a, b, c, capSteps, length, bytesPerWorker, workers);
        });
}

}  // namespace rostrix
