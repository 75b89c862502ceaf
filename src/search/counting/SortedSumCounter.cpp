#include "search/counting/SortedSumCounter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "search/counting/RunningCostCount.h"
#include "search/engine/PossibleTeamCount.h"
#include "search/engine/SharedPeople.h"

namespace rostrix {

namespace {

// The index set of the given rank in the lexicographic order of ascending listings.
void unrankCombination(unsigned candidates, unsigned picks, std::uint64_t rank, unsigned* out) {
    unsigned next = 0;
    for (unsigned j = 0; j < picks; ++j) {
        for (;; ++next) {
            std::uint64_t starting = 0;  // sets whose entry j is `next`
            // Smaller than the part's own number of sets, which fits.
            [[maybe_unused]] const bool fits =
                exactBinomial(candidates - next - 1, picks - j - 1, starting);
            assert(fits);
            if (rank < starting) {
                out[j] = next++;
                break;
            }
            rank -= starting;
        }
    }
}

// Sorts the sums ascending and sets `numbers` to each one's place in the walk, ties by that
// place. Sorting the numbers by their sums keeps the memory at 20 bytes per sum at most.
void sortWithNumbers(std::vector<double>& sums, std::vector<std::uint32_t>& numbers) {
    numbers.resize(sums.size());
    std::iota(numbers.begin(), numbers.end(), std::uint32_t{0});
    std::sort(numbers.begin(), numbers.end(), [&](std::uint32_t a, std::uint32_t b) {
        return sums[a] < sums[b] || (sums[a] == sums[b] && a < b);
    });
    std::vector<double> ordered(sums.size());
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        ordered[i] = sums[numbers[i]];
    }
    sums.swap(ordered);
}

}  // namespace

SortedSumCounter::SortedSumCounter(const SearchProblem& searchProblem, const CapTest& capTest,
                                   const FastSearchOptions& options, const CancelFlag* cancel,
                                   WorkProgress* progress)
    : problem(searchProblem),
      cap(capTest),
      tuning(options),
      layout(searchProblem.picks),
      elements(layout.teamSize()),
      cancelFlag(cancel),
      workProgress(progress),
      shared(sharesPeople(searchProblem)) {
    if (shared) {
        inTeam.assign(personCount(searchProblem), 0);
    }
    // Entries of the sorted group are numbered in 32 bits.
    chooseGroups(std::min<std::size_t>(options.maxGroupSize, UINT32_MAX));
}

// Sorting the group A costs |A| log |A|, and each combination of the other group one binary
// search in A: pick the split with the least work whose sorted group fits in memory.
void SortedSumCounter::chooseGroups(std::size_t maxGroupSize) {
    std::vector<Part> parts;
    std::vector<std::size_t> groupOf(problem.picks.size(), 0);
    const std::vector<std::vector<std::size_t>> groups = positionGroups(problem);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const std::size_t p : groups[g]) {
            groupOf[p] = g;
        }
    }
    double teams = 1;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        if (problem.picks[p] == 0) {
            continue;
        }
        Part part;
        part.position = p;
        part.candidates = static_cast<unsigned>(problem.costs[p].size());
        part.picks = problem.picks[p];
        part.group = groupOf[p];
        // A part beyond 128 bits is never the sorted group (its size is limited) and is only
        // walked; its size only steers the choice.
        if (!exactWideBinomial(part.candidates, part.picks, part.combinations)) {
            part.combinations = kLargestCount;
        }
        teams *= static_cast<double>(part.combinations);
        parts.push_back(part);
    }
    constexpr std::size_t maxSplitParts = 20;
    unsigned long bestMask = 0;
    double bestWork = teams;
    if (parts.size() <= maxSplitParts) {
        for (unsigned long mask = 1; mask < (1UL << parts.size()); ++mask) {
            bool splitsGroup = false;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    splitsGroup = splitsGroup || (parts[i].group == parts[j].group &&
                                                  ((mask >> i) & 1UL) != ((mask >> j) & 1UL));
                }
            }
            if (splitsGroup) {
                continue;
            }
            double size = 1;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (mask & (1UL << i)) {
                    size *= static_cast<double>(parts[i].combinations);
                }
            }
            if (size > static_cast<double>(maxGroupSize)) {
                continue;
            }
            const double depth = std::log2(size + 1) + 1;
            const double splitWork = size * depth + teams / size * depth;
            if (splitWork < bestWork) {
                bestWork = splitWork;
                bestMask = mask;
            }
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        (bestMask & (1UL << i) ? sortedParts : walkedParts).push_back(parts[i]);
    }
    work = bestWork;
    chooseTrailingParts(maxGroupSize, teams);
}

