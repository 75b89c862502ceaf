#include "search/counting/ChunkedBlockCount.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "search/counting/GroupTally.h"

namespace rostrix {

namespace {

using Values = std::vector<std::uint32_t>;

// A tally's counts as each prime's transform takes them, one copy per prime; false when all
// are 0 (nothing to transform).
bool spreadOverPrimes(const std::uint32_t* counts, std::size_t length,
                      const std::vector<ModularTransform>& transforms, std::size_t primes,
                      std::vector<Values>& byPrime) {
    std::uint32_t any = 0;
    for (std::size_t i = 0; i < length; ++i) {
        any |= counts[i];
    }
    if (any == 0) {
        return false;
    }
    for (std::size_t r = 0; r < primes; ++r) {
        const std::uint32_t p = transforms[r].modulus();
        Values& values = byPrime[r];
        values.assign(2 * length, 0);
        for (std::size_t i = 0; i < length; ++i) {
            values[i] = counts[i] >= p ? counts[i] % p : counts[i];
        }
        transforms[r].forward(values.data());
    }
    return true;
}

BlockFigures figuresOf(const std::uint32_t* counts, std::size_t length) {
    BlockFigures figures;
    for (std::size_t i = 0; i < length; ++i) {
        figures.total += counts[i];
        figures.largest = std::max(figures.largest, counts[i]);
    }
    return figures;
}

// The primes block k of the chunk's convolution needs: no value passes the bound.
std::size_t primesFor(unsigned __int128 bound, const std::vector<ModularTransform>& transforms) {
    std::size_t primes = 1;
    unsigned __int128 product = transforms[0].modulus();
    while (bound >= product) {
        if (primes == transforms.size()) {
            return primes + 1;
        }
        product *= transforms[primes++].modulus();
    }
    return primes;
}

std::optional<ExactCount> walkBlocks(const TransformSplit& split, const BlockRanges& ranges,
                                     const std::vector<ModularTransform>& transforms,
                                     std::size_t primes, const std::uint32_t* countsOfA,
                                     std::int64_t firstI, std::int64_t lastI,
                                     const CancelFlag* cancel);

}  // namespace

std::vector<BlockFigures> figuresOfBlocksOfB(const TransformSplit& split, const BlockRanges& ranges,
                                             const CancelFlag* cancel) {
    GroupTally b(split.b);
    std::vector<BlockFigures> figures;
    Values counts(ranges.length);
    for (std::int64_t j = ranges.firstB; j <= ranges.lastB && !isRequested(cancel); ++j) {
        std::fill(counts.begin(), counts.end(), 0);
        b.tally(j * static_cast<std::int64_t>(ranges.length), ranges.length, counts.data(), cancel);
        figures.push_back(figuresOf(counts.data(), ranges.length));
    }
    return figures;
}

std::optional<ExactCount> countChunkOfBlocks(const TransformSplit& split, const BlockRanges& ranges,
                                             const std::vector<ModularTransform>& transforms,
                                             const std::vector<BlockFigures>& inB,
                                             std::int64_t firstI, std::int64_t lastI,
                                             const CancelFlag* cancel) {
    GroupTally a(split.a);
    const std::size_t length = ranges.length;
    const auto stride = static_cast<std::int64_t>(length);
    const auto chunk = static_cast<std::size_t>(lastI - firstI + 1);
    // Block by block: the counts of one block stay within the cache as they are tallied.
    Values countsOfA(chunk * length, 0);
    std::vector<BlockFigures> inA(chunk);
    for (std::size_t m = 0; m < chunk; ++m) {
        std::uint32_t* counts = countsOfA.data() + m * length;
        a.tally((firstI + static_cast<std::int64_t>(m)) * stride, length, counts, cancel);
        inA[m] = figuresOf(counts, length);
        if (isRequested(cancel)) {
            return std::nullopt;
        }
    }
    std::size_t primes = 1;
    for (std::int64_t k = firstI + ranges.firstB; k <= std::min(ranges.lastK, lastI + ranges.lastB);
         ++k) {
        unsigned __int128 bound = 0;
        for (std::int64_t i = std::max(firstI, k - ranges.lastB);
             i <= std::min(lastI, k - ranges.firstB); ++i) {
            const BlockFigures& fromA = inA[static_cast<std::size_t>(i - firstI)];
            const BlockFigures& fromB = inB[static_cast<std::size_t>(k - i - ranges.firstB)];
            bound += std::min(static_cast<unsigned __int128>(fromA.total) * fromB.largest,
                              static_cast<unsigned __int128>(fromB.total) * fromA.largest);
        }
        primes = std::max(primes, primesFor(bound, transforms));
    }
    if (primes > transforms.size()) {
        return std::nullopt;
    }
    // More primes hold more values a block: fewer blocks of A at a time.
    const std::size_t part = (chunk + primes - 1) / primes;
    ExactCount total = 0;
    for (std::size_t from = 0; from < chunk; from += part) {
        const std::size_t to = std::min(chunk, from + part);
        const std::optional<ExactCount> teams =
            walkBlocks(split, ranges, transforms, primes, countsOfA.data() + from * length,
                       firstI + static_cast<std::int64_t>(from),
                       firstI + static_cast<std::int64_t>(to) - 1, cancel);
        if (!teams) {
            return std::nullopt;
        }
        total += *teams;
    }
    return total;
}

BlockRanges::BlockRanges(const TransformSplit& split, std::int64_t cap, std::size_t blockLength)
    : capSteps(cap), length(blockLength) {
    const GroupTally a(split.a);
    const GroupTally b(split.b);
    const GroupTally c(split.c);
    if (a.cheapest() + b.cheapest() + c.cheapest() > cap) {
        return;
    }
    const auto stride = static_cast<std::int64_t>(blockLength);
    firstA = a.cheapest() / stride;
    lastA = std::min(a.dearest(), cap) / stride;
    firstB = b.cheapest() / stride;
    lastB = std::min(b.dearest(), cap) / stride;
    lastK = cap / stride;
}

namespace {

// Block k's sets of A and B cost kL + s (0 <= s <= 2L - 2); their partners in C cost at most
// cap - kL - s. C's window for block k holds the costs w(k) = cap - kL - 2L + 2 to cap - kL,
// so a set of A and B at kL + s meets the sets of C costing less than w(k) and those of the
// window's first 2L - 1 - s costs. Walking k down walks the windows up; the costs two
// windows share are tallied once.
std::optional<ExactCount> walkBlocks(const TransformSplit& split, const BlockRanges& ranges,
                                     const std::vector<ModularTransform>& transforms,
                                     std::size_t primes, const std::uint32_t* countsOfA,
                                     std::int64_t firstI, std::int64_t lastI,
                                     const CancelFlag* cancel) {
    const std::size_t length = ranges.length;
    const std::size_t size = 2 * length;
    const auto stride = static_cast<std::int64_t>(length);
    GroupTally b(split.b);
    GroupTally c(split.c);
    Values counts(size);

    // The chunk's blocks of A, transformed; empty where a block holds no set.
    const auto chunk = static_cast<std::size_t>(lastI - firstI + 1);
    std::vector<std::vector<Values>> fromA(chunk, std::vector<Values>(primes));
    std::vector<bool> anyInA(chunk, false);
    for (std::size_t m = 0; m < chunk; ++m) {
        anyInA[m] = spreadOverPrimes(countsOfA + m * length, length, transforms, primes, fromA[m]);
    }
    const std::int64_t highestK = std::min(ranges.lastK, lastI + ranges.lastB);
    const std::int64_t lowestK = firstI + ranges.firstB;
    if (highestK < lowestK) {
        return ExactCount{0};
    }

    // C's window for the highest block, and the sets of C cheaper than it, tallied a window's
    // length at a time.
    const auto windowStart = [&](std::int64_t k) { return ranges.capSteps - (k + 2) * stride + 2; };
    Values window(size, 0);
    ExactCount cheaperInC = 0;
    for (std::int64_t from = c.cheapest(); from < windowStart(highestK);) {
        const std::int64_t part =
            std::min<std::int64_t>(static_cast<std::int64_t>(size), windowStart(highestK) - from);
        std::fill(window.begin(), window.end(), 0);
        c.tally(from, static_cast<std::size_t>(part), window.data(), cancel);
        for (std::int64_t t = 0; t < part; ++t) {
            cheaperInC += window[static_cast<std::size_t>(t)];
        }
        from += part;
    }
    std::fill(window.begin(), window.end(), 0);
    c.tally(windowStart(highestK), size - 1, window.data(), cancel);

    // The blocks of B that the chunk's blocks of A still meet: j from k - lastI to k - firstI,
    // kept by j modulo the chunk's length.
    std::vector<std::vector<Values>> fromB(chunk, std::vector<Values>(primes));
    std::vector<bool> anyInB(chunk, false);
    std::int64_t nextB = highestK - firstI;  // the next block of B to transform, walking down
    std::vector<Values> sums(primes, Values(size));
    std::uint32_t remainders[ModularTransform::kPrimeCount];
    ExactCount total = 0;
    for (std::int64_t k = highestK; k >= lowestK; --k) {
        // Blocks of B below the first hold no set; the pairs below never ask for them.
        for (; nextB >= std::max(k - lastI, ranges.firstB); --nextB) {
            const auto slot = static_cast<std::size_t>(nextB % static_cast<std::int64_t>(chunk));
            anyInB[slot] = false;
            if (nextB < ranges.firstB || nextB > ranges.lastB) {
                continue;
            }
            std::fill(counts.begin(), counts.end(), 0);
            b.tally(nextB * stride, length, counts.data(), cancel);
            anyInB[slot] = spreadOverPrimes(counts.data(), length, transforms, primes, fromB[slot]);
        }
        bool anyPair = false;
        for (std::int64_t i = std::max(firstI, k - ranges.lastB);
             i <= std::min(lastI, k - ranges.firstB); ++i) {
            const auto m = static_cast<std::size_t>(i - firstI);
            const auto slot = static_cast<std::size_t>((k - i) % static_cast<std::int64_t>(chunk));
            if (!anyInA[m] || !anyInB[slot]) {
                continue;
            }
            if (!anyPair) {
                for (Values& values : sums) {
                    std::fill(values.begin(), values.end(), 0);
                }
                anyPair = true;
            }
            for (std::size_t r = 0; r < primes; ++r) {
                transforms[r].multiplyAdd(sums[r].data(), fromA[m][r].data(),
                                          fromB[slot][r].data());
            }
        }
        if (anyPair) {
            for (std::size_t r = 0; r < primes; ++r) {
                transforms[r].inverseOfProducts(sums[r].data());
            }
            ExactCount atMost = cheaperInC;
            for (std::size_t t = 0; t + 1 < size; ++t) {
                atMost += window[t];
                const std::size_t s = size - 2 - t;
                for (std::size_t r = 0; r < primes; ++r) {
                    remainders[r] = sums[r][s];
                }
                const ExactCount teams = primes == 1
                                             ? ExactCount{remainders[0]}
                                             : ModularTransform::combine(remainders, primes);
                total += teams * atMost;
            }
        }
        if (isRequested(cancel)) {
            return std::nullopt;
        }
        if (k == lowestK) {
            break;
        }
        // The next window (k - 1) starts L costs higher.
        for (std::size_t t = 0; t < length; ++t) {
            cheaperInC += window[t];
        }
        std::copy(window.begin() + stride, window.begin() + stride + (stride - 1), window.begin());
        std::fill(window.begin() + (stride - 1), window.end(), 0);
        c.tally(windowStart(k - 1) + stride - 1, length, window.data() + (length - 1), cancel);
    }
    return total;
}

}  // namespace

}  // namespace rostrix
