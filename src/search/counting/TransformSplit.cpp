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

// The work of counting with the split: the transforms, the tallies and the passes over the
// blocks, in butterflies of a transform (or the like).
double workOf(const GroupFigures& a, const GroupFigures& b, const GroupFigures& c, double capSteps,
              double length) {
    constexpr double kThirtyOneBits = 2147483648.0;
    if (a.sets >= kThirtyOneBits || b.sets >= kThirtyOneBits || c.sets >= 2 * kThirtyOneBits) {
        return std::numeric_limits<double>::infinity();
    }
    const BlockRange blocksA = blocksOf(a, capSteps, length);
    const BlockRange blocksB = blocksOf(b, capSteps, length);
    const double lastBlock = std::floor(capSteps / length);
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

}  // namespace

TransformSplit chooseTransformSplit(const CostSteps& measured, double capSteps, double length) {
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
        split.work = workOf(figuresOf(split.a, measured.positions, byPosition),
                            figuresOf(split.b, measured.positions, byPosition),
                            figuresOf(split.c, measured.positions, byPosition), capSteps, length);
        if (split.work < best.work) {
            best = std::move(split);
        }
    }
    best.a = searchOrder(best.a);
    best.b = searchOrder(best.b);
    best.c = searchOrder(best.c);
    return best;
}

}  // namespace rostrix