// The longest run of last walked parts whose sums fit beside the sorted group, if sweeping
// the sorted group once per combination of the parts before them costs less than sorting
// every walked sum in batches.
void SortedSumCounter::chooseTrailingParts(std::size_t maxGroupSize, double teams) {
    if (shared || walkedParts.size() < 2) {
        return;
    }
    double sortedSize = 1;
    for (const Part& part : sortedParts) {
        sortedSize *= static_cast<double>(part.combinations);
    }
    double trailingSize = 1;
    std::size_t first = walkedParts.size();
    while (first > 0 && trailingSize * static_cast<double>(walkedParts[first - 1].combinations) <=
                            static_cast<double>(maxGroupSize)) {
        --first;
        trailingSize *= static_cast<double>(walkedParts[first].combinations);
    }
    if (first == walkedParts.size() || first == 0) {
        return;
    }
    const double walked = teams / sortedSize;
    const double leading = walked / trailingSize;
    const double sweepWork =
        leading * (trailingSize + sortedSize) + trailingSize * (std::log2(trailingSize) + 1);
    // The batches of walked sums are sorted (about log2 of the batch's size a sum) and swept.
    const double batch = std::clamp(sortedSize, 4096.0, static_cast<double>(std::size_t{1} << 19));
    const double sortingWork = sortedSize * (std::log2(sortedSize + 1) + 1);
    const double batchWork = sortingWork + walked * (std::log2(batch) + 2);
    if (!(sweepWork + sortingWork < batchWork)) {
        return;
    }
    leadingParts.assign(walkedParts.begin(), walkedParts.begin() + static_cast<long>(first));
    trailingParts.assign(walkedParts.begin() + static_cast<long>(first), walkedParts.end());
    trailingCombinations = static_cast<std::uint64_t>(trailingSize);
    work = std::min(work, sweepWork + sortingWork);
}

void SortedSumCounter::collectSortedGroup() {
    walk(sortedParts, 0, sortedParts.empty() ? 0 : sortedParts[0].picks, 0, 0.0, Visit::Collect);
    sortedClear = static_cast<std::size_t>(std::count_if(
        sortedSums.begin(), sortedSums.end(), [](double sum) { return !std::isinf(sum); }));
    if (cap.margin == 0) {
        // Exact sums are never settled one by one: their numbers are not needed.
        std::sort(sortedSums.begin(), sortedSums.end());
        return;
    }
    sortWithNumbers(sortedSums, sortedIds);
}

// The trailing parts' sums, in the walk's order of addition from 0, sorted with their numbers.
void SortedSumCounter::collectTrailingGroup() {
    walk(trailingParts, 0, trailingParts[0].picks, 0, 0.0, Visit::CollectTrailing);
    sortWithNumbers(trailingSums, trailingIds);
}

// A combination of the leading parts with every trailing one: the partner sums ascend with
// the trailing sums, as rounding keeps order, so the partners' bounds only move down.
void SortedSumCounter::sweepTrailing(double leadingSum) {
    if (settling) {
        for (std::size_t j = 0; j < trailingSums.size() && !cancelled; ++j) {
            decodeEntry(trailingParts, trailingIds[j]);
            tally(leadingSum + trailingSums[j]);
        }
        return;
    }
    std::size_t within = sortedSums.size();
    std::size_t unclear = sortedSums.size();
    const std::uint64_t first = walkedRank * trailingCombinations;
    for (std::size_t j = 0; j < trailingSums.size(); ++j) {
        countPartners(leadingSum + trailingSums[j], first + trailingIds[j], within, unclear);
    }
    ++walkedRank;
}

