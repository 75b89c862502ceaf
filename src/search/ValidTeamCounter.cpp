#include "ValidTeamCounter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "RunningCostCount.h"
#include "TeamCount.h"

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

}  // namespace

ValidTeamCounter::ValidTeamCounter(const SearchProblem& searchProblem, const CapTest& capTest,
                                   const FastSearchOptions& options, const CancelFlag* cancel)
    : problem(searchProblem),
      cap(capTest),
      tuning(options),
      layout(searchProblem.picks),
      elements(layout.teamSize()),
      cancelFlag(cancel) {
    // Entries of the sorted group are numbered in 32 bits.
    chooseGroups(std::min<std::size_t>(options.maxGroupSize, UINT32_MAX));
}

// Sorting the group A costs |A| log |A|, and each combination of the other group one binary
// search in A: pick the split with the least work whose sorted group fits in memory.
void ValidTeamCounter::chooseGroups(std::size_t maxGroupSize) {
    std::vector<Part> parts;
    double teams = 1;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        if (problem.picks[p] == 0) {
            continue;
        }
        Part part;
        part.position = p;
        part.candidates = static_cast<unsigned>(problem.costs[p].size());
        part.picks = problem.picks[p];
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
            const double work = size * depth + teams / size * depth;
            if (work < bestWork) {
                bestWork = work;
                bestMask = mask;
            }
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        (bestMask & (1UL << i) ? sortedParts : walkedParts).push_back(parts[i]);
    }
}

void ValidTeamCounter::collectSortedGroup() {
    walk(sortedParts, 0, sortedParts.empty() ? 0 : sortedParts[0].picks, 0, 0.0, Visit::Collect);
    if (cap.margin == 0) {
        // Exact sums are never settled one by one: their numbers are not needed.
        std::sort(sortedSums.begin(), sortedSums.end());
        return;
    }
    std::vector<std::pair<double, std::uint32_t>> numbered;
    numbered.reserve(sortedSums.size());
    for (std::size_t id = 0; id < sortedSums.size(); ++id) {
        numbered.emplace_back(sortedSums[id], static_cast<std::uint32_t>(id));
    }
    std::sort(numbered.begin(), numbered.end());
    sortedIds.clear();
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        sortedSums[i] = numbered[i].first;
        sortedIds.push_back(numbered[i].second);
    }
}

// Visits every combination of the parts, each part's index sets in enumeration order, with
// the running sum of their costs.
void ValidTeamCounter::walk(const std::vector<Part>& parts, std::size_t part, unsigned remaining,
                            unsigned start, double sum, Visit visit) {
    if (cancelled) {
        return;
    }
    if (part == parts.size()) {
        if (visit == Visit::Collect) {
            sortedSums.push_back(sum);
        } else {
            tally(sum);
            if (cancelFlag != nullptr && --untilCancelCheck == 0) {
                untilCancelCheck = std::uint64_t{1} << 12;
                cancelled = cancelFlag->isRequested();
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
        if (remaining > 1) {
            walk(parts, part, remaining - 1, a + 1, next, visit);
        } else if (part + 1 < parts.size()) {
            walk(parts, part + 1, parts[part + 1].picks, 0, next, visit);
        } else {
            walk(parts, part + 1, 0, 0, next, visit);
        }
    }
}

void ValidTeamCounter::tally(double partnerSum) {
    if (cap.margin == 0) {
        // Exact sums: the cap was rounded down to an integer, so the subtraction is exact.
        const double room = cap.boundCap - partnerSum;
        validCount += static_cast<ExactCount>(
            std::upper_bound(sortedSums.begin(), sortedSums.end(), room) - sortedSums.begin());
        return;
    }
    const double surelyWithin = cap.boundCap - cap.margin;
    const double surelyAbove = cap.boundCap + cap.margin;
    const auto within = std::partition_point(sortedSums.begin(), sortedSums.end(), [&](double sum) {
        return sum + partnerSum <= surelyWithin;
    });
    const auto unclear = std::partition_point(
        within, sortedSums.end(), [&](double sum) { return sum + partnerSum <= surelyAbove; });
    if (!settling) {
        validCount += static_cast<ExactCount>(within - sortedSums.begin());
        unclearCount += static_cast<ExactCount>(unclear - within);
        return;
    }
    for (auto it = within; it != unclear; ++it) {
        decodeSortedGroupEntry(sortedIds[static_cast<std::size_t>(it - sortedSums.begin())]);
        if (layout.plainSum(problem.costs, elements.data()) <= cap.cap) {
            ++validCount;
        }
    }
}

// Writes the index sets of the sorted group's combination number `id` into the team array.
void ValidTeamCounter::decodeSortedGroupEntry(std::uint32_t id) {
    std::uint64_t rest = id;
    for (std::size_t i = sortedParts.size(); i-- > 0;) {
        const Part& part = sortedParts[i];
        // The sorted group's parts are no larger than the group, which fits 32 bits.
        const auto combinations = static_cast<std::uint64_t>(part.combinations);
        unrankCombination(part.candidates, part.picks, rest % combinations,
                          elements.data() + layout.offset(part.position));
        rest /= combinations;
    }
}

ExactCount ValidTeamCounter::count() {
    validCount = 0;
    unclearCount = 0;
    settling = false;
    untilCancelCheck = 1;
    collectSortedGroup();
    walkAll();
    if (unclearCount == 0) {
        return validCount;
    }
    // Many sums at the cap that only the search's order of addition decides, as with costs in
    // fractions of a coarse grid: follow that order for all teams at once if it stays small.
    ExactCount folded = 0;
    if (unclearCount > tuning.maxUnclearCosts && !cancelled &&
        countByRunningCost(problem, tuning.maxRunningCosts, folded)) {
        return folded;
    }
    settling = true;
    walkAll();
    return validCount;
}

void ValidTeamCounter::walkAll() {
    walk(walkedParts, 0, walkedParts.empty() ? 0 : walkedParts[0].picks, 0, 0.0, Visit::Tally);
}

}  // namespace rostrix