// Visits every combination of the parts, each part's index sets in enumeration order, with
// the running sum of their costs.
void SortedSumCounter::walk(const std::vector<Part>& parts, std::size_t part, unsigned remaining,
                            unsigned start, double sum, Visit visit) {
    if (cancelled) {
        return;
    }
    if (part == parts.size()) {
        if (repeats > 0) {
            // A person twice: kept in the numbering, never counted.
            if (visit == Visit::Collect) {
                sortedSums.push_back(std::numeric_limits<double>::infinity());
            } else if (!settling) {
                ++walkedRank;
            }
            return;
        }
        if (visit == Visit::Collect) {
            sortedSums.push_back(sum);
        } else if (visit == Visit::CollectTrailing) {
            trailingSums.push_back(sum);
        } else {
            if (visit == Visit::Sweep) {
                sweepTrailing(sum);
            } else {
                tally(sum);
            }
            // A sweep is long enough to look at the flag after each.
            if (--untilCancelCheck == 0 || visit == Visit::Sweep) {
                untilCancelCheck = std::uint64_t{1} << 12;
                cancelled = isRequested(cancelFlag);
                if (!settling) {
                    reachProgress(workProgress, static_cast<double>(walkedRank) / walkedTotal);
                }
            }
        }
        return;
    }
    const Part& current = parts[part];
    const std::vector<double>& costs = problem.costs[current.position];
    const std::size_t slot = layout.offset(current.position) + current.picks - remaining;
    for (unsigned a = start; a + remaining <= current.candidates; ++a) {
        elements[slot] = a;
        const double next = sum + costs[a];
        if (shared && inTeam[problem.people[current.position][a]]++ > 0) {
            ++repeats;
        }
        if (remaining > 1) {
            walk(parts, part, remaining - 1, a + 1, next, visit);
        } else if (part + 1 < parts.size()) {
            walk(parts, part + 1, parts[part + 1].picks, 0, next, visit);
        } else {
            walk(parts, part + 1, 0, 0, next, visit);
        }
        if (shared && --inTeam[problem.people[current.position][a]] > 0) {
            --repeats;
        }
    }
}

void SortedSumCounter::tally(double partnerSum) {
    if (!settling) {
        pendingPartners.emplace_back(partnerSum, walkedRank++);
        if (pendingPartners.size() >= partnerBatchSize) {
            countPendingPartners();
        }
        return;
    }
    // Settling: only sums with a margin are ever unclear.
    const double surelyWithin = cap.boundCap - cap.margin;
    const double surelyAbove = cap.boundCap + cap.margin;
    const auto clearEnd = sortedSums.begin() + static_cast<std::ptrdiff_t>(sortedClear);
    const auto within = std::min(
        clearEnd, std::partition_point(sortedSums.begin(), sortedSums.end(), [&](double sum) {
            return sum + partnerSum <= surelyWithin;
        }));
    const auto unclear =
        std::min(clearEnd, std::partition_point(within, sortedSums.end(), [&](double sum) {
                     return sum + partnerSum <= surelyAbove;
                 }));
    for (auto it = within; it != unclear; ++it) {
        decodeEntry(sortedParts, sortedIds[static_cast<std::size_t>(it - sortedSums.begin())]);
        if (layout.plainSum(problem.costs, elements.data()) <= cap.cap) {
            ++validCount;
        }
    }
}

// Counts the partners of a batch of walked sums at once: sorted, each next sum's partners end
// no later than the previous one's, so one sweep down the sorted group finds them all
// (binary searches in a large group mostly wait for memory).
void SortedSumCounter::countPendingPartners() {
    std::sort(pendingPartners.begin(), pendingPartners.end());
    std::size_t within = sortedSums.size();
    std::size_t unclear = sortedSums.size();
    for (const auto& [partnerSum, rank] : pendingPartners) {
        countPartners(partnerSum, rank, within, unclear);
    }
    pendingPartners.clear();
}

void SortedSumCounter::countPartners(double partnerSum, std::uint64_t rank, std::size_t& within,
                                     std::size_t& unclear) {
    if (cap.margin == 0) {
        // Exact sums: the cap was rounded down to an integer, so the subtraction is exact.
        const double room = cap.boundCap - partnerSum;
        while (within > 0 && sortedSums[within - 1] > room) {
            --within;
        }
        validCount += std::min(within, sortedClear);
        return;
    }
    const double surelyWithin = cap.boundCap - cap.margin;
    const double surelyAbove = cap.boundCap + cap.margin;
    while (within > 0 && !(sortedSums[within - 1] + partnerSum <= surelyWithin)) {
        --within;
    }
    while (unclear > within && !(sortedSums[unclear - 1] + partnerSum <= surelyAbove)) {
        --unclear;
    }
    const std::size_t clearWithin = std::min(within, sortedClear);
    const std::size_t clearUnclear = std::min(unclear, sortedClear);
    validCount += clearWithin;
    if (clearUnclear > clearWithin) {
        unclearCount += clearUnclear - clearWithin;
        if (unsettled.size() < tuning.maxUnclearCosts) {
            unsettled.push_back(rank);
        } else {
            unsettledComplete = false;
        }
    }
}

// Writes the index sets of the group's combination number `id` into the team array.
void SortedSumCounter::decodeEntry(const std::vector<Part>& parts, std::uint64_t id) {
    std::uint64_t rest = id;
    for (std::size_t i = parts.size(); i-- > 0;) {
        const Part& part = parts[i];
        // Only groups whose combinations are numbered in 64 bits are decoded.
        const auto combinations = static_cast<std::uint64_t>(part.combinations);
        unrankCombination(part.candidates, part.picks, rest % combinations,
                          elements.data() + layout.offset(part.position));
        rest /= combinations;
    }
}

ExactCount SortedSumCounter::count() {
    validCount = 0;
    unclearCount = 0;
    settling = false;
    untilCancelCheck = 1;
    collectSortedGroup();
    if (!trailingParts.empty()) {
        trailingSums.clear();
        collectTrailingGroup();
    }
    cancelled = isRequested(cancelFlag);
    walkedRank = 0;
    unsettled.clear();
    // Walked combinations are numbered in 64 bits; beyond that the second walk settles.
    unsettledComplete = walkedCombinations() <= ExactCount{UINT64_MAX};
    walkedTotal =
        static_cast<double>(walkedCombinations()) / static_cast<double>(trailingCombinations);
    partnerBatchSize = std::clamp<std::size_t>(sortedSums.size(), 4096, std::size_t{1} << 19);
    pendingPartners.reserve(partnerBatchSize);
    walkAll();
    countPendingPartners();
    pendingPartners = {};
    if (unclearCount == 0) {
        return validCount;
    }
    // Many sums at the cap that only the search's order of addition decides, as with costs in
    // fractions in coarse steps: follow that order for all teams at once if it stays small.
    if (unclearCount > tuning.maxUnclearCosts && !cancelled && !shared) {
        if (const std::optional<ExactCount> folded =
                countByRunningCost(problem, tuning.maxRunningCosts)) {
            return *folded;
        }
    }
    settling = true;
    if (unsettledComplete) {
        settleRecordedPartners();
    } else {
        walkAll();
    }
    return validCount;
}

ExactCount SortedSumCounter::walkedCombinations() const {
    ExactCount combinations = 1;
    for (const Part& part : walkedParts) {
        if (__builtin_mul_overflow(combinations, part.combinations, &combinations)) {
            return kLargestCount;
        }
    }
    return combinations;
}

// Settles the walked combinations recorded in the first walk, with their sum taken in the
// walk's own order so that their unclear partners are the same.
void SortedSumCounter::settleRecordedPartners() {
    for (const std::uint64_t rank : unsettled) {
        decodeEntry(walkedParts, rank);
        if (trailingParts.empty()) {
            tally(walkedSumOf(walkedParts));
        } else {
            // As the sweep added them: the leading parts' sum, then the trailing parts'.
            tally(walkedSumOf(leadingParts) + walkedSumOf(trailingParts));
        }
    }
}

// The sum from 0 of the parts' costs in the team array, in the walk's order.
double SortedSumCounter::walkedSumOf(const std::vector<Part>& parts) const {
    double sum = 0;
    for (const Part& part : parts) {
        const std::size_t first = layout.offset(part.position);
        for (std::size_t e = first; e < first + part.picks; ++e) {
            sum += problem.costs[part.position][elements[e]];
        }
    }
    return sum;
}

void SortedSumCounter::walkAll() {
    if (!trailingParts.empty()) {
        walk(leadingParts, 0, leadingParts[0].picks, 0, 0.0, Visit::Sweep);
        return;
    }
    walk(walkedParts, 0, walkedParts.empty() ? 0 : walkedParts[0].picks, 0, 0.0, Visit::Tally);
}

}  // namespace rostrix
